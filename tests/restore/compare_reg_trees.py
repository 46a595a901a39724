#!/usr/bin/env python3
"""Compares registry exports of the source and the target of a restore, value by value.

Usage: compare_reg_trees.py FOLDER PATHS

FOLDER holds pairs NAME-quelle.reg / NAME-ziel.reg (the Version 5.00 form, turned into UTF-8).
PATHS has one line "old path<TAB>new path" per data file: in the source, each old path becomes the
new one wherever a value holds it, in strings and in binary values as UTF-16LE or 8-bit text
(Outlook keeps data-file paths in both). Key names are compared without regard to letter case, as
Windows does. Account passwords are protected for each computer's user and differ by design; they
are compared by our account reader.
"""
import glob
import os
import re
import sys

PROTECTED = re.compile(r"password", re.IGNORECASE)


def parse(path):
    keys, key = {}, None
    lines = open(path, encoding="utf-8").read().split("\n")
    logical, pending = [], ""
    for line in lines:
        if pending:
            line = pending + line.lstrip()
        if line.endswith("\\") and not line.startswith("["):
            pending = line[:-1]
            continue
        pending = ""
        logical.append(line)
    for line in logical:
        if line.startswith("[") and line.endswith("]"):
            key = line[1:-1].lower()
            keys[key] = {}
        elif key is not None and "=" in line:
            name, data = split_value(line)
            keys[key][name] = data
    return keys


def split_value(line):
    if line.startswith("@="):
        return "@", line[2:]
    match = re.match(r'"((?:[^"\\]|\\.)*)"=(.*)$', line)
    return match.group(1), match.group(2)


def hex_bytes(data):
    body = data.split(":", 1)[1]
    return bytes(int(b, 16) for b in body.split(",") if b)


def moved(data, paths):
    if data.startswith('"'):
        for old, new in paths:
            data = data.replace(old.replace("\\", "\\\\"), new.replace("\\", "\\\\"))
        return data
    if not data.startswith("hex"):
        return data
    kind = data.split(":", 1)[0]
    raw = hex_bytes(data)
    for old, new in paths:
        for encoding in ("utf-16-le", "cp1252"):
            raw = raw.replace(old.encode(encoding, "replace"), new.encode(encoding, "replace"))
    return kind + ":" + ",".join(f"{b:02x}" for b in raw)


def normal(data):
    if data.startswith("hex"):
        return data.split(":", 1)[0] + ":" + ",".join(f"{b:02x}" for b in hex_bytes(data))
    return data


def main():
    folder, paths_file = sys.argv[1:]
    paths = [line.split("\t") for line in open(paths_file, encoding="utf-8").read().splitlines() if line]
    failed = False
    pairs = sorted(glob.glob(os.path.join(folder, "*-quelle.reg")))
    if not pairs:
        print("UNTERSCHIED: keine Registry-Exporte gefunden", file=sys.stderr)
        return 1
    for source_path in pairs:
        name = os.path.basename(source_path)[: -len("-quelle.reg")]
        source = parse(source_path)
        target = parse(source_path.replace("-quelle.reg", "-ziel.reg"))
        compared = 0
        for key in sorted(set(source) | set(target)):
            if key not in target or key not in source:
                print(f"UNTERSCHIED {name}: Schlüssel nur in {'Quelle' if key in source else 'Ziel'}: {key}",
                      file=sys.stderr)
                failed = True
                continue
            for value in sorted(set(source[key]) | set(target[key])):
                if PROTECTED.search(value):
                    continue
                a = source[key].get(value)
                b = target[key].get(value)
                a = None if a is None else normal(moved(a, paths))
                b = None if b is None else normal(b)
                compared += 1
                if a != b:
                    print(f"UNTERSCHIED {name}: [{key}] {value}\n  Quelle: {a}\n  Ziel:   {b}", file=sys.stderr)
                    failed = True
        print(f"{name}: {len(source)} Schlüssel, {compared} Werte verglichen")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
