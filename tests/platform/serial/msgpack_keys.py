#!/usr/bin/env python3
"""Lists the top-level entries of a MessagePack save, decoded by python3-msgpack (independent of our reader).

Usage: msgpack_keys.py FILE

Prints the map header as its bytes, then one line per entry in file order:
    key<TAB>python type of the value<TAB>first byte of the value in hex (ca = float 32, cd = uint 16, ...)
Exits with status 1 when the file is not exactly one MessagePack map.
"""
import sys

import msgpack


def main(path):
    with open(path, "rb") as f:
        data = f.read()
    unpacker = msgpack.Unpacker(raw=False, strict_map_key=False)
    unpacker.feed(data)
    try:
        count = unpacker.read_map_header()
    except Exception as error:  # not a map, or truncated
        print("not a map: %s" % error, file=sys.stderr)
        return 1
    print("map %d (%s)" % (count, data[: unpacker.tell()].hex(" ")))
    for _ in range(count):
        key = unpacker.unpack()
        start = unpacker.tell()
        value = unpacker.unpack()
        print("%s\t%s\t%02x" % (key, type(value).__name__, data[start]))
    if unpacker.tell() != len(data):
        print("%d bytes after the map" % (len(data) - unpacker.tell()), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
