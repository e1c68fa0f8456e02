#!/usr/bin/env python3
"""Writes a firmware-like zip for fwbench, shaped like a real restore package: one large
disk image deflated at level 1 (mostly incompressible, as such images are), two mid-sized
entries deflated at level 6, and about two hundred small files.

usage: make_package.py OUT.zip [MiB]   (default 2048: about 2 GiB on disk)
"""
import os
import random
import sys
import time
import zipfile

CHUNK = 1 << 20


def image_chunks(mib):
    # Seven eighths random, one eighth repeated text: deflate finds a little to gain.
    text = (b"<key>Firmware</key><string>Restore.dmg</string>\n" * 700)[:CHUNK // 8]
    for _ in range(mib):
        yield os.urandom(CHUNK - len(text)) + text


def mixed_chunks(mib):
    # Every 16 KiB of random data is repeated once: deflate halves it.
    for _ in range(mib):
        parts = []
        for _ in range(CHUNK // (32 * 1024)):
            block = os.urandom(16 * 1024)
            parts += [block, block]
        yield b"".join(parts)


def add(archive, name, level, chunks, force_zip64=False):
    info = zipfile.ZipInfo(name)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.date_time = time.localtime()[:6]
    archive.compresslevel = level
    with archive.open(info, "w", force_zip64=force_zip64) as entry:
        for chunk in chunks:
            entry.write(chunk)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out = sys.argv[1]
    total = int(sys.argv[2]) if len(sys.argv) == 3 else 2048
    middle = max(1, total // 18)
    image = max(1, total - 2 * middle - 3)
    rng = random.Random(7)
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, allowZip64=True) as archive:
        archive.writestr("Restore.plist", b"<plist version=\"1.0\"><dict/></plist>\n")
        add(archive, "Firmware/dmg/restore.dmg", 1, image_chunks(image), force_zip64=image >= 4096)
        for i in range(2):
            add(archive, "Firmware/dmg/update%d.dmg" % i, 6, mixed_chunks(middle))
        archive.compresslevel = 6
        for i in range(200):
            size = rng.randint(1, 32 * 1024)
            archive.writestr("Firmware/all_flash/part%03d.im4p" % i,
                             os.urandom(size // 2) + bytes(size - size // 2))


if __name__ == "__main__":
    main()
