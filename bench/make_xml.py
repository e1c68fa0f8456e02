#!/usr/bin/env python3
"""Writes an XML document as large as the bounded reader's limits let it be, or one past them.

usage: make_xml.py FILE limits      4 MiB, 64 levels, 16,384 nodes, 16,384 attributes (64 x 256)
       make_xml.py FILE longtag     one element with 40,000 attributes (refused at once)
"""
import sys

MAX_BYTES = 4 * 1024 * 1024
DEPTH, NODES, PER_ELEMENT, ATTRIBUTES = 64, 16384, 256, 16384


def element(count, value):
    return "<e" + "".join(' a%d="%s"' % (i, value) for i in range(count)) + "/>"


def at_limits():
    tags = ATTRIBUTES // PER_ELEMENT
    head, tail = "<d>" * DEPTH, "</d>" * DEPTH
    empty = "<a/>" * (NODES - DEPTH - tags)
    fixed = len(head) + len(tail) + len(empty) + tags * len(element(PER_ELEMENT, ""))
    value = "v" * ((MAX_BYTES - fixed) // ATTRIBUTES)
    return head + empty + element(PER_ELEMENT, value) * tags + tail


def main():
    path, kind = sys.argv[1], sys.argv[2]
    text = at_limits() if kind == "limits" else "<r>" + element(40000, "1") + "</r>"
    with open(path, "w", encoding="ascii") as out:
        out.write(text)


if __name__ == "__main__":
    main()
