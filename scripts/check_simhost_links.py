#!/usr/bin/env python3
"""Link check: simhost meets the modules only through host/ (docs/architecture.md),
so neither simhost_lib nor the simhost program links module code. The include
check (check_layers.py) sees what simhost's sources include; this one sees
what the build links: the libraries simhost_lib is told to link, and every
symbol, defined or referenced, in the built files.

Usage: check_simhost_links.py LIBS FILE...   LIBS: simhost_lib's link
                                             libraries, comma-separated;
                                             FILEs: archives and programs
       check_simhost_links.py --self-test    check the checker on made-up input
"""
import re
import subprocess
import sys

# Every module's namespace and the exports of a module's border.
MODULE_NAMESPACES = ("zentra", "orvane", "analog", "pellix", "sound", "module_link")
MODULE_EXPORTS = ("Linkage", "ImportTable", "ParseNow")

MODULE_LIBRARY = re.compile(r"^(%s)(_\w+)?$" % "|".join(MODULE_NAMESPACES))
MODULE_SYMBOL = re.compile(r"(?<![\w:])(%s)::" % "|".join(MODULE_NAMESPACES))
EXPORT_SYMBOL = re.compile(r"^\s*[0-9a-fA-F]*\s+[A-Za-z]\s+(%s)$" % "|".join(MODULE_EXPORTS))


def module_libraries(libs):
    """The module libraries among link items (targets or generator leftovers)."""
    found = []
    for item in libs:
        name = re.sub(r"^\$<LINK_ONLY:(.*)>$", r"\1", item.strip())
        if MODULE_LIBRARY.match(name):
            found.append(name)
    return found


def module_symbols(nm_lines):
    """The nm -C lines that define or reference module code."""
    return [line.strip() for line in nm_lines if MODULE_SYMBOL.search(line) or EXPORT_SYMBOL.match(line)]


def check(libs, files):
    problems = [f"simhost_lib links module library {lib}" for lib in module_libraries(libs)]
    for path in files:
        nm = subprocess.run(["nm", "-C", path], capture_output=True, text=True)
        if nm.returncode != 0:
            problems.append(f"{path}: nm failed: {nm.stderr.strip()}")
            continue
        symbols = module_symbols(nm.stdout.splitlines())
        for symbol in symbols[:10]:
            problems.append(f"{path}: module code: {symbol}")
        if len(symbols) > 10:
            problems.append(f"{path}: and {len(symbols) - 10} more module symbols")
    return problems


def self_test():
    libs = ["host", "platform", "PkgConfig::LIBPNG", "dl", "zentra_config", "$<LINK_ONLY:orvane>"]
    lines = [
        "run.o:",
        "0000000000000000 T simhost::runSimhost(simhost::RunOptions const&)",
        "                 U platform::win32::waitForIdleThreads()",
        "                 U zentra::sampleFrame()",
        "0000000000000010 T simhost::Foo::bar(pellix::Radar const&)",
        "0000000000000020 D ImportTable",
        "0000000000000030 T host::ImportTable::key() const",
        "0000000000000040 T simhost::soundless::play()",
        "0000000000000050 T mysound::thing()",
    ]
    found = (module_libraries(libs), module_symbols(lines))
    expected = (
        ["zentra_config", "orvane"],
        [lines[3].strip(), lines[4].strip(), lines[5].strip()],  # referenced, in a signature, export
    )
    if found != expected:
        print(f"check_simhost_links self-test failed:\n  found    {found}\n  expected {expected}")
        return 1
    print("check_simhost_links self-test passed")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = check([l for l in argv[1].split(",") if l], argv[2:])
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} link problem(s): simhost must not link module code")
        return 1
    print("simhost links no module code")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
