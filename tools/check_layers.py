#!/usr/bin/env python3
"""Fails when an #include of the tree goes against the layers of tools/layers.txt.

Every C and C++ file of the tree (build folders and hidden folders aside) is
placed in the layer of the longest listed folder that holds it. Each of its
includes that names a file of the tree (quoted: beside the file first, then
from the tree's root; angle brackets: from the root) must point into the
file's own layer or one that it stands on. Test helpers (under a tests/
folder) are included only by the tests of that folder, and a layer marked
"for tests" only by test code.

    tools/check_layers.py [--root DIR] [--layers FILE]

Exit status 0 when every include points down, 1 when one does not (each is
listed as path:line), 2 when the layers file is wrong.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".def", ".inc", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
LAYER_LINE = re.compile(r"^layer\s+(\w+)\s*=\s*(.*)$")


class LayersError(Exception):
    pass


class Layer:
    def __init__(self, name, folders, lower, for_tests, line):
        self.name = name
        self.folders = folders
        self.lower = lower
        self.for_tests = for_tests
        self.line = line
        self.reach = {name}  # itself and every layer it stands on


def read_layers(path, root):
    """The layers of the file, lowest first; raises LayersError on a fault."""
    layers = {}
    folders = {}
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f, 1):
            text = text.split("#", 1)[0].strip()
            if not text:
                continue
            where = "%s:%d" % (path, number)
            m = LAYER_LINE.match(text)
            if not m:
                raise LayersError("%s: expected 'layer NAME = FOLDER/ ... [on LAYER ...] [for tests]'" % where)
            name, rest = m.group(1), m.group(2).split()
            if name in layers:
                raise LayersError("%s: layer %s is defined twice" % (where, name))
            for_tests = rest[-2:] == ["for", "tests"]
            if for_tests:
                rest = rest[:-2]
            lower = []
            if "on" in rest:
                at = rest.index("on")
                rest, lower = rest[:at], rest[at + 1:]
            if not rest:
                raise LayersError("%s: layer %s holds no folder" % (where, name))
            for folder in rest:
                if not folder.endswith("/") or folder.startswith("/") or ".." in folder.split("/"):
                    raise LayersError("%s: '%s' is not a folder of the tree written as 'path/'" % (where, folder))
                if folder in folders:
                    raise LayersError("%s: %s is already in layer %s" % (where, folder, folders[folder]))
                if not os.path.isdir(os.path.join(root, folder)):
                    raise LayersError("%s: folder %s does not exist: remove it from the layer" % (where, folder))
                folders[folder] = name
            layer = Layer(name, rest, lower, for_tests, number)
            for below in lower:
                # Lower layers come first in the file, so the order has no cycle.
                if below not in layers:
                    raise LayersError("%s: layer %s stands on %s, which is not defined above it" % (where, name, below))
                layer.reach |= layers[below].reach
            layers[name] = layer
    if not layers:
        raise LayersError("%s: no layer" % path)
    return layers, folders


def source_files(root):
    """Paths (relative, with '/') of the tree's C and C++ files."""
    found = []
    for folder, subfolders, names in os.walk(root):
        # Hidden folders and build trees hold no source of the tree.
        subfolders[:] = sorted(
            d for d in subfolders
            if not d.startswith(".") and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt"))
        )
        for name in names:
            if name.endswith(SOURCE_SUFFIXES):
                found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(found)


def layer_of(path, folders):
    best = None
    for folder in folders:
        if path.startswith(folder) and (best is None or len(folder) > len(best)):
            best = folder
    return folders[best] if best else None


def test_root(path):
    """The tests/ folder that holds the path ('x/tests/' or 'tests/'), or None."""
    parts = path.split("/")[:-1]
    if "tests" not in parts:
        return None
    return "/".join(parts[: parts.index("tests") + 1]) + "/"


def resolve(path, kind, name, files):
    candidates = []
    if kind == '"':
        candidates.append(os.path.normpath(os.path.join(os.path.dirname(path), name)).replace(os.sep, "/"))
    candidates.append(os.path.normpath(name).replace(os.sep, "/"))
    for candidate in candidates:
        if candidate in files:
            return candidate
    return None  # not a file of the tree: a system or library header


def check(root, layers, folders):
    """The faults found, one text a fault, and the number of includes checked."""
    faults = []
    checked = 0
    files = source_files(root)
    known = set(files)
    for path in files:
        own = layer_of(path, folders)
        if own is None:
            faults.append("%s: in no layer: add its folder to the layers file" % path)
            continue
        tests = test_root(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, text in enumerate(f, 1):
                m = INCLUDE.match(text)
                if not m:
                    continue
                target = resolve(path, m.group(1), m.group(2), known)
                if target is None:
                    continue
                checked += 1
                other = layer_of(target, folders)
                if other is None:
                    continue  # reported as a file in no layer
                where = "%s:%d: includes %s" % (path, number, m.group(2))
                if layers[other].for_tests:
                    # Any test code may use the helpers made for tests.
                    if tests is None:
                        faults.append("%s, which only tests may include" % where)
                    continue
                if other not in layers[own].reach:
                    faults.append("%s (layer %s), which layer %s does not stand on" % (where, other, own))
                    continue
                helpers = test_root(target)
                if helpers is not None and tests != helpers:
                    faults.append("%s, a test helper of %s: only the tests there may include it" % (where, helpers))
    return faults, checked


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(here), help="the tree (default: the one holding this script)")
    parser.add_argument("--layers", help="the layers file (default: ROOT/tools/layers.txt)")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    layers_path = args.layers or os.path.join(root, "tools", "layers.txt")
    try:
        layers, folders = read_layers(layers_path, root)
    except (LayersError, OSError) as error:
        print("check_layers: %s" % error, file=sys.stderr)
        return 2
    faults, checked = check(root, layers, folders)
    if faults:
        for fault in faults:
            print(fault, file=sys.stderr)
        print("check_layers: %d fault(s) against the layers of %s" % (len(faults), os.path.relpath(layers_path, root)),
              file=sys.stderr)
        return 1
    print("check_layers: %d includes, each points down the layers" % checked)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
