#!/usr/bin/env python3
"""Checks ZORVANTE.exe as built: a 32-bit GUI executable that imports only
system DLLs, carrying exactly its version information, its icon group and
the clear screen's picture as resources.

Usage: check_executable.py ZORVANTE.exe
"""

import re
import struct
import subprocess
import sys

SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "ole32.dll",
               "oleaut32.dll", "windowscodecs.dll", "advapi32.dll"}
RT_ICON, RT_RCDATA, RT_GROUP_ICON, RT_VERSION = 3, 10, 14, 16
LANG_NEUTRAL, LANG_JAPANESE = 0x0000, 0x0411

EXPECTED_STRINGS = [
    ("CompanyName", " "),
    ("ProductName", "ZORVANTE"),
    ("FileVersion", "1.00"),
    ("ProductVersion", "1.00"),
    ("InternalName", "ZORVANTE"),
    ("OriginalFilename", "ZORVANTE.exe"),
]
# Image id: (width, height, colours, bits per pixel).
EXPECTED_ICONS = {30001: (32, 32, 2, 1), 30002: (32, 32, 16, 4), 30003: (16, 16, 16, 4)}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


# ---- The PE headers and imports, as objdump reads them ---------------------

def check_headers_and_imports(path):
    dump = subprocess.run(["i686-w64-mingw32-objdump", "-p", path], check=True,
                          capture_output=True, text=True).stdout
    check(re.search(r"^Magic\s+010b\s+\(PE32\)", dump, re.M), "not a PE32 executable")
    check(re.search(r"^Subsystem\s+00000002\s+\(Windows GUI\)", dump, re.M),
          "not the GUI subsystem")
    dlls = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
    check(dlls, "no imports found")
    check(dlls <= SYSTEM_DLLS, f"imports non-system DLLs: {sorted(dlls - SYSTEM_DLLS)}")


# ---- The resource section ---------------------------------------------------

class Image:
    def __init__(self, data):
        self.data = data
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        sections = struct.unpack_from("<H", data, pe + 6)[0]
        optional_size = struct.unpack_from("<H", data, pe + 20)[0]
        optional = pe + 24
        self.sections = []
        for n in range(sections):
            base = optional + optional_size + 40 * n
            size, address, raw_size, raw_offset = struct.unpack_from("<IIII", data, base + 8)
            self.sections.append((address, max(size, raw_size), raw_offset))
        # Data directory 2 (resources) of a PE32 optional header.
        self.resource_rva = struct.unpack_from("<I", data, optional + 96 + 2 * 8)[0]

    def offset(self, rva):
        for address, size, raw_offset in self.sections:
            if address <= rva < address + size:
                return rva - address + raw_offset
        raise ValueError(f"RVA {rva:#x} lies in no section")


def read_resources(image):
    """Returns {(type, name, language): bytes}; names are ints or strings."""
    root = image.offset(image.resource_rva)
    data = image.data

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", data, root + directory + 12)
        for n in range(named + numbered):
            key, target = struct.unpack_from("<II", data, root + directory + 16 + 8 * n)
            if key & 0x80000000:
                at = root + (key & 0x7FFFFFFF)
                length = struct.unpack_from("<H", data, at)[0]
                key = data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            yield key, target

    resources = {}
    for kind, kind_dir in entries(0):
        for name, name_dir in entries(kind_dir & 0x7FFFFFFF):
            for language, leaf in entries(name_dir & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", data, root + leaf)
                start = image.offset(rva)
                resources[(kind, name, language)] = data[start:start + size]
    return resources


# ---- VS_VERSIONINFO ------------------------------------------------------------

def parse_block(data, at):
    """One version block: (key, value bytes, value type, children, end)."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while struct.unpack_from("<H", data, key_end)[0] != 0:
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = (key_end + 2 + 3) & ~3
    value_size = value_length * 2 if value_type == 1 else value_length
    value = data[value_at:value_at + value_size]
    children = []
    child = (value_at + value_size + 3) & ~3
    while child < end:
        block = parse_block(data, child)
        children.append(block)
        child = (block[4] + 3) & ~3
    return key, value, value_type, children, end


def text_of(value):
    return value.decode("utf-16-le").rstrip("\0")


def check_version(resources):
    keys = [key for key in resources if key[0] == RT_VERSION]
    check(keys == [(RT_VERSION, 1, LANG_JAPANESE)],
          f"version resource: expected id 1, language 0x0411; found {keys}")
    if not keys:
        return
    key, fixed, _, children, _ = parse_block(resources[keys[0]], 0)
    check(key == "VS_VERSION_INFO", f"version root key {key!r}")
    fields = struct.unpack("<13I", fixed)
    check(fields[0] == 0xFEEF04BD, "fixed file info signature")
    expected_fixed = {
        "file version": ((fields[2], fields[3]), (0x00010000, 0)),
        "product version": ((fields[4], fields[5]), (0x00010000, 0)),
        "flags mask": (fields[6], 0), "flags": (fields[7], 0), "OS": (fields[8], 4),
        "type": (fields[9], 1), "subtype": (fields[10], 0),
        "date": ((fields[11], fields[12]), (0, 0)),
    }
    for name, (found, wanted) in expected_fixed.items():
        check(found == wanted, f"version {name}: {found} instead of {wanted}")

    check([child[0] for child in children] == ["VarFileInfo", "StringFileInfo"],
          f"version blocks {[child[0] for child in children]}: Translation must come first")
    if len(children) != 2:
        return
    translations = children[0][3]
    check([(t[0], t[1]) for t in translations] == [("Translation", struct.pack("<HH", 0x0411,
                                                                                0x04B0))],
          "Translation is not 0x0411, 0x04B0")
    tables = children[1][3]
    check([table[0] for table in tables] == ["041104B0"],
          f"string tables {[table[0] for table in tables]}")
    if tables:
        strings = [(entry[0], text_of(entry[1])) for entry in tables[0][3]]
        check(strings == EXPECTED_STRINGS, f"version strings {strings}")


# ---- The icon group ------------------------------------------------------------

def check_icons(resources):
    groups = [key for key in resources if key[0] == RT_GROUP_ICON]
    check(groups == [(RT_GROUP_ICON, 1, LANG_NEUTRAL)],
          f"icon groups: expected id 1, language-neutral; found {groups}")
    images = {key[1]: key for key in resources if key[0] == RT_ICON}
    check(set(images) == set(EXPECTED_ICONS), f"icon image ids {sorted(images)}")
    check(all(key[2] == LANG_NEUTRAL for key in images.values()), "icon images not neutral")
    if not groups:
        return
    directory = resources[groups[0]]
    reserved, kind, count = struct.unpack_from("<HHH", directory, 0)
    check((reserved, kind, count) == (0, 1, 3), f"group header {(reserved, kind, count)}")
    for n in range(count):
        width, height, colours, _, planes, bits, size, image_id = struct.unpack_from(
            "<BBBBHHIH", directory, 6 + 14 * n)
        wanted = EXPECTED_ICONS.get(image_id)
        check(wanted == (width, height, colours, bits),
              f"group entry {image_id}: {(width, height, colours, bits)} instead of {wanted}")
        if image_id not in images:
            continue
        dib = resources[images[image_id]]
        check(len(dib) == size, f"icon {image_id}: group says {size} bytes, image has {len(dib)}")
        header, dib_width, dib_height, dib_planes, dib_bits = struct.unpack_from("<IiiHH", dib)
        check((header, dib_width, dib_height, dib_planes, dib_bits) ==
              (40, width, 2 * height, 1, bits),
              f"icon {image_id}: DIB header {(header, dib_width, dib_height, dib_bits)}")


def check_picture(resources):
    pictures = [key for key in resources if key[0] == RT_RCDATA]
    check([key[:2] for key in pictures] == [(RT_RCDATA, "CLEAR")],
          f"picture resources {pictures}")
    if pictures:
        picture = resources[pictures[0]]
        check(picture[:3] == b"\xff\xd8\xff", "the picture is not a JPEG")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    path = sys.argv[1]
    check_headers_and_imports(path)
    with open(path, "rb") as exe:
        resources = read_resources(Image(exe.read()))
    kinds = {key[0] for key in resources}
    check(kinds == {RT_ICON, RT_RCDATA, RT_GROUP_ICON, RT_VERSION},
          f"resource types {sorted(kinds, key=str)}: expected only icons, picture, version")
    check_version(resources)
    check_icons(resources)
    check_picture(resources)
    for failure in failures:
        print(f"FAIL {path}: {failure}")
    if failures:
        sys.exit(1)
    print(f"ok {path}: PE32 GUI, system DLLs only, version, icon group and picture")


if __name__ == "__main__":
    main()
