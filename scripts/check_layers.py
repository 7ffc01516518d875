#!/usr/bin/env python3
"""Include layering check: every source folder includes only from the folders
its layer may use (docs/architecture.md). Static libraries link whatever the
final program happens to hold, so a wrong include can build; this check
fails on it. Headers under a detail/ folder are private to the folder that
holds it.

Usage: check_layers.py SOURCE_DIR    check the tree, exit 1 on a violation
       check_layers.py --self-test   check the checker on a small tree
"""
import os
import re
import sys
import tempfile

ZENTRA_BOTTOM = ["host", "platform", "zentra/host_access"]
ZENTRA_MIDDLE = ZENTRA_BOTTOM + ["zentra/draw", "zentra/config", "zentra/simdata"]
ZENTRA_INSTRUMENT = ZENTRA_MIDDLE + ["zentra/frame"]
INSTRUMENTS = ["zentra/pfd", "zentra/nd", "zentra/eicas", "zentra/debug"]

# For each folder (and what lies below it) the folders it may include from
# besides itself. Module shell -> instruments -> frame -> draw, config,
# simdata -> host access; draw is the toolkit config and simdata use for
# text. simhost meets the modules only through host/.
RULES = {
    "host": [],
    "platform": ["host"],
    "zentra/host_access": ["host", "platform"],
    "zentra/draw": ["host", "platform"],
    "zentra/config": ZENTRA_BOTTOM + ["zentra/draw"],
    "zentra/simdata": ZENTRA_BOTTOM + ["zentra/draw"],
    "zentra/frame": ZENTRA_MIDDLE,
    **{folder: ZENTRA_INSTRUMENT for folder in INSTRUMENTS},
    "zentra/module": ZENTRA_INSTRUMENT + INSTRUMENTS,
    "simhost": ["host", "platform"],
    # The sound layer is built into each module that plays sounds.
    "sound": ["host", "platform"],
    "pellix": ["host", "platform", "sound"],
    # A module's art program draws with the art kit at build time.
    "pellix/art": ["tools/art", "pellix"],
    "analog": ["host", "platform"],
    "analog/art": ["tools/art", "analog"],
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def rule_folder(path):
    """The most specific rule folder a repository path lies in, or None."""
    best = None
    for folder in RULES:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def resolve(root, including, written, quoted):
    """The repository path an include names; None for a header from outside."""
    if quoted:
        beside = os.path.normpath(os.path.join(os.path.dirname(including), written))
        if os.path.isfile(os.path.join(root, beside)):
            return beside.replace(os.sep, "/")
    path = os.path.normpath(written).replace(os.sep, "/")
    top = path.split("/")[0]
    if top in ("", ".", "..") or not os.path.isdir(os.path.join(root, top)):
        return None
    return path


def private_owner(path):
    """The folder a private header (under a detail/ folder) belongs to, or None."""
    parts = path.split("/")
    if "detail" not in parts[:-1]:
        return None
    return "/".join(parts[: parts.index("detail")])


def source_files(root):
    for top in sorted({folder.split("/")[0] for folder in RULES}):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")


def check(root):
    """Every problem found, one line each."""
    problems = []
    for path in source_files(root):
        folder = rule_folder(path)
        if folder is None:
            # A new folder of a layered tree needs its rule first.
            problems.append(f"{path}: no layering rule covers {os.path.dirname(path)}")
            continue
        allowed = [folder] + RULES[folder]
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = resolve(root, path, m.group(2), m.group(1) == '"')
                if target is None:
                    continue
                owner = private_owner(target)
                if owner is not None and not path.startswith(owner + "/"):
                    problems.append(
                        f"{path}:{number}: includes {target}, private to {owner}"
                    )
                    continue
                if any(target.startswith(a + "/") for a in allowed):
                    continue
                problems.append(
                    f"{path}:{number}: includes {target}; {folder} may include only from "
                    f"{', '.join(allowed)}"
                )
    return problems


def self_test():
    files = {
        "host/gauge.h": "",
        "platform/gfx/canvas.h": '#include "host/gauge.h"\n#include "detail/cairo.h"\n',
        "platform/gfx/detail/cairo.h": "",
        "zentra/draw/canvas.cpp": '#include "platform/gfx/detail/cairo.h"\n',
        "zentra/draw/text.h": "#include <string>\n",
        "zentra/draw/bad.cpp": '#include "zentra/draw/text.h"\n#include "zentra/pfd/pfd.h"\n',
        "zentra/config/reader.cpp": '#include "zentra/draw/text.h"\n',
        "zentra/frame/display.h": "#include <zentra/module/dispatch.h>\n",
        "zentra/pfd/pfd.h": '#include "zentra/frame/display.h"\n#include "pfd_slots.h"\n',
        "zentra/pfd/pfd_slots.h": "",
        "zentra/nd/nd.cpp": '#include "../pfd/pfd.h"\n',
        "zentra/module/dispatch.h": '#include "zentra/pfd/pfd.h"\n#include "zentra/nd/nd.h"\n',
        "zentra/eicas/eicas.cpp": "",
        "zentra/debug/debug.cpp": "",
        "zentra/host_access/host.cpp": "",
        "zentra/simdata/data.cpp": "",
        "zentra/extra/thing.cpp": "",
        "simhost/main.cpp": '#include "platform/gfx/canvas.h"\n#include "zentra/pfd/pfd.h"\n',
    }
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        found = sorted(p.split(": ")[0] for p in check(root))
    expected = sorted(
        [
            "zentra/extra/thing.cpp",  # a folder without a rule
            "zentra/draw/bad.cpp:2",  # toolkit includes an instrument
            "zentra/frame/display.h:1",  # frame includes the shell, angle brackets too
            "zentra/nd/nd.cpp:1",  # one instrument includes another, by a relative path
            "simhost/main.cpp:2",  # simhost includes module code
            "zentra/draw/canvas.cpp:1",  # a library's private header from outside it
        ]
    )
    if found != expected:
        print("check_layers self-test failed:\n  found    " + "\n           ".join(found))
        print("  expected " + "\n           ".join(expected))
        return 1
    print("check_layers self-test passed")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = check(argv[1])
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layering problem(s); see docs/architecture.md")
        return 1
    print("include layering: every folder includes only from the layers below it")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
