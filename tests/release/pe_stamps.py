#!/usr/bin/env python3
"""Prints each PE file's header time stamp and that of its export directory (0 when the
build leaves them out); exit code 1 when any is not 0. Usage: pe_stamps.py FILE..."""
import struct
import sys


def stamps(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, header_stamp = struct.unpack_from("<HI", data, pe + 6)
    optional_size = struct.unpack_from("<H", data, pe + 20)[0]
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    export_rva, export_size = struct.unpack_from("<II", data, directories)
    result = {"header": header_stamp}
    if export_size:
        table = optional + optional_size
        for i in range(sections):
            _, vsize, vaddr, rsize, raw = struct.unpack_from("<8sIIII", data, table + 40 * i)
            if vaddr <= export_rva < vaddr + max(vsize, rsize):
                result["exports"] = struct.unpack_from("<I", data, raw + export_rva - vaddr + 4)[0]
    return result


bad = 0
for name in sys.argv[1:]:
    with open(name, "rb") as f:
        found = stamps(f.read())
    print(name, found)
    bad += any(found.values())
sys.exit(1 if bad else 0)
