#!/usr/bin/env python3
"""Checks that the engine layer's modules include one another in one direction.

Usage: check_platform_deps.py ROOT

Every file below ROOT/platform/<module>/ may include, in quotes, only headers of
its own module and of the modules ALLOWED names for it; the engine layer
includes nothing of the game, and every include names its module
("platform/scene/Node.h"; tools/rewrite_platform_includes.py converts flat ones).
Prints each include against the order and exits 1 when there is one.

A new module folder needs its line in ALLOWED.
"""

import os
import re
import sys

# module -> the modules it may include besides itself ("*": any engine module).
ALLOWED = {
    "base": [],
    "input": ["base"],
    "scene": ["base", "input"],
    "actions": ["base", "scene"],
    "io": ["base", "scene"],
    "audio": ["base", "scene", "io"],
    "nodes": ["base", "input", "scene", "actions", "io"],
    "skeleton": ["base", "scene", "actions", "nodes", "io"],
    "ui": ["base", "input", "scene", "actions", "nodes", "io"],
    # The desktop window: SDL rendering, the window, offscreen screenshots.
    "window": ["*"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SUFFIXES = (".h", ".hh", ".hpp", ".inl", ".c", ".cc", ".cpp", ".cxx")


def problems_in(root):
    platform = os.path.join(root, "platform")
    found = []
    for folder, dirs, files in os.walk(platform):
        dirs.sort()
        relative = os.path.relpath(folder, platform).replace(os.sep, "/")
        for name in sorted(files):
            if not name.endswith(SUFFIXES):
                continue
            path = os.path.join(folder, name)
            shown = os.path.relpath(path, root)
            if relative == ".":
                found.append("%s: sources belong in a module folder" % shown)
                continue
            module = relative.split("/")[0]
            if module not in ALLOWED:
                found.append("%s: module '%s' has no line in ALLOWED (tools/check_platform_deps.py)"
                             % (shown, module))
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for target in INCLUDE.findall(text):
                parts = target.split("/")
                if parts[0] != "platform":
                    found.append('%s: includes "%s", which is not of the engine layer' % (shown, target))
                elif len(parts) < 3:
                    found.append('%s: includes "%s" without its module '
                                 "(tools/rewrite_platform_includes.py)" % (shown, target))
                elif parts[1] != module and "*" not in ALLOWED[module] and parts[1] not in ALLOWED[module]:
                    found.append('%s: includes "%s": %s may not depend on %s' % (shown, target, module, parts[1]))
    return found


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        sys.stderr.write(__doc__)
        return 2
    found = problems_in(os.path.abspath(argv[1]))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
