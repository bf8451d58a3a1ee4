#!/usr/bin/env python3
"""Copies a built program of the family with its face set: the one-character text 934 of
its Japanese string table, "0" for the Japanese face and "1" for the English one, which the
programs read at start to choose their language. The text is rewritten in place, so the
file keeps its size and every other byte (the PE checksum is renewed when the file has one).

    set_face.py FACE SOURCE TARGET     FACE: 0 or 1
"""
import struct
import sys

FACE_TEXT_ID = 934
RT_STRING = 6
JAPANESE = 0x0411


def fail(message):
    sys.exit("set_face: " + message)


def sections_of(image, header):
    count = struct.unpack_from("<H", image, header + 6)[0]
    optional_size = struct.unpack_from("<H", image, header + 20)[0]
    first = header + 24 + optional_size
    for i in range(count):
        at = first + 40 * i
        virtual_size, address, raw_size, raw_at = struct.unpack_from("<IIII", image, at + 8)
        yield address, max(virtual_size, raw_size), raw_at


def offset_of(image, header, rva):
    for address, size, raw_at in sections_of(image, header):
        if address <= rva < address + size:
            return raw_at + rva - address
    fail("address 0x%x lies in no section" % rva)


def entry(image, base, directory, wanted):
    """The offset field of the directory's entry with the numeric id `wanted`, or None."""
    named, numbered = struct.unpack_from("<HH", image, directory + 12)
    for i in range(named + numbered):
        name, target = struct.unpack_from("<II", image, directory + 16 + 8 * i)
        if not name & 0x80000000 and name == wanted:
            return target
    return None


def face_text_offset(image):
    """The file offset of the one character of text 934 in the Japanese string table."""
    if image[:2] != b"MZ":
        fail("not a program file")
    header = struct.unpack_from("<I", image, 0x3C)[0]
    if image[header:header + 4] != b"PE\0\0":
        fail("not a PE file")
    optional = header + 24
    if struct.unpack_from("<H", image, optional)[0] != 0x10B:
        fail("not a 32-bit program")
    resource_rva = struct.unpack_from("<I", image, optional + 96 + 8 * 2)[0]
    if resource_rva == 0:
        fail("the program has no resources")
    base = offset_of(image, header, resource_rva)
    level = base
    for wanted in (RT_STRING, (FACE_TEXT_ID >> 4) + 1, JAPANESE):
        target = entry(image, base, level, wanted)
        if target is None:
            fail("the program has no Japanese text %d" % FACE_TEXT_ID)
        level = base + (target & 0x7FFFFFFF)
        if wanted != JAPANESE and not target & 0x80000000:
            fail("the resource tree is not as expected")
    data_rva, size = struct.unpack_from("<II", image, level)
    at = offset_of(image, header, data_rva)
    end = at + size
    for _ in range(FACE_TEXT_ID & 15):
        at += 2 + 2 * struct.unpack_from("<H", image, at)[0]
        if at >= end:
            fail("the string block is cut short")
    if struct.unpack_from("<H", image, at)[0] != 1:
        fail("text %d is not one character" % FACE_TEXT_ID)
    return header, at + 2


def checksum(image):
    """The PE checksum of an image whose checksum field is zero: its 16-bit words summed
    with the carry folded back, plus its length."""
    total = 0
    for (word,) in struct.iter_unpack("<H", image + b"\0" * (len(image) % 2)):
        total += word
        total = (total & 0xFFFF) + (total >> 16)
    return total + len(image)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("0", "1"):
        sys.exit(__doc__)
    face, source, target = sys.argv[1:]
    image = bytearray(open(source, "rb").read())
    header, at = face_text_offset(image)
    if chr(struct.unpack_from("<H", image, at)[0]) not in "01":
        fail("text %d of %s is neither 0 nor 1" % (FACE_TEXT_ID, source))
    struct.pack_into("<H", image, at, ord(face))
    field = header + 24 + 64
    if struct.unpack_from("<I", image, field)[0] != 0:
        struct.pack_into("<I", image, field, 0)
        struct.pack_into("<I", image, field, checksum(bytes(image)))
    open(target, "wb").write(image)


if __name__ == "__main__":
    main()
