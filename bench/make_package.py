#!/usr/bin/env python3
"""Writes a firmware-like zip for fwbench: a few large entries, mostly stored
(incompressible, like the disk images of a real package) and one deflated.

usage: make_package.py OUT.zip [MiB]   (default 2048: about 2 GiB on disk)
"""
import os
import sys
import time
import zipfile

CHUNK = 1 << 20


def random_chunks(mib):
    for _ in range(mib):
        yield os.urandom(CHUNK)


def half_compressible_chunks(mib):
    # Every 16 KiB of random data is repeated once: deflate halves it, at its real speed.
    for _ in range(mib):
        parts = []
        for _ in range(CHUNK // (32 * 1024)):
            block = os.urandom(16 * 1024)
            parts += [block, block]
        yield b"".join(parts)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out = sys.argv[1]
    total = int(sys.argv[2]) if len(sys.argv) == 3 else 2048
    deflated = max(1, total // 8)           # on disk it takes half of this
    stored = total - deflated // 2
    images = 3
    layout = [("Firmware/dmg/%d.dmg" % i, zipfile.ZIP_STORED, stored // images, random_chunks)
              for i in range(images)]
    layout.append(("kernelcache.release", zipfile.ZIP_DEFLATED, deflated, half_compressible_chunks))
    with zipfile.ZipFile(out, "w", allowZip64=True) as archive:
        archive.writestr("Restore.plist", b"<plist version=\"1.0\"><dict/></plist>\n")
        for name, method, mib, chunks in layout:
            info = zipfile.ZipInfo(name)
            info.compress_type = method
            info.date_time = time.localtime()[:6]
            with archive.open(info, "w", force_zip64=mib >= 4096) as entry:
                for chunk in chunks(mib):
                    entry.write(chunk)


if __name__ == "__main__":
    main()
