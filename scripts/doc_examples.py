#!/usr/bin/env python3
"""Runs the examples of Markdown documents, so that they cannot drift from
the programs they describe. The marking convention is in docs/testing.md:

  ```ini file=my.ini        the block is written to my.ini in the work folder
  ```sh run [exit=N]        the block runs with bash -e; status N (default 0)
  ```console run [exit=N]   "$ command" lines run; the lines after each are
                            its expected output (stdout and stderr; "..." in
                            a line stands for any text); the last command
                            exits N (default 0), the others 0
  ```sh norun               shown, not run (setting up the machine, ...)
  ```text                   anything else: formats, output, syntax

Every fenced block needs an info string, sh and console blocks say run or
norun, and indented code blocks are refused: they cannot carry a marking.
Each document gets its own work folder holding `assets` (the checkout's) and
`build` (the build folder, with a bin folder of the document's own: see
private_build); blocks run in it in order (`cwd=repo`: in the checkout),
with that bin folder first on PATH.

usage: doc_examples.py --bin BUILD/bin --repo CHECKOUT FILE.md...
       doc_examples.py --self-test
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

FENCE = re.compile(r"^(\s*)```(.*)$")
SHELL_LANGS = ("sh", "console")
TIMEOUT_S = 600


class Block:
    def __init__(self, line, info, text):
        self.line = line
        words = info.split()
        self.lang = words[0] if words else ""
        self.attrs = {}
        self.flags = set()
        for w in words[1:]:
            if "=" in w:
                k, v = w.split("=", 1)
                self.attrs[k] = v
            else:
                self.flags.add(w)
        self.text = text


def parse(doc):
    """Returns (blocks, problems) of a Markdown text."""
    blocks, problems = [], []
    lines = doc.split("\n")
    i = 0
    previous_blank = True
    while i < len(lines):
        m = FENCE.match(lines[i])
        if m:
            indent, info = len(m.group(1)), m.group(2).strip()
            start = i + 1
            body = []
            i += 1
            while i < len(lines) and not re.match(r"^\s*```\s*$", lines[i]):
                body.append(lines[i][indent:] if lines[i][:indent].isspace() else lines[i])
                i += 1
            if i == len(lines):
                problems.append((start, "code block never closed"))
            if not info:
                problems.append((start, "code block without an info string (```text, ```sh run, ...)"))
            blocks.append(Block(start, info, "\n".join(body) + "\n"))
            previous_blank = False
        else:
            line = lines[i]
            if previous_blank and (line.startswith("    ") or line.startswith("\t")) and line.strip():
                problems.append((i + 1, "indented code block: fence it with an info string"))
            previous_blank = not line.strip()
        i += 1
    for b in blocks:
        if b.lang in SHELL_LANGS and not ({"run", "norun"} & b.flags):
            problems.append((b.line, f"```{b.lang} block says neither run nor norun"))
        if "exit" in b.attrs and not b.attrs["exit"].isdigit():
            problems.append((b.line, f"exit={b.attrs['exit']}: not a status"))
        name = b.attrs.get("file")
        if name is not None and (name.startswith("/") or ".." in name.split("/")):
            problems.append((b.line, f"file={name}: must stay inside the work folder"))
    return blocks, problems


def console_commands(text):
    """[(command, expected output lines)] of a console block."""
    out = []
    for line in text.rstrip("\n").split("\n"):
        if line.startswith("$ "):
            out.append((line[2:], []))
        elif out:
            out[-1][1].append(line.rstrip())
    return out


def line_matches(got, expected):
    if "..." not in expected:
        return got == expected
    return re.fullmatch(".*".join(re.escape(part) for part in expected.split("...")), got) is not None


def run_shell(script, cwd, env):
    p = subprocess.run(["bash", "-e", "-o", "pipefail", "-c", script], cwd=cwd, env=env,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                       timeout=TIMEOUT_S)
    return p.returncode, p.stdout


def check_block(b, work, repo, env):
    """Problems of one block, run (or written) in the work folder."""
    if "file" in b.attrs:
        path = os.path.join(work, b.attrs["file"])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(b.text)
    if "run" not in b.flags:
        return []
    cwd = repo if b.attrs.get("cwd") == "repo" else work
    want = int(b.attrs.get("exit", "0"))
    if b.lang == "sh":
        status, output = run_shell(b.text, cwd, env)
        if status != want:
            return [(b.line, f"exit status {status}, expected {want}:\n{output}")]
        return []
    problems = []
    commands = console_commands(b.text)
    if not commands:
        return [(b.line, "console block without a \"$ \" command")]
    for n, (command, expected) in enumerate(commands):
        status, output = run_shell(command, cwd, env)
        expected_status = want if n == len(commands) - 1 else 0
        got = [line.rstrip() for line in output.rstrip("\n").split("\n")] if output else []
        while expected and not expected[-1]:
            expected.pop()
        if status != expected_status:
            problems.append((b.line, f"$ {command}: exit status {status}, expected {expected_status}:\n{output}"))
        elif len(got) != len(expected) or not all(map(line_matches, got, expected)):
            diff = next((k for k in range(max(len(got), len(expected)))
                         if k >= len(got) or k >= len(expected)
                         or not line_matches(got[k], expected[k])), 0)
            have = got[diff] if diff < len(got) else "(nothing)"
            need = expected[diff] if diff < len(expected) else "(nothing)"
            problems.append((b.line, f"$ {command}: output line {diff + 1} is\n  {have}\nexpected\n  {need}"))
    return problems


def private_build(work, bin_dir):
    """Gives the work folder a build folder of its own and returns its bin.

    simhost takes the folder it stands in as its default data folder, and a
    run writes a temporary copy of the store beside the store: documents
    sharing the real bin folder would have to take turns. Here simhost is a
    hard link (a copy across file systems) with a copy of the store folder
    beside it; everything else links to the real build, so documents run in
    parallel and the real build's data folder is never touched."""
    build = os.path.join(work, "build")
    real_build = os.path.dirname(bin_dir)
    os.makedirs(os.path.join(build, "bin"))
    for name in os.listdir(real_build):
        if os.path.join(real_build, name) != bin_dir:
            os.symlink(os.path.join(real_build, name), os.path.join(build, name))
    own_bin = os.path.join(build, "bin")
    for name in os.listdir(bin_dir):
        source, target = os.path.join(bin_dir, name), os.path.join(own_bin, name)
        if name == "simhost":
            try:
                os.link(source, target)
            except OSError:
                shutil.copy2(source, target)
        elif name == "Calvera":
            shutil.copytree(source, target)
        else:
            os.symlink(source, target)
    return own_bin


def check_document(path, bin_dir, repo):
    with open(path) as f:
        blocks, problems = parse(f.read())
    if problems:
        return problems
    env = dict(os.environ)
    with tempfile.TemporaryDirectory(prefix="doc-examples-") as work:
        os.symlink(os.path.join(repo, "assets"), os.path.join(work, "assets"))
        env["PATH"] = private_build(work, bin_dir) + os.pathsep + env.get("PATH", "")
        for b in blocks:
            problems += check_block(b, work, repo, env)
    return problems


def report(path, problems):
    for line, what in problems:
        print(f"{path}:{line}: {what}")
    return 1 if problems else 0


SELF_TEST_CASES = [
    # (name, document, expected problem substrings; empty: passes)
    ("file then run",
     "```text file=a.txt\nhello\n```\n```sh run\ngrep -q hello a.txt\n```\n", []),
    ("console output and status",
     "```console run exit=3\n$ echo one\none\n$ echo two; exit 3\ntwo\n```\n", []),
    ("run block fails", "```sh run\nfalse\n```\n", ["exit status 1, expected 0"]),
    ("expected failure does not come", "```sh run exit=2\ntrue\n```\n", ["exit status 0, expected 2"]),
    ("output drifts", "```console run\n$ echo 110.80\n110.90\n```\n", ["output line 1 is"]),
    ("any text", "```console run\n$ echo 'a: 495 reads'\na: ... reads\n```\n", []),
    ("any text, wrong rest", "```console run\n$ echo 'a: 495 reads'\nb: ... reads\n```\n", ["output line 1 is"]),
    ("missing output line", "```console run\n$ echo a\na\nb\n```\n", ["(nothing)"]),
    ("earlier command fails", "```console run exit=1\n$ false\n$ false\n```\n", ["$ false: exit status 1, expected 0"]),
    ("unmarked fence", "```\nsimhost --help\n```\n", ["without an info string"]),
    ("shell block unmarked", "```sh\nsimhost\n```\n", ["neither run nor norun"]),
    ("indented block", "Run:\n\n    simhost --help\n", ["indented code block"]),
    ("file outside the work folder", "```ini file=../x.ini\n```\n", ["inside the work folder"]),
    ("blocks share the folder in order",
     "```sh run\necho 1 > n\n```\n```sh run\ntest \"$(cat n)\" = 1\n```\n", []),
    # A store written in the document's bin folder stays there.
    ("own simhost and store",
     "```sh run\ntest -f build/bin/simhost && test ! -L build/bin/simhost\n"
     "test -L build/bin/tool && test ! -L build/bin/Calvera\n"
     "echo changed > build/bin/Calvera/F16.bin\n"
     "real=$(dirname \"$(readlink build/bin/tool)\")\n"
     "test \"$(cat \"$real/Calvera/F16.bin\")\" = store\n```\n", []),
]


def self_test():
    failures = 0
    with tempfile.TemporaryDirectory(prefix="doc-examples-repo-") as repo:
        failures = self_test_in(repo)
    print(f"self-test: {len(SELF_TEST_CASES) - failures} of {len(SELF_TEST_CASES)} cases right")
    return 1 if failures else 0


def self_test_in(repo):
    failures = 0
    os.makedirs(os.path.join(repo, "assets"))
    bin_dir = os.path.join(repo, "build", "bin")
    os.makedirs(os.path.join(bin_dir, "Calvera"))
    for name, text in (("simhost", ""), ("tool", ""), ("Calvera/F16.bin", "store\n")):
        with open(os.path.join(bin_dir, name), "w") as f:
            f.write(text)
    for name, doc, expected in SELF_TEST_CASES:
        path = os.path.join(repo, "case.md")
        with open(path, "w") as f:
            f.write(doc)
        problems = check_document(path, bin_dir, repo)
        text = "\n".join(what for _, what in problems)
        ok = all(e in text for e in expected) and (bool(problems) == bool(expected))
        if not ok:
            failures += 1
            print(f"self-test {name!r}: expected {expected or 'no problem'}, got:\n{text or '(none)'}")
    return failures


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) < 6 or argv[1] != "--bin" or argv[3] != "--repo":
        print(__doc__.strip().split("\n")[-2], file=sys.stderr)
        return 2
    bin_dir, repo = os.path.abspath(argv[2]), os.path.abspath(argv[4])
    status = 0
    for path in argv[5:]:
        status |= report(path, check_document(path, bin_dir, repo))
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
