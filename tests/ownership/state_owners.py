#!/usr/bin/env python3
"""Fails when a member of a part of the game state is written outside the
folders of the part's owner.

The parts are the structs GameState is composed of (src/game/*State.h); their
members are read from the headers, so a member added to a part is checked
without touching this table. A write is an assignment, a compound
assignment, ++/--, or a call that changes a container (push_back, clear, ...)
on `<something>.m_member` or `<something>->m_member`, also when the write goes
to a field or an element of the member.

Writes through a name are followed too: a non-const reference or pointer
taken to a member, or to a field or an element of it, stands for that member
from its declaration to the end of its block, and so does a reference or
pointer taken in turn from such a name:

  Panel& bar = g.state.m_selectionBar;   PanelSlot& s = bar.slots[k];   s.kind = 0;
  for (ObjectRecord& o : g.state.m_objects) o.hp -= 1;
  auto* c = &g.state.m_cannon;   c->aimAngle = 0;

A parameter that is a non-const reference or pointer to a type only one part
holds (Panel, CannonState, ...) stands for that part in the routine's body.
Handing a member to a routine is not a write here: the routine is checked
where it is written, which is how a part reaches its owner's routines. A
reference returned by a routine is not followed.

  state_owners.py [--root DIR] [--expect FILE]

The parts' members are always read from this repository's src/game; --root
names the tree whose src/ is scanned (default: this repository).
Without --expect: prints every write out of place and exits 1 if there is one.
With --expect: exits 0 only when the writes found are exactly the lines of
FILE (used on a tree with writes planted on purpose).
"""
import argparse
import os
import re
import sys

# part -> (header, owner folders, allowances: (folder or file under src/, reason))
PARTS = {
    "FlowState": ("game/FlowState.h", ["flow"], [
        ("app/Opening.cpp", "the dialog's start-up sets the sequences' first values"),
    ]),
    "VisitorState": ("game/VisitorState.h", ["flow"], [
        ("app/Opening.cpp", "the dialog's start-up sets the visitor's first values"),
    ]),
    "MoneyState": ("game/MoneyState.h", ["field"], [
        ("app/Opening.cpp", "the dialog's start-up sets the starting amount"),
    ]),
    "PanelsState": ("game/PanelsState.h", ["field"], []),
    "ProgressState": ("game/ProgressState.h", ["data"], [
        ("app/Opening.cpp", "the dialog's start-up chooses the data folder"),
    ]),
    "FieldState": ("game/FieldState.h", ["field"], [
        ("data", "the saved objects are read back into the pool (data/ is below field/)"),
        ("app/Opening.cpp", "the dialog's start-up sets the aim line's first value"),
    ]),
    "BonusState": ("game/BonusState.h", ["field"], [
        ("app/Opening.cpp", "the dialog's start-up sets the bonus gate's first value"),
    ]),
    "InputState": ("game/InputState.h", ["input"], [
        ("app/Opening.cpp", "the dialog's start-up sets the press flag's first value"),
    ]),
    "ModesState": ("game/ModesState.h", ["flow", "field", "data"], []),
    "TablesState": ("game/TablesState.h", ["data"], []),
    "DialogState": ("game/DialogState.h", ["app"], []),
    "SettingsState": ("game/SettingsState.h", ["main"], []),
}
WHOLE = "game/GameState.h"

MUTATORS = r"push_back|emplace_back|emplace|clear|resize|assign|erase|insert|pop_back|swap|reserve|seed|discard"
ASSIGN = r"=(?!=)|\+=|-=|\*=|/=|%=|\|=|&=|\^=|<<=|>>=|\+\+|--"
STEP = r"\s*\[[^\]]*\]|\s*(?:\.|->)\s*\w+"
TAIL = r"(?:" + STEP + r")*"
# A name that is not itself a field of something else.
ALONE = r"(?<![\w.:])(?<!->)"
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "static_assert"}


def strip(text):
    """Comments and string literals out, line breaks kept."""
    def blank(m):
        return re.sub(r"[^\n]", " ", m.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text, flags=re.S)


def part_body(src, header, part):
    text = strip(open(os.path.join(src, header)).read())
    body = text[text.index("struct " + part):]
    return body[:re.search(r"^};", body, flags=re.M).start()]


def members_of(src, header, part):
    return sorted(set(re.findall(r"\b(m_\w+)\b", part_body(src, header, part))))


def own_types(src):
    """type -> part, for the structs of members that only one part holds (a
    plain value such as an enum handed by reference is an out-parameter, not
    the part)."""
    structs = set()
    for name in os.listdir(os.path.join(src, "game")):
        if name.endswith(".h"):
            text = strip(open(os.path.join(src, "game", name)).read())
            for enum, name in re.findall(r"\b(enum\s+)?(?:struct|class)\s+(\w+)\s*(?::[^{;]*)?\{", text):
                if not enum:
                    structs.add(name)
    holders = {}
    for part, (header, _owners, _allowances) in PARTS.items():
        body = part_body(src, header, part)
        for declared in re.findall(r"^\s*([\w:<>, ]+?)\s+m_\w+", body, flags=re.M):
            for name in re.findall(r"[A-Za-z_]\w*", declared):
                if name in structs:
                    holders.setdefault(name, set()).add(part)
    return {name: parts.pop() for name, parts in holders.items() if len(parts) == 1}


def write_patterns(member):
    m = re.escape(member)
    access = r"(?:\.|->)\s*" + m + r"\b"
    return [
        re.compile(access + TAIL + r"\s*(?:" + ASSIGN + r")"),
        re.compile(r"(?:\+\+|--)\s*(?:[\w\]\[]+\s*(?:\.|->)\s*)+" + m + r"\b"),
        re.compile(access + TAIL + r"\s*(?:\.|->)\s*(?:" + MUTATORS + r")\s*\("),
        re.compile(r"\b(?:std::)?swap\s*\([^;]*?" + access),
    ]


def alias_write_patterns(name, pointer):
    """Writes through a name: for a pointer, only what it points to counts
    (setting the pointer itself writes nothing of the state)."""
    n = ALONE + re.escape(name) + r"\b"
    tail = r"(?:" + STEP + r")+" if pointer else TAIL
    patterns = [
        re.compile(n + tail + r"\s*(?:" + ASSIGN + r")"),
        re.compile(r"(?:\+\+|--)\s*" + n + tail + r"(?!\s*\()"),
        re.compile(n + TAIL + r"\s*(?:\.|->)\s*(?:" + MUTATORS + r")\s*\("),
        re.compile(r"\b(?:std::)?swap\s*\([^;]*?" + n),
    ]
    if pointer:
        patterns.append(re.compile(r"(?:\(\s*)?\*\s*" + n + r"\s*\)?" + TAIL + r"\s*(?:" + ASSIGN + r")"))
    return patterns


def block_end(text, pos):
    """Where the block holding pos closes."""
    depth = 0
    for i in range(pos, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth < 0:
                return i
    return len(text)


def matching(text, pos, open_, close):
    depth = 0
    for i in range(pos, len(text)):
        if text[i] == open_:
            depth += 1
        elif text[i] == close:
            depth -= 1
            if depth == 0:
                return i
    return len(text)


def statement_end(text, pos):
    """The end of the statement starting at pos: a block or up to a semicolon."""
    i = pos
    while i < len(text) and text[i].isspace():
        i += 1
    if i < len(text) and text[i] == "{":
        return matching(text, i, "{", "}")
    depth = 0
    for j in range(i, len(text)):
        if text[j] in "({[":
            depth += 1
        elif text[j] in ")}]":
            depth -= 1
        elif text[j] == ";" and depth <= 0:
            return j
    return len(text)


DECLARED = r"(?P<const>\bconst\s+)?(?P<type>(?:\w+\s*::\s*)*\w+(?:\s*<[^;{}()=]*?>)?)\s*(?P<const2>\bconst\s*)?(?P<kind>&|\*)\s*(?P<name>\w+)"
DECLARATION = re.compile(r"(?<![\w.:>])" + DECLARED + r"\s*=\s*(?P<init>[^;{}]*);")
RANGE_FOR = re.compile(r"\bfor\s*\(")
DEFINITION = re.compile(r"(?<![\w.:>])(?P<routine>\w+)\s*\((?P<params>[^;{}()]*(?:\([^;{}()]*\)[^;{}()]*)*)\)\s*(?:const\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>]+\s*)?\{")
PARAMETER = re.compile(r"^\s*" + DECLARED + r"\s*(?:=.*)?$", re.S)


def origin_of(init, members, names, pos):
    """The member (or the name in scope) an initialiser takes a reference or
    the address of; None for a routine's result or anything else."""
    init = init.strip()
    first = None
    for hit in re.finditer(r"(?:\.|->)\s*(m_\w+)\b", init):
        if hit.group(1) in members:
            first = hit
            break
    if first is not None:
        if re.search(r"\w\s*\(", init[:first.start()]):
            return None
        return members[first.group(1)]
    lead = re.match(r"&?\s*\(?\s*\*?\s*(\w+)\b", init)
    if lead is None or re.match(r"\s*\(", init[lead.end():]):
        return None
    for alias in reversed(names):
        if alias["name"] == lead.group(1) and alias["start"] <= pos < alias["end"]:
            return alias["origin"]
    return None


def aliases_in(text, members, types):
    """Every name that stands for a part's member in text, with where it is in scope."""
    found = []  # (pos, kind of declaration, data)
    for hit in DECLARATION.finditer(text):
        found.append((hit.start(), "decl", hit))
    for hit in RANGE_FOR.finditer(text):
        found.append((hit.start(), "for", hit))
    for hit in DEFINITION.finditer(text):
        if hit.group("routine") not in KEYWORDS:
            found.append((hit.start(), "params", hit))
    names = []
    for pos, how, hit in sorted(found, key=lambda f: f[0]):
        if how == "decl":
            if hit.group("const") or hit.group("const2"):
                continue
            origin = origin_of(hit.group("init"), members, names, pos)
            if origin:
                names.append({"name": hit.group("name"), "pointer": hit.group("kind") == "*", "origin": origin,
                              "start": hit.end(), "end": block_end(text, hit.end())})
        elif how == "for":
            close = matching(text, hit.end() - 1, "(", ")")
            header = text[hit.end():close]
            split = re.match(r"\s*" + DECLARED + r"\s*:(?!:)(?P<range>.*)$", header, flags=re.S)
            if split is None or split.group("const") or split.group("const2"):
                continue
            origin = origin_of(split.group("range"), members, names, pos)
            if origin:
                names.append({"name": split.group("name"), "pointer": split.group("kind") == "*",
                              "origin": origin, "start": close + 1, "end": statement_end(text, close + 1)})
        else:
            body = hit.end() - 1
            for param in hit.group("params").split(","):
                p = PARAMETER.match(param)
                if p is None or p.group("const") or p.group("const2"):
                    continue
                part = types.get(re.sub(r"\s", "", p.group("type")).split("::")[-1])
                if part:
                    origin = (("an " if p.group("type")[0] in "AEIOU" else "a ") + p.group("type"), part)
                    names.append({"name": p.group("name"), "pointer": p.group("kind") == "*", "origin": origin,
                                  "start": body, "end": matching(text, body, "{", "}")})
    return names


def allowed(rel, owners, allowances):
    for folder in owners:
        if rel.startswith(folder + "/"):
            return True
    for where, _reason in allowances:
        if rel == where or rel.startswith(where.rstrip("/") + "/"):
            return True
    return False


def find_writes(root, repo):
    src = os.path.join(root, "src")
    repo_src = os.path.join(repo, "src")
    table = []
    members = {}
    for part, (header, owners, allowances) in PARTS.items():
        for member in members_of(repo_src, header, part):
            table.append((member, part, owners, allowances, write_patterns(member)))
            members[member] = (member, part)
    types = own_types(repo_src)
    headers = {h for h, _, _ in PARTS.values()} | {WHOLE}
    found = set()

    def report(rel, line, what, part):
        owners = PARTS[part][1]
        found.add("src/%s:%d: writes %s of %s, which only %s writes" %
                  (rel, line, what, part, " and ".join(o + "/" for o in owners)))

    for folder, _dirs, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            if rel in headers:
                continue
            text = strip(open(path, encoding="utf-8", errors="replace").read())
            for member, part, owners, allowances, patterns in table:
                if member not in text or allowed(rel, owners, allowances):
                    continue
                for pattern in patterns:
                    for hit in pattern.finditer(text):
                        report(rel, text.count("\n", 0, hit.start()) + 1, member, part)
            for alias in aliases_in(text, members, types):
                what, part = alias["origin"]
                if allowed(rel, PARTS[part][1], PARTS[part][2]):
                    continue
                scope = text[:alias["end"]]
                for pattern in alias_write_patterns(alias["name"], alias["pointer"]):
                    for hit in pattern.finditer(scope, alias["start"]):
                        report(rel, text.count("\n", 0, hit.start()) + 1, what, part)
    return sorted(found)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=repo)
    parser.add_argument("--expect")
    args = parser.parse_args()
    found = find_writes(args.root, repo)
    if args.expect:
        expected = sorted(line.strip() for line in open(args.expect) if line.strip() and not line.startswith("#"))
        if found == expected:
            print("the %d planted writes were found, and nothing else" % len(found))
            return 0
        for line in sorted(set(expected) - set(found)):
            print("missed: " + line)
        for line in sorted(set(found) - set(expected)):
            print("not planted: " + line)
        return 1
    for line in found:
        print(line)
    if found:
        print("%d writes outside their part's owner: call the owner's routine instead" % len(found))
        return 1
    print("every part of the state is written by its owner only")
    return 0


if __name__ == "__main__":
    sys.exit(main())
