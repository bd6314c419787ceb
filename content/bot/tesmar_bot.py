#!/usr/bin/env python3
"""The balancing bot: plays passes of a content pack through `tesmar --headless`.

For each pass it prepares a fresh documents folder whose test.ini starts at
that pass with the kinds and the money a player would have by then, writes one
headless script (choose the cards, start, then every second try the planned
placements and tap every planned cell to refill a hungry unit), runs it with a
`state` line every second, and reads from the states: won or lost, the money
left, the closest an enemy came to the fence (x = 0) and the time the pass
took. With --no-units it starts each pass and places nothing: every pass must
then be lost.

    tesmar_bot.py --tesmar build/tesmar --resources build/resources [--passes 1-15]
                  [--no-units] [--markdown] [--check] [--limit SECONDS] [--verbose]

--check makes the exit status 1 unless every pass played is won (or, with
--no-units, lost). The bot is deterministic: the game is, and so is the script.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

OPENING_MS = 11000   # the opening and the loading step
CHOOSE_MS = 1000     # a card flies from the collection panel to the bar
CYCLE_MS = 1000      # the bot looks at the field once a second
LIMIT_MS = 300000    # a pass that is neither won nor lost by then counts as lost
START_BUTTON = (3.0, 0.25)

# The bot's taste in kinds, best first, by the role it plays them in.
SHOOTERS = [13, 12, 39, 3, 18, 1]     # the backbone: one or two per row
HEAVY = [20, 19, 34, 13, 12]          # the second line
WALLS = [8]
MELEE = [16]


def read_ini(path):
    """Sections in file order as (name, [(key, value)]); comments and blanks skipped."""
    sections = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if not line or line.startswith(";") or line.startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                sections.append((line[1:-1], []))
            elif "=" in line and sections:
                key, value = line.split("=", 1)
                sections[-1][1].append((key.strip(), value.strip()))
    return sections


def write_ini(path, sections):
    with open(path, "w", encoding="utf-8") as f:
        for name, keys in sections:
            f.write("[%s]\n" % name)
            for key, value in keys:
                f.write("%s=%s\n" % (key, value))
            f.write("\n")


class Campaign:
    def __init__(self, ini_path):
        self.sections = read_ini(ini_path)
        self.kinds = {}
        self.passes = []
        self.setting = {}
        for name, keys in self.sections:
            values = {k.lower(): v for k, v in keys}
            if name[:1] == "c" or name[1:2] == "C":
                code = int("".join(ch for ch in name[1:] if ch.isdigit() or ch == "-") or 0)
                self.kinds.setdefault(code, values)
            elif name.lower() == "setting":
                self.setting = values
            elif name.lower().startswith("pass"):
                spawns = [v.split("_") for k, v in keys if k[:1] in "gG"]
                self.passes.append({"name": name, "enco": int(values.get("enco", "0") or 0),
                                    "spawns": [(int(s[0]), int(s[1]), int(s[2]), int(s[3])) for s in spawns]})

    def obtained_before(self, number):
        codes = [int(c) for c in self.setting.get("getanimal", "").split("_") if c.strip()]
        for p in self.passes[:number - 1]:
            if p["enco"] > 0 and p["enco"] not in codes:
                codes.append(p["enco"])
        return codes

    def price(self, code):
        return int(self.kinds.get(code, {}).get("createstar", "60") or 60)

    def is_wall(self, code):
        k = self.kinds.get(code, {})
        return code <= 200 and not k.get("weapon")


def plan(campaign, number, owned):
    """The cards to take (at most 7) and the placements in order: (kind, column, row)."""
    spawns = campaign.passes[number - 1]["spawns"]
    rows = []
    for _, _, row, _ in spawns:            # rows in the order the enemies first come
        if row not in rows and 1 <= row <= 5:
            rows.append(row)
    rows += [r for r in (3, 2, 4, 1, 5) if r not in rows]

    def first(options):
        for code in options:
            if code in owned:
                return code
        return None

    main = first(SHOOTERS)
    cheap = first([3, 1]) or main
    heavy = first(HEAVY) or main
    wall = first(WALLS)
    melee = first(MELEE)
    cells = []
    for row in rows:                       # one cheap shooter in every row first
        cells.append((cheap, 1, row))
    if wall:
        for row in rows:                   # then a wall at the edge of the lawn
            cells.append((wall, 5, row))
    for row in rows:                       # then the best shooter in front of the first
        cells.append((main, 2, row))
    for row in rows:
        cells.append((heavy, 3, row))
    if melee:
        for row in rows[:3]:
            cells.append((melee, 4, row))
    for row in rows[3:] if melee else rows:
        cells.append((main, 4, row))
    cells = [c for c in cells if c[0]]
    cards = []
    for kind, _, _ in cells:
        if kind not in cards:
            cards.append(kind)
    return cards[:7], [c for c in cells if c[0] in cards[:7]]


def card_centre(index):
    """The collection panel's card `index` (0 is the empty card of the leading 0)."""
    x = 0.6 + (index % 8) * 0.625 + 0.3
    y = 3.8333333 - (index // 8) * 0.6666667 + 0.3333333
    return x, y


def bar_centre(slot):
    return 0.75 * (slot + 1) + 0.375, 5.75


def schedule(campaign, cards, cells, money):
    """When each planned placement can first be made, in plan order: a placement waits
    for the one before it, its card's cool-down and the money (as if nothing were
    earned or refilled meanwhile). Returns the cycle of each placement."""
    ready = {kind: 0 for kind in cards}
    when = []
    cycle = 0
    for kind, _, _ in cells:
        price = campaign.price(kind)
        while ready[kind] > cycle or money < price:
            cycle += 1
            if cycle > LIMIT_MS // CYCLE_MS:
                return when
        when.append(cycle)
        money -= price
        cool = int(campaign.kinds.get(kind, {}).get("createtime", "3") or 3)
        ready[kind] = cycle + (cool * 1000 + CYCLE_MS - 1) // CYCLE_MS + 1
    return when


def make_script(campaign, obtained_list, cards, cells, money, place_units):
    lines = ["wait %d" % OPENING_MS]
    for card in cards:
        x, y = card_centre(obtained_list.index(card))
        lines += ["press %.4f %.4f" % (x, y), "wait %d" % CHOOSE_MS]
    lines += ["press %.2f %.2f" % START_BUTTON, "state"]
    slot_of = {kind: i for i, kind in enumerate(cards)}
    when = schedule(campaign, cards, cells, money)
    hungry = [c for c in cells if int(campaign.kinds.get(c[0], {}).get("eatstar", "0") or 0) > 0]
    for cycle in range(LIMIT_MS // CYCLE_MS):
        if place_units:
            # Every placement due by now, again and again: a taken cell is a no-op,
            # and a unit that was eaten is put back.
            for (kind, col, row), due in zip(cells, when):
                if due > cycle:
                    break
                bx, by = bar_centre(slot_of[kind])
                cx, cy = col + 0.5, row - 0.5
                lines += ["press %.3f %.3f" % (bx, by), "move %.2f %.2f" % (cx, cy), "press %.2f %.2f" % (cx, cy)]
            for _, col, row in hungry:
                # A press on a unit with nothing picked refills it when it is hungry.
                lines.append("press %.2f %.2f" % (col + 0.5, row - 0.5))
        lines += ["wait %d" % CYCLE_MS, "state"]
    return "\n".join(lines) + "\n"


def outcome(states, number, passes):
    """(won, money left, closest approach, seconds) from the states of one run."""
    start = states[0]["t"]
    closest = 10.0
    money = states[0]["m_nMoney"]
    for s in states[1:]:
        lost = s["m_bLossRunning"]
        won = s["m_nPassNum"] != number or s["m_nSeqStep"] > 0 or s["m_bFinaleRunning"]
        for o in s["m_objects"]:
            if not o["isFree"] and o["friend"] < 0 and o["code"] < 9999:
                closest = min(closest, o["x1"])
        if lost:
            return False, money, 0.0, (s["t"] - start) / 1000.0  # one of them reached the fence
        if won:
            return True, money, max(0.0, closest), (s["t"] - start) / 1000.0
        money = s["m_nMoney"]
    return False, money, max(0.0, closest), (states[-1]["t"] - start) / 1000.0


def play(args, campaign, number, money, place_units):
    obtained = [0] + [c for c in campaign.obtained_before(number) if c != 0]
    owned = set(obtained) - {0}
    cards, cells = plan(campaign, number, owned)
    if not place_units:
        cards, cells = cards[:1], []
    docs = tempfile.mkdtemp(prefix="tesmar-bot-")
    try:
        data = os.path.join(docs, "Tesmar3DSet")
        os.makedirs(data)
        sections = []
        for name, keys in campaign.sections:
            if name.lower() == "setting":
                keys = [("getanimal", "".join("_%d" % c for c in obtained[1:])), ("lastsel", ""),
                        ("passnum", str(number)), ("scrproc", "0"), ("money", str(money))]
            sections.append((name, keys))
        write_ini(os.path.join(data, "test.ini"), sections)
        script = make_script(campaign, obtained, cards, cells, money, place_units)
        run = subprocess.run([args.tesmar, "--headless", "--resources", args.resources, "--documents", docs,
                              "--script", "-"], input=script, capture_output=True, text=True, check=False)
        if run.returncode != 0:
            raise SystemExit("tesmar_bot: pass %d: tesmar failed (%d): %s" % (number, run.returncode, run.stderr))
        states = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
        if args.verbose:
            show(states, number)
        if not states or states[0]["m_bPlaying"] is not True:
            raise SystemExit("tesmar_bot: pass %d: the pass did not start (cards %s)" % (number, cards))
        return outcome(states, number, len(campaign.passes))
    finally:
        shutil.rmtree(docs, ignore_errors=True)


def show(states, number):
    """A line every five seconds of play: money, the units and the enemies on the field."""
    for s in states[::5]:
        units = ["%d@%d,%d:%d/%d" % (o["code"], int(o["x1"]), int(o["y1"]) + 1, o["antibeat"], o["beattimes"])
                 for o in s["m_objects"] if not o["isFree"] and o["friend"] > 0 and o["code"] < 9999]
        foes = ["%d@%.1f,%d:%d" % (o["code"], o["x1"], int(o["y1"]) + 1, o["antibeat"])
                for o in s["m_objects"] if not o["isFree"] and o["friend"] < 0 and o["code"] < 9999]
        print("  pass %d t=%5.0f money %4d units %s | enemies %s" % (number, s["t"] / 1000, s["m_nMoney"],
                                                                    " ".join(units), " ".join(foes)))
        if s["m_bLossRunning"] or s["m_nSeqStep"] > 0:
            break


def parse_passes(text, count):
    if not text:
        return list(range(1, count + 1))
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def main():
    global LIMIT_MS
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tesmar", required=True)
    ap.add_argument("--resources", required=True)
    ap.add_argument("--passes", default="")
    ap.add_argument("--no-units", action="store_true")
    ap.add_argument("--markdown", action="store_true")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--limit", type=int, default=LIMIT_MS // 1000,
                    help="seconds of play after which a pass neither won nor lost counts as lost")
    args = ap.parse_args()
    LIMIT_MS = args.limit * 1000
    campaign = Campaign(os.path.join(args.resources, "test.ini"))
    numbers = parse_passes(args.passes, len(campaign.passes))
    money = int(campaign.setting.get("money", "500") or 500)
    rows, bad = [], []
    for number in numbers:
        won, left, closest, seconds = play(args, campaign, number, money, not args.no_units)
        rows.append((number, won, left, closest, seconds))
        if won != (not args.no_units):
            bad.append(number)
        # The next pass starts with what was left and the 500 a won pass pays.
        money = left + 500 if won else money
        if not args.markdown:
            print("pass %2d  %-4s  money left %5d  closest %5.2f cells  %6.1f s"
                  % (number, "won" if won else "lost", left, closest, seconds), flush=True)
    if args.markdown:
        print("| Pass | Result | Money left | Closest approach (cells from the fence) | Time (s) |")
        print("|---:|---|---:|---:|---:|")
        for number, won, left, closest, seconds in rows:
            print("| %d | %s | %d | %.2f | %.1f |" % (number, "won" if won else "lost", left, closest, seconds))
    if args.check and bad:
        print("tesmar_bot: pass(es) %s not %s" % (", ".join(map(str, bad)), "lost" if args.no_units else "won"),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
