#!/usr/bin/env python3
"""Splits the program icon into the resources the executable carries.

windres numbers the images of an ICON statement itself (1, 2, 3); the
executable's images carry the ids 30001 to 30003 instead. So this script
writes each image of the .ico file as a raw RT_ICON resource with its own id
and the directory that names them as a raw RT_GROUP_ICON resource, id 1, all
language-neutral, and a resource script fragment that lists them.

Usage: icon_resources.py ICON.ico OUTPUT_DIR
"""

import struct
import sys
from pathlib import Path

RT_ICON = 3
RT_GROUP_ICON = 14
GROUP_ID = 1
FIRST_IMAGE_ID = 30001
# The images the icon must hold, in the order they take their ids:
# (width, height, bits per pixel).
EXPECTED_IMAGES = [(32, 32, 1), (32, 32, 4), (16, 16, 4)]


def read_images(ico: bytes):
    reserved, kind, count = struct.unpack_from("<HHH", ico, 0)
    if reserved != 0 or kind != 1:
        raise ValueError("not an icon file")
    images = []
    for entry in range(count):
        (width, height, colours, _, _, _, size, offset) = struct.unpack_from(
            "<BBBBHHII", ico, 6 + 16 * entry)
        data = ico[offset:offset + size]
        if len(data) != size:
            raise ValueError(f"image {entry} runs past the end of the file")
        header_size, _, _, planes, bits = struct.unpack_from("<IiiHH", data, 0)
        if header_size != 40:
            raise ValueError(f"image {entry} is not a classic DIB")
        images.append({
            "width": width or 256,
            "height": height or 256,
            "colours": colours,
            "planes": planes,
            "bits": bits,
            "data": data,
        })
    return images


def ordered(images):
    found = sorted(images, key=lambda image: (-image["width"], image["bits"]))
    shapes = [(i["width"], i["height"], i["bits"]) for i in found]
    if shapes != EXPECTED_IMAGES:
        raise ValueError(f"the icon holds {shapes}, expected {EXPECTED_IMAGES}")
    return found


def group_directory(images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    for number, image in enumerate(images):
        directory += struct.pack("<BBBBHHIH", image["width"] % 256, image["height"] % 256,
                                 image["colours"], 0, image["planes"], image["bits"],
                                 len(image["data"]), FIRST_IMAGE_ID + number)
    return directory


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    ico_path, out_dir = Path(sys.argv[1]), Path(sys.argv[2])
    out_dir.mkdir(parents=True, exist_ok=True)
    images = ordered(read_images(ico_path.read_bytes()))

    lines = ["// Written by icon_resources.py; do not edit.", "LANGUAGE 0, 0"]
    for number, image in enumerate(images):
        name = f"icon-{FIRST_IMAGE_ID + number}.bin"
        (out_dir / name).write_bytes(image["data"])
        lines.append(f'{FIRST_IMAGE_ID + number} {RT_ICON} "{name}"')
    (out_dir / "icon-group.bin").write_bytes(group_directory(images))
    lines.append(f'{GROUP_ID} {RT_GROUP_ICON} "icon-group.bin"')
    (out_dir / "icon.rc").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
