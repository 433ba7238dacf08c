#!/usr/bin/env python3
"""Rewrites flat engine-layer includes to their module paths.

Usage: rewrite_platform_includes.py [--check] ROOT

Rules:
- The module of a header is the folder below ROOT/platform/ where it lives now:
  "platform/Node.h" becomes "platform/scene/Node.h" when ROOT/platform/scene/Node.h
  exists. Only a flat include (no folder between "platform/" and the name) is
  rewritten; one that already names a folder is left as it is, so a second run
  changes nothing.
- Both #include "platform/X.h" and #include <platform/X.h> are rewritten; the
  quotes or brackets, the spacing and anything after the include stay.
- A flat include of a header that still lives in ROOT/platform/ itself is kept.
  One whose header is found in no module, or in more than one, is left alone
  and reported (exit status 1), so nothing is guessed.
- Files read: *.h, *.hh, *.hpp, *.inl, *.c, *.cc, *.cpp, *.cxx below ROOT/Classes,
  ROOT/desktop, ROOT/tests, ROOT/bench and ROOT/platform. Files are rewritten in
  place (UTF-8 kept byte for byte outside the changed lines); a file without a
  flat include is not touched.
- --check: report what would change and exit 1 when anything would, writing nothing.
"""

import os
import re
import sys

SOURCE_FOLDERS = ("Classes", "desktop", "tests", "bench", "platform")
SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".inl", ".c", ".cc", ".cpp", ".cxx")
FLAT_INCLUDE = re.compile(rb'^(\s*#\s*include\s*)([<"])platform/([^/">]+)([">])', re.MULTILINE)


def module_index(root):
    """Header file name -> list of module paths ("scene/Node.h")."""
    platform = os.path.join(root, "platform")
    index = {}
    for folder, _, files in os.walk(platform):
        relative = os.path.relpath(folder, platform)
        if relative == ".":
            continue  # flat headers still in platform/ need no rewrite
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                index.setdefault(name, []).append(relative.replace(os.sep, "/") + "/" + name)
    return index


def source_files(root):
    for top in SOURCE_FOLDERS:
        base = os.path.join(root, top)
        if not os.path.isdir(base):
            continue
        for folder, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(folder, name)


def rewrite(text, index, root, path, problems):
    def replace(match):
        name = match.group(3).decode("utf-8", "replace")
        if os.path.isfile(os.path.join(root, "platform", name)):
            return match.group(0)  # still a flat header
        targets = index.get(name, [])
        if len(targets) != 1:
            why = "found in no module" if not targets else "found in " + ", ".join(sorted(targets))
            problems.append("%s: platform/%s %s" % (path, name, why))
            return match.group(0)
        return match.group(1) + match.group(2) + b"platform/" + targets[0].encode("utf-8") + match.group(4)

    return FLAT_INCLUDE.sub(replace, text)


def main(argv):
    args = [a for a in argv[1:] if a != "--check"]
    check = "--check" in argv[1:]
    if len(args) != 1 or not os.path.isdir(args[0]):
        sys.stderr.write(__doc__)
        return 2
    root = os.path.abspath(args[0])
    index = module_index(root)
    problems = []
    changed = []
    for path in source_files(root):
        with open(path, "rb") as f:
            text = f.read()
        new = rewrite(text, index, root, path, problems)
        if new != text:
            changed.append(path)
            if not check:
                with open(path, "wb") as f:
                    f.write(new)
    for path in changed:
        print(("would rewrite " if check else "rewrote ") + os.path.relpath(path, root))
    for problem in problems:
        sys.stderr.write("left as it is: " + problem + "\n")
    if problems or (check and changed):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
