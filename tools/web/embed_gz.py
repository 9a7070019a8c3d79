#!/usr/bin/env python3
# Turns a binary file into a classic script that holds it gzip-compressed and base64-encoded, as one global string:
# the page opens from file://, where Chromium fetches no separate file, and the folder must stay small.
# Usage: embed_gz.py INPUT OUTPUT.js NAME   (the script defines `var NAME = "…";`)
import base64
import gzip
import sys


def main():
    if len(sys.argv) != 4:
        sys.exit('usage: embed_gz.py INPUT OUTPUT.js NAME')
    source, target, name = sys.argv[1:]
    with open(source, 'rb') as f:
        data = f.read()
    # mtime 0: the same input gives the same bytes, build after build.
    packed = base64.b64encode(gzip.compress(data, compresslevel=9, mtime=0)).decode('ascii')
    with open(target, 'w', encoding='ascii') as f:
        f.write(f'// {source.rsplit("/", 1)[-1]}, gzip-compressed and base64-encoded '
                f'({len(data)} bytes unpacked).\nvar {name} = "{packed}";\n')


if __name__ == '__main__':
    main()
