#!/usr/bin/python3
# Independent look at a save file with the python3-msgpack decoder: key order, float widths, the coin count.
import struct
import sys

try:
    import msgpack
except ImportError:
    sys.exit(3)

data = open(sys.argv[1], "rb").read()
pairs = msgpack.unpackb(data, raw=False, object_pairs_hook=lambda p: p, strict_map_key=False)
keys = [k for k, _ in pairs]
print("keys " + ",".join(keys))

# Each volume must be stored as float 32 (0xca) right after its fixstr key.
ok = True
for name in ("master_volume", "music_volume", "sfx_volume"):
    key = bytes([0xa0 | len(name)]) + name.encode()
    at = data.index(key) + len(key)
    ok = ok and data[at] == 0xca
print("volumes " + ("float32" if ok else "other"))
print("coin %d" % dict(pairs)["user_coin"])
