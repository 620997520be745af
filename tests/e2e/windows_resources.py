#!/usr/bin/env python3
"""Reads what a built Windows program says of itself, from its resources:
the version resource, the manifest and the icon.

    windows_resources.py game <kvadrola.exe> <version>
    windows_resources.py installer <setup.exe or uninstall.exe> <version> <kvadrola.exe>

"game" checks the game's version resource (both string tables, every
name), its manifest (execution level, Windows 10/11, long paths, DPI
awareness) and its icon (every entry 32-bit, a 256 px one among them);
"installer" checks the version, that it asks for no administrator rights,
and that its icon is the game's. Prints each fault and ends with status 1
when there is one."""

import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
# String tables by language (the code page after it varies by tool).
RUSSIAN, ENGLISH = "0419", "0409"
NAMES = ("CompanyName", "FileDescription", "FileVersion", "InternalName",
         "LegalCopyright", "OriginalFilename", "ProductName", "ProductVersion")

faults = []


def fault(text):
    faults.append(text)
    print(text, file=sys.stderr)


def resources(path):
    """{(type, name, language): bytes} of the PE file's resource section."""
    data = open(path, "rb").read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise SystemExit(f"{path} is no PE file")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    directories = optional + (112 if struct.unpack_from("<H", data, optional)[0] == 0x20B else 96)
    resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    table = optional + optional_size
    spans = [struct.unpack_from("<8xIIII", data, table + 40 * i) for i in range(sections)]

    def offset(rva):
        for size, address, raw_size, raw in spans:
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise SystemExit(f"{path}: address {rva:#x} lies in no section")

    base = offset(resource_rva)
    found = {}

    def walk(at, path_so_far):
        named, numbered = struct.unpack_from("<12xHH", data, base + at)
        for i in range(named + numbered):
            key, target = struct.unpack_from("<II", data, base + at + 16 + 8 * i)
            if key & 0x80000000:
                length = struct.unpack_from("<H", data, base + (key & 0x7FFFFFFF))[0]
                start = base + (key & 0x7FFFFFFF) + 2
                key = data[start:start + 2 * length].decode("utf-16-le")
            if target & 0x80000000:
                walk(target & 0x7FFFFFFF, path_so_far + (key,))
            else:
                rva, size = struct.unpack_from("<II", data, base + target)
                found[path_so_far + (key,)] = data[offset(rva):offset(rva) + size]

    walk(0, ())
    return found


def of_type(found, kind):
    return {key[1:]: value for key, value in found.items() if key[0] == kind}


def version_info(block):
    """VS_VERSIONINFO as (fixed file info, {language: {name: text}})."""
    def align(at):
        return (at + 3) & ~3

    def node(at):
        length, value_length, is_text = struct.unpack_from("<HHH", block, at)
        end = at + 6
        while block[end:end + 2] != b"\0\0":
            end += 2
        key = block[at + 6:end].decode("utf-16-le")
        start = align(end + 2)
        size = value_length * 2 if is_text else value_length
        value = block[start:start + size]
        if is_text:
            value = value.decode("utf-16-le").split("\0")[0]
        children, child = [], align(start + size)
        while child < at + length:
            children.append(node(child))
            child = align(child + struct.unpack_from("<H", block, child)[0])
        return key, value, children

    key, fixed, children = node(0)
    tables = {}
    for name, _, kids in children:
        if name == "StringFileInfo":
            for table, _, strings in kids:
                tables[table[:4]] = {k: v for k, v, _ in strings}
    return fixed, tables


def check_version(found, version, names):
    # One resource with both tables (windres), or one a language (NSIS).
    blocks = of_type(found, RT_VERSION)
    if not blocks:
        fault("no version resource")
    numbers = [int(n) for n in version.split(".")] + [0] * (4 - len(version.split(".")))
    tables = {}
    for block in blocks.values():
        fixed, block_tables = version_info(block)
        tables.update(block_tables)
        signature, _, ms, ls = struct.unpack_from("<IIII", fixed)
        if signature != 0xFEEF04BD or [ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF] != numbers:
            fault(f"fixed file version is not {version}")
    for table in (RUSSIAN, ENGLISH):
        strings = tables.get(table)
        if strings is None:
            fault(f"no string table {table}")
            continue
        for name in names:
            if not strings.get(name):
                fault(f"table {table} has no {name}")
        for name in ("FileVersion", "ProductVersion"):
            if name in strings and strings[name] != version:
                fault(f"table {table}: {name} is {strings[name]!r}, not {version!r}")
    return tables


def manifest_settings(found):
    """{element's local name: [its elements]} of the one manifest."""
    manifests = of_type(found, RT_MANIFEST)
    if [name for name, _ in manifests] != [1]:
        fault(f"manifests: {list(manifests)}, not one of id 1")
    if not manifests:
        return {}
    root = ElementTree.fromstring(next(iter(manifests.values())))
    # Namespaces differ by element; each setting is found by its local name.
    elements = {}
    for element in root.iter():
        elements.setdefault(element.tag.split("}")[-1], []).append(element)
    return elements


def check_manifest(elements, wanted_settings):
    found = {
        "execution level": [e.get("level") for e in elements.get("requestedExecutionLevel", [])],
        "supported systems": [e.get("Id") for e in elements.get("supportedOS", [])],
        "long paths": [e.text for e in elements.get("longPathAware", [])],
        "DPI awareness": [e.text for e in elements.get("dpiAwareness", [])],
    }
    for what, wanted in wanted_settings.items():
        if found[what] != wanted:
            fault(f"manifest: {what} {found[what]}, not {wanted}")


def icon_entries(found):
    """(width, bits per pixel) of each image of the first icon group."""
    groups = of_type(found, RT_GROUP_ICON)
    if not groups:
        fault("no icon")
        return []
    icons = {key[0]: value for key, value in of_type(found, RT_ICON).items()}
    group = groups[min(groups)]
    count = struct.unpack_from("<H", group, 4)[0]
    entries = []
    for i in range(count):
        width, icon_id = struct.unpack_from("<B11xH", group, 6 + 14 * i)
        image = icons[icon_id]
        if image.startswith(b"\x89PNG"):
            depth, colour = struct.unpack_from(">BB", image, 24)
            bits = depth * {6: 4, 2: 3, 4: 2, 0: 1}.get(colour, 1) if colour != 3 else depth
        else:
            bits = struct.unpack_from("<H", image, 14)[0]
        entries.append((width or 256, bits))
    return entries


def main():
    kind, path, version = sys.argv[1:4]
    found = resources(path)
    entries = icon_entries(found)
    if kind == "game":
        tables = check_version(found, version, NAMES)
        for table, wanted in ((RUSSIAN, "Квадрола"), (ENGLISH, "Kvadrola")):
            if tables.get(table, {}).get("ProductName", wanted) != wanted:
                fault(f"table {table}: product {tables[table]['ProductName']!r}, not {wanted!r}")
            if tables.get(table, {}).get("LegalCopyright", "GPL-3.0-or-later") != "GPL-3.0-or-later":
                fault(f"table {table}: licence {tables[table]['LegalCopyright']!r}")
        check_manifest(manifest_settings(found), {
            "execution level": ["asInvoker"],
            "supported systems": [WINDOWS_10_AND_11],
            "long paths": ["true"],
            "DPI awareness": ["PerMonitorV2"],
        })
        if 256 not in [width for width, _ in entries]:
            fault(f"no 256 px icon: {entries}")
        for width, bits in entries:
            if bits != 32:
                fault(f"the {width} px icon has {bits} bits a pixel, not 32")
    else:
        check_version(found, version, ("ProductName", "CompanyName", "FileVersion", "ProductVersion"))
        # Started without a prompt for administrator rights.
        check_manifest(manifest_settings(found), {"execution level": ["asInvoker"]})
        game_icon = icon_entries(resources(sys.argv[4]))
        if sorted(entries) != sorted(game_icon):
            fault(f"icon {entries} is not the game's {game_icon}")
    if faults:
        print(f"{path}: {len(faults)} faults", file=sys.stderr)
        sys.exit(1)


main()
