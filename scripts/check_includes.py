#!/usr/bin/env python3
"""Checks that every #include of engine/, game/ and app/ follows the project's direction.

  scripts/check_includes.py [ROOT]     check the tree at ROOT (default: the repository)
  scripts/check_includes.py --self-test  check testdata/include-order, whose breaking lines are marked

Rules (tests/, bench/, fuzz/ and tools/ may include anything):
  engine-outside     engine/ includes only engine/ headers of the project (never game/, app/, tests/)
  sdl-outside        SDL headers only in engine/backend/sdl/
  game-includes-app  game/ includes only engine/ and game/ headers of the project
  later-module       a game module includes only itself and the modules before it (MODULE_ORDER)
  unknown-module     a file or include under game/ outside every module of MODULE_ORDER

Every failure is printed as FILE:LINE: RULE: what was included and why it breaks the rule; the exit
status is 1 when any was found.
"""
import os
import re
import sys

# The game's modules, lower first; the modules of one tier are listed together.
MODULE_ORDER = [
    ["core"],
    ["config"],
    ["data"],
    ["services", "fx"],
    ["mission"],
    ["ui"],
    ["player"],
    ["wave/path"],
    ["enemy"],
    ["wave"],
    ["boss"],
    ["level"],
    ["map", "ui/screens"],
    ["tutorial"],
]
# Includes allowed between two modules of one tier, one direction only: (from, to).
SAME_TIER_ALLOWED = {("services", "fx"), ("ui/screens", "map")}

SCANNED = ("engine", "game", "app")
PROJECT_DIRS = ("engine", "game", "app", "tests", "bench", "fuzz", "tools")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
SDL_HOME = "engine/backend/sdl/"

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL_HEADER = re.compile(r'^(SDL2/|SDL[^/]*\.h$)')
CLOSE = {"<": ">", '"': '"'}
EXPECT = re.compile(r'//\s*expect:\s*([a-z-]+)')

# Folders that are modules of their own, apart from their parent folder.
SUB_MODULES = {("ui", "screens"), ("wave", "path")}

TIER = {module: tier for tier, modules in enumerate(MODULE_ORDER) for module in modules}


def module_of(path):
    """The game module of a path under game/ ("ui/screens" for game/ui/screens/...), or None."""
    parts = path.split("/")
    if len(parts) < 3 or parts[0] != "game":
        return None
    if len(parts) >= 4 and (parts[1], parts[2]) in SUB_MODULES:
        return parts[1] + "/" + parts[2]
    return parts[1]


def resolve(root, source, bracket, name):
    """The project path an include names (relative to ROOT), or None for a system or library header."""
    name = os.path.normpath(name).replace(os.sep, "/")
    if name.split("/")[0] in PROJECT_DIRS:
        return name
    if bracket == '"':
        beside = os.path.normpath(os.path.join(os.path.dirname(source), name)).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, beside)):
            return beside
    return None


def check_game(source, target):
    """The rule a game file breaks by including project path target, with its explanation; or None."""
    top = target.split("/")[0]
    if top == "engine":
        return None
    if top != "game":
        return "game-includes-app", "game code includes only engine/ and game/ headers"
    here, there = module_of(source), module_of(target)
    if there not in TIER:
        return "unknown-module", f"'{there}' is not a game module; add it to the module order first"
    if here == there or TIER[there] < TIER[here] or (here, there) in SAME_TIER_ALLOWED:
        return None
    if TIER[there] == TIER[here]:
        return "later-module", f"{here} and {there} share a tier and {here} may not include {there}"
    return "later-module", f"{here} comes before {there} in the module order; reach it through an event or a registry"


def check_line(root, source, bracket, name):
    """The rule an include line of source breaks, with its explanation; or None."""
    top = source.split("/")[0]
    if SDL_HEADER.match(name) and not source.startswith(SDL_HOME):
        return "sdl-outside", f"SDL is included only in {SDL_HOME}"
    target = resolve(root, source, bracket, name)
    if target is None:
        return None
    if top == "engine":
        if target.split("/")[0] != "engine":
            return "engine-outside", "the engine includes only its own headers"
        return None
    if top == "game":
        return check_game(source, target)
    return None


def sources(root):
    """Every source file under the scanned folders, as paths relative to root, in a fixed order."""
    found = []
    for folder in SCANNED:
        for directory, subdirs, files in os.walk(os.path.join(root, folder)):
            subdirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    found.append(os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/"))
    return found


def scan(root):
    """Every broken rule under root: (file, line, rule, message) in file and line order."""
    problems = []
    for source in sources(root):
        if source.startswith("game/") and module_of(source) not in TIER:
            problems.append((source, 1, "unknown-module", f"'{module_of(source)}' is not a game module"))
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                broken = check_line(root, source, m.group(1), m.group(2))
                if broken:
                    rule, why = broken
                    named = m.group(1) + m.group(2) + CLOSE[m.group(1)]
                    problems.append((source, number, rule, f"#include {named}: {why}"))
    return problems


def self_test(repo):
    """Scans the fixture tree, whose every breaking line ends in `// expect: RULE`, and compares."""
    root = os.path.join(repo, "testdata", "include-order")
    expected = set()
    for source in sources(root):
        with open(os.path.join(root, source), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = EXPECT.search(line)
                if m:
                    expected.add((source, number, m.group(1)))
    found = {(source, number, rule) for source, number, rule, _ in scan(root)}
    if not expected:
        print("include check self-test: the fixture marks no breaking line", file=sys.stderr)
        return 1
    ok = True
    for source, number, rule in sorted(expected - found):
        print(f"include check self-test: {source}:{number}: {rule} was not reported", file=sys.stderr)
        ok = False
    for source, number, rule in sorted(found - expected):
        print(f"include check self-test: {source}:{number}: {rule} reported on a line that keeps the rules",
              file=sys.stderr)
        ok = False
    if ok:
        print(f"include check self-test: all {len(expected)} breaking lines of the fixture reported, nothing else")
    return 0 if ok else 1


def main(args):
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if args == ["--self-test"]:
        return self_test(repo)
    if len(args) > 1 or (args and args[0].startswith("-")):
        print("usage: scripts/check_includes.py [ROOT] | --self-test", file=sys.stderr)
        return 2
    root = args[0] if args else repo
    problems = scan(root)
    for source, number, rule, message in problems:
        print(f"{source}:{number}: {rule}: {message}", file=sys.stderr)
    if problems:
        print(f"include check: {len(problems)} include(s) against the direction (see scripts/check_includes.py)",
              file=sys.stderr)
        return 1
    print(f"include check: {len(sources(root))} files follow the direction")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
