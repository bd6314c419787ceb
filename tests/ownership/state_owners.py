#!/usr/bin/env python3
"""Fails when a member of a part of the game state is written outside the
folders of the part's owner.

The parts are the structs GameState is composed of (src/game/*State.h); their
members are read from the headers, so a member added to a part is checked
without touching this table. A write is an assignment, a compound
assignment, ++/--, or a call that changes a container (push_back, clear, ...)
on `<something>.m_member` or `<something>->m_member`, also when the write goes
to a field or an element of the member. Writes through a non-const reference
taken first (`Panel& bar = g.state.m_selectionBar; bar.shown = true;`) are
not followed: such a reference is handed to the owner's routines, which is
what the rule asks for.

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
    "PanelsState": ("game/PanelsState.h", ["field"], [
        ("app/CKivDlg.cpp", "the dialog ties each panel to the state it belongs to"),
    ]),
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
TAIL = r"(?:\s*\[[^\]]*\])*(?:\s*(?:\.|->)\s*\w+(?:\s*\[[^\]]*\])*)*"


def strip(text):
    """Comments and string literals out, line breaks kept."""
    def blank(m):
        return re.sub(r"[^\n]", " ", m.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text, flags=re.S)


def members_of(src, header, part):
    text = strip(open(os.path.join(src, header)).read())
    body = text[text.index("struct " + part):]
    return sorted(set(re.findall(r"\b(m_\w+)\b", body)))


def write_patterns(member):
    m = re.escape(member)
    access = r"(?:\.|->)\s*" + m + r"\b"
    return [
        re.compile(access + TAIL + r"\s*(?:" + ASSIGN + r")"),
        re.compile(r"(?:\+\+|--)\s*(?:[\w\]\[]+\s*(?:\.|->)\s*)+" + m + r"\b"),
        re.compile(access + TAIL + r"\s*\.\s*(?:" + MUTATORS + r")\s*\("),
        re.compile(r"\b(?:std::)?swap\s*\([^;]*?" + access),
    ]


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
    table = []
    for part, (header, owners, allowances) in PARTS.items():
        for member in members_of(os.path.join(repo, "src"), header, part):
            table.append((member, part, owners, allowances, write_patterns(member)))
    headers = {h for h, _, _ in PARTS.values()} | {WHOLE}
    found = []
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
                lines = set()
                for pattern in patterns:
                    for hit in pattern.finditer(text):
                        lines.add(text.count("\n", 0, hit.start()) + 1)
                for line in sorted(lines):
                    found.append("src/%s:%d: writes %s of %s, which only %s writes" %
                                 (rel, line, member, part, " and ".join(o + "/" for o in owners)))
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
