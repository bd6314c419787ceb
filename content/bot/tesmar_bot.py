#!/usr/bin/env python3
"""The balancing bot: plays passes of a content pack through `tesmar --headless`.

For each pass it prepares a fresh documents folder whose test.ini starts at
that pass with the kinds and the money a player would have by then, writes one
headless script (choose the cards, start, then every second try the planned
placements and tap every planned cell to refill a hungry unit), runs it with a
`state` line every second, and reads from the states: won or lost, the money
left, the closest an enemy came to the fence (x = 0) and the time the pass
took. The runner writes only the dozen values of a state the bot reads
(--state-keys), the run is stopped once the pass is decided, and every pass
starts with the picture outcomes one start learnt first, so no start decodes
the pack's pictures again. With --no-units it starts each pass and places nothing: every pass must
then be lost.

    tesmar_bot.py --tesmar build/tesmar --resources build/resources [--passes 1-15]
                  [--no-units] [--markdown] [--check] [--limit SECONDS] [--verbose]
                  [--money N]

--check makes the exit status 1 unless every pass played is won (or, with
--no-units, lost). The bot is deterministic: the game is, and so is the script.
"""

import argparse
import copy
import json
import multiprocessing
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
CHEAP = [3, 1]                        # the first line
HEAVY = [20, 19, 34, 13, 12]          # the second line
WALLS = [8]
MELEE = [16]
PREMIUM = [4, 6, 5]                   # dearest first: what spare money buys for a shooter's cell
PREMIUM_MELEE = [7]                   # and for a chomper's
RESERVE = 150
UPGRADE_CELLS = 5                     # cells one dear kind may take in an upgraded plan


def read_ini(path, notes=None):
    """Sections in file order as (name, [(key, value)]); comments and blanks skipped.
    `notes`, when given, gets the comment line just above each section header."""
    sections = []
    comment = ""
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if line.startswith(";") or line.startswith("#"):
                comment = line.lstrip(";# ")
                continue
            if not line:
                continue
            if line.startswith("[") and line.endswith("]"):
                sections.append((line[1:-1], []))
                if notes is not None:
                    notes[line[1:-1]] = comment
                comment = ""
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
        notes = {}
        self.sections = read_ini(ini_path, notes)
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
                # A pass whose comment says "breather" may be easier than the one before it;
                # "boss" passes may bring a jump in numbers.
                note = notes.get(name, "").lower()
                mark = ", ".join(w for w in ("breather", "boss") if w in note)
                self.passes.append({"name": name, "enco": int(values.get("enco", "0") or 0),
                                    "breather": "breather" in note, "note": mark,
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


# What each strength plants, column by column of every row (5 is the full plan):
#   1: the cheapest shooter it owns (the sprout) in column 1 only;
#   2: cheap shooters in columns 1 and 2, no wall;
#   3: the cheap shooter, its best shooter in column 2 and a wall in column 5;
#   4: strength 3 and its heaviest unit in column 3;
#   5: strength 4, a chomper or its best shooter in column 4, and whatever money
#      is left over upgrades cells to dearer kinds (see upgrade()).
STRENGTHS = (1, 2, 3, 4, 5)


def plan(campaign, number, owned, strength=5, money=None):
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
    cheap = first(CHEAP) or main
    heavy = first(HEAVY) or main
    wall = first(WALLS)
    melee = first(MELEE)
    if strength == 1:
        # The weakest plan makes do with the cheapest shooter it owns.
        cheap = min((c for c in CHEAP if c in owned), key=campaign.price, default=cheap)
    if strength <= 2:
        main = cheap
    cells = []
    for row in rows:                       # one cheap shooter in every row first
        cells.append((cheap, 1, row))
    if wall and strength >= 3:
        for row in rows:                   # then a wall at the edge of the lawn
            cells.append((wall, 5, row))
    if strength >= 2:
        for row in rows:                   # then the best shooter in front of the first
            cells.append((main, 2, row))
    if strength >= 4:
        for row in rows:
            cells.append((heavy, 3, row))
    if strength >= 5:
        if melee:
            for row in rows[:3]:
                cells.append((melee, 4, row))
        for row in rows[3:] if melee else rows:
            cells.append((main, 4, row))
    cells = [c for c in cells if c[0]]
    if strength >= 5 and money is not None:
        cells = upgrade(campaign, cells, owned, money)
    cards = []
    for kind, _, _ in cells:
        if kind not in cards:
            cards.append(kind)
    return cards[:7], [c for c in cells if c[0] in cards[:7]]


def upgrade(campaign, cells, owned, money):
    """The full bot buys the best it can use: while the plan leaves money over
    (a reserve of RESERVE kept for putting eaten units back and refills), each
    cell changes to the dearest kind of its role it owns that still fits (a
    shooter's cell to any shooter or heavy unit, a chomper's to any melee
    unit; walls stay), the front cells first (column 4, then 3, 2, 1), as long
    as the plan still fits in seven cards. A dear kind goes into at most
    UPGRADE_CELLS cells: its card cools down between two placements, so a
    plan that leaned on one card would be slow to put up."""
    def dearest(codes):
        return sorted((c for c in set(codes) if c in owned), key=lambda c: -campaign.price(c))

    shooters = dearest(PREMIUM + SHOOTERS + HEAVY)
    melee = dearest(PREMIUM_MELEE + MELEE)
    cells = list(cells)

    def cost(cs):
        return sum(campaign.price(k) for k, _, _ in cs)

    for column in (4, 3, 2, 1):
        for i, (kind, col, row) in enumerate(cells):
            if col != column:
                continue
            if kind in WALLS:
                continue
            for better in (melee if kind in MELEE else shooters):
                if campaign.price(better) <= campaign.price(kind):
                    continue
                trial = cells[:i] + [(better, col, row)] + cells[i + 1:]
                if sum(1 for k, _, _ in trial if k == better) > UPGRADE_CELLS:
                    continue
                if len({k for k, _, _ in trial}) <= 7 and cost(trial) + RESERVE <= money:
                    cells = trial
                    break
    return cells


def card_centre(index):
    """The centre of the collection panel's card `index` (rows of eight from the top left)."""
    x = 0.6 + (index % 8) * 0.625 + 0.3
    y = 3.8333333 - (index // 8) * 0.6666667 + 0.3333333
    return x, y


def bar_centre(slot):
    return 0.75 * (slot + 1) + 0.375, 5.75


def schedule(campaign, cards, cells, money):
    """When each planned placement can first be made: a placement waits for its
    card's cool-down only (the cards cool down side by side), and the money goes
    to the placements in plan order; one the money left cannot pay is never made
    (nothing is earned during a pass). Returns the cycle of each placement, None
    for one never made."""
    ready = {kind: 0 for kind in cards}
    when = []
    for kind, _, _ in cells:
        price = campaign.price(kind)
        if money < price:
            when.append(None)
            continue
        when.append(ready[kind])
        money -= price
        cool = int(campaign.kinds.get(kind, {}).get("createtime", "3") or 3)
        ready[kind] += (cool * 1000 + CYCLE_MS - 1) // CYCLE_MS + 1
    return when


# Strengths up to this one never put an eaten unit back: each placement is
# tried for REPLANT_WINDOW cycles from when it is due, then left alone.
NO_REPLANT_UP_TO = 2
REPLANT_WINDOW = 3


def make_script(campaign, panel, cards, cells, money, place_units, strength=5):
    """`panel`: the collection panel's cards in order (see panel_cards)."""
    lines = ["wait %d" % OPENING_MS]
    for card in cards:
        x, y = card_centre(panel.index(card))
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
                if due is None or due > cycle:
                    continue
                if strength <= NO_REPLANT_UP_TO and cycle >= due + REPLANT_WINDOW:
                    continue
                bx, by = bar_centre(slot_of[kind])
                cx, cy = col + 0.5, row - 0.5
                lines += ["press %.3f %.3f" % (bx, by), "move %.2f %.2f" % (cx, cy), "press %.2f %.2f" % (cx, cy)]
            for _, col, row in hungry:
                # A press on a unit with nothing picked refills it when it is hungry.
                lines.append("press %.2f %.2f" % (col + 0.5, row - 0.5))
        lines += ["wait %d" % CYCLE_MS, "state"]
    return "\n".join(lines) + "\n"


def verdict(s, number):
    """'lost', 'won' or None (still playing) for one state of pass `number`."""
    if s["m_bLossRunning"]:
        return "lost"
    if s["m_nPassNum"] != number or s["m_nSeqStep"] > 0 or s["m_bFinaleRunning"]:
        return "won"
    return None


def outcome(states, number):
    """(won, money left, closest approach, seconds) from the states of one run."""
    start = states[0]["t"]
    closest = 10.0
    money = states[0]["m_nMoney"]
    for s in states[1:]:
        for o in s["m_objects"]:
            if not o["isFree"] and o["friend"] < 0 and o["code"] < 9999:
                closest = min(closest, o["x1"])
        result = verdict(s, number)
        if result == "lost":
            return False, money, 0.0, (s["t"] - start) / 1000.0  # one of them reached the fence
        if result == "won":
            return True, money, max(0.0, closest), (s["t"] - start) / 1000.0
        money = s["m_nMoney"]
    return False, money, max(0.0, closest), (states[-1]["t"] - start) / 1000.0


# What the bot reads of each state (see verdict, outcome, show and play): the
# runner writes only these (--state-keys), a few hundred bytes a second of play
# instead of the whole state's hundred kilobytes.
STATE_KEYS = ",".join(["t", "m_nMoney", "m_bFinaleRunning", "m_bLossRunning", "m_bPlaying", "m_nSeqStep",
                       "m_nPassNum"] + ["m_objects." + f for f in ("code", "friend", "antibeat", "isFree",
                                                                    "x1", "y1", "beattimes")])


def run_states(args, docs, script, number):
    """Runs the script and reads its states as they come; the run is stopped as
    soon as the pass is decided, so the rest of the script is never played."""
    with tempfile.TemporaryFile(mode="w+") as err:
        difficulty = getattr(args, "difficulty", "normal")
        extra = ["--difficulty", difficulty] if difficulty != "normal" else []
        proc = subprocess.Popen([args.tesmar, "--headless", "--resources", args.resources, "--documents", docs,
                                 "--script", "-", "--state-keys", STATE_KEYS] + extra, stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=err, text=True)
        states = []
        try:
            # The runner reads the whole script before it starts.
            proc.stdin.write(script)
            proc.stdin.close()
            for line in proc.stdout:
                if not line.startswith("{"):
                    continue
                states.append(json.loads(line))
                if len(states) > 1 and verdict(states[-1], number):
                    break
        finally:
            if proc.poll() is None:
                proc.kill()
            proc.stdout.close()
            code = proc.wait()
        decided = len(states) > 1 and verdict(states[-1], number)
        if code != 0 and not decided:
            err.seek(0)
            raise SystemExit("tesmar_bot: pass %d: tesmar failed (%d): %s" % (number, code, err.read()))
        return states


# The file of the data folder where the game keeps what decoding each picture
# gave, so that a start need not decode again the pictures it already knows.
PICTURES_KNOWN = "pictures.cache"
# Its sibling for the sounds: whether each loads, and its length once converted.
SOUNDS_KNOWN = "sounds.cache"


def learn_pictures(args, folder):
    """One start of the game that decodes every picture of the pack and keeps
    the outcomes; each pass then starts with a copy of them (the game decodes
    a picture again if its file changed). Returns the file, or None."""
    docs = os.path.join(folder, "learn")
    os.makedirs(docs)
    subprocess.run([args.tesmar, "--headless", "--resources", args.resources, "--documents", docs, "--script", "-"],
                   input="wait %d\n" % OPENING_MS, text=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    known = os.path.join(docs, "Tesmar3DSet", PICTURES_KNOWN)
    return known if os.path.exists(known) else None


def write_progress(data, campaign, obtained, number, money):
    """The data folder's test.ini: the pack's, with the progress a player has
    at the start of pass `number` holding the kinds `obtained` (codes; a 0
    among them is left out) and `money`; the setting's other keys (the pack's
    switches) stay. Returns the collection panel's cards in order, as the
    game lays them out from that progress (see panel_cards)."""
    progress = {"getanimal": "".join("_%d" % c for c in obtained if c != 0), "lastsel": "",
                "passnum": str(number), "scrproc": "0", "money": str(money)}
    sections = []
    for name, keys in campaign.sections:
        if name.lower() == "setting":
            keys = list(progress.items()) + [(k, v) for k, v in keys if k.lower() not in progress]
        sections.append((name, keys))
    write_ini(os.path.join(data, "test.ini"), sections)
    return panel_cards(campaign, progress["getanimal"])


def panel_cards(campaign, getanimal):
    """The collection panel's cards for a "getanimal" value, as the game shows
    them: each piece between two "_" is a code (an empty piece, such as the
    one before a leading "_", is 0), each code once where it first comes,
    only codes that name a kind, and 0 (a blank card) unless the pack's
    setting says blankcard=0."""
    blank = campaign.setting.get("blankcard", "1").strip() != "0"
    cards = []
    for piece in getanimal.split("_"):
        code = int(piece) if piece.strip() else 0
        if code in cards or (code != 0 and code not in campaign.kinds) or (code == 0 and not blank):
            continue
        cards.append(code)
    return cards


def play(args, campaign, number, money, place_units, strength=5):
    owned = {c for c in campaign.obtained_before(number) if c != 0}
    cards, cells = plan(campaign, number, owned, strength, money)
    if not place_units:
        cards, cells = cards[:1], []
    docs = tempfile.mkdtemp(prefix="tesmar-bot-")
    try:
        data = os.path.join(docs, "Tesmar3DSet")
        os.makedirs(data)
        panel = write_progress(data, campaign, campaign.obtained_before(number), number, money)
        if getattr(args, "pictures_known", None):
            shutil.copy(args.pictures_known, os.path.join(data, PICTURES_KNOWN))
            sounds = os.path.join(os.path.dirname(args.pictures_known), SOUNDS_KNOWN)
            if os.path.exists(sounds):
                shutil.copy(sounds, os.path.join(data, SOUNDS_KNOWN))
        script = make_script(campaign, panel, cards, cells, money, place_units, strength)
        states = run_states(args, docs, script, number)
        if args.verbose:
            show(states, number)
        if not states or states[0]["m_bPlaying"] is not True:
            raise SystemExit("tesmar_bot: pass %d: the pass did not start (cards %s)" % (number, cards))
        return outcome(states, number)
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


def play_chain(job):
    """One strength over the passes, each starting with what the last one left
    (and the 500 a won pass pays): [(number, won, left, closest, seconds)]."""
    args, campaign, numbers, strength, place_units = job
    money = args.money if args.money is not None else int(campaign.setting.get("money", "500") or 500)
    rows = []
    for number in numbers:
        won, left, closest, seconds = play(args, campaign, number, money, place_units, strength)
        rows.append((number, won, left, closest, seconds))
        money = left + 500 if won else money
        if args.progress:
            print("strength %d pass %2d  %-4s  money left %5d  closest %5.2f cells  %6.1f s"
                  % (strength, number, "won" if won else "lost", left, closest, seconds), file=sys.stderr, flush=True)
    return strength, rows


def run_chains(args, campaign, numbers, strengths, place_units):
    jobs = [(args, campaign, numbers, k, place_units) for k in strengths]
    if args.jobs > 1 and len(jobs) > 1:
        # The strongest chains take longest: start them first.
        with multiprocessing.Pool(min(args.jobs, len(jobs))) as pool:
            done = pool.map(play_chain, sorted(jobs, key=lambda j: -j[3]), chunksize=1)
    else:
        done = [play_chain(j) for j in jobs]
    return dict(done)


def difficulty_lines(args, campaign, numbers):
    """The full bot once more on Easy and on Hard: one line each for the ladder."""
    lines = []
    for difficulty in ("easy", "hard"):
        other = copy.copy(args)
        other.difficulty = difficulty
        rows = run_chains(other, campaign, numbers, [max(STRENGTHS)], True)[max(STRENGTHS)]
        won = [r for r in rows if r[1]]
        closest = min(r[3] for r in rows) if rows else 0.0
        lines.append("On %s the full bot wins %d of %d passes; its closest approach is %.2f cells%s." % (
            difficulty.capitalize(), len(won), len(rows), closest,
            "" if len(won) == len(rows) else " (first lost: pass %d)" % next(r[0] for r in rows if not r[1])))
    return "\n\n".join(lines)


def ladder_goals(campaign, numbers, chains):
    """The goals the ladder must meet on the passes played, as messages for
    each one missed (empty: all met)."""
    missed = []
    full = {r[0]: r for r in chains[max(chains)]}
    total = len(campaign.passes)
    last_third = [n for n in numbers if n > total - total // 3]
    for n in numbers:
        if not full[n][1]:
            missed.append("strength 5 loses pass %d" % n)
        if full[n][2] >= 2000:
            missed.append("strength 5 keeps %d money after pass %d (goal: under 2,000)" % (full[n][2], n))
    for n in last_third:
        if full[n][1] and full[n][3] >= 3.0:
            missed.append("pass %d (last third): the closest approach is %.2f cells (goal: under 3)" % (n, full[n][3]))
    weakest = weakest_winners(chains, numbers)
    rises = 0
    for a, b in zip(numbers, numbers[1:]):
        if weakest[a] is None or weakest[b] is None:
            continue
        if weakest[b] < weakest[a] and not campaign.passes[b - 1]["breather"]:
            missed.append("the weakest winner falls from %d to %d on pass %d, not marked a breather"
                          % (weakest[a], weakest[b], b))
        if weakest[b] > weakest[a]:
            rises += 1
    if numbers[0] == 1 and len(numbers) == total and rises < 3:
        missed.append("the weakest winner rises %d time(s) (goal: at least 3)" % rises)
    if 1 in chains and numbers[0] == 1 and numbers[-1] >= 6:
        if all(r[1] for r in chains[1] if r[0] <= 6):
            missed.append("strength 1 wins each of the first six passes")
    return missed


def weakest_winners(chains, numbers):
    weakest = {}
    for n in numbers:
        winners = [k for k in sorted(chains) if any(r[0] == n and r[1] for r in chains[k])]
        weakest[n] = winners[0] if winners else None
    return weakest


def ladder_table(campaign, numbers, chains):
    weakest = weakest_winners(chains, numbers)
    full = {r[0]: r for r in chains[max(chains)]}
    lines = ["| Pass | Note | Strengths that win | Weakest winner | Full bot: closest approach (cells) "
             "| Full bot: money left | Full bot: time (s) |",
             "|---:|---|---|---:|---:|---:|---:|"]
    for n in numbers:
        winners = [str(k) for k in sorted(chains) if any(r[0] == n and r[1] for r in chains[k])]
        _, won, left, closest, seconds = full[n]
        lines.append("| %d | %s | %s | %s | %.2f | %d | %.1f |" % (
            n, campaign.passes[n - 1]["note"], " ".join(winners) or "none",
            weakest[n] if weakest[n] else "-", closest, left, seconds))
    minutes = sum(full[n][4] for n in numbers) / 60.0
    lines.append("")
    lines.append("The full bot plays these passes in %.1f minutes." % minutes)
    return "\n".join(lines)


def write_into(path, marker, text):
    """Replaces what stands between `<!-- marker -->` and `<!-- /marker -->` in path."""
    with open(path, encoding="utf-8") as f:
        doc = f.read()
    head, tail = "<!-- %s -->" % marker, "<!-- /%s -->" % marker
    a, b = doc.find(head), doc.find(tail)
    if a < 0 or b < 0:
        raise SystemExit("tesmar_bot: %s has no %s ... %s" % (path, head, tail))
    doc = doc[:a + len(head)] + "\n" + text + "\n" + doc[b:]
    with open(path, "w", encoding="utf-8") as f:
        f.write(doc)


def main():
    global LIMIT_MS
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tesmar", required=True)
    ap.add_argument("--resources", required=True)
    ap.add_argument("--passes", default="")
    ap.add_argument("--no-units", action="store_true")
    ap.add_argument("--strength", type=int, default=5, choices=STRENGTHS)
    ap.add_argument("--ladder", action="store_true", help="every strength, 1 to 5, and the ladder's goals")
    ap.add_argument("--difficulty", default="normal", choices=("easy", "normal", "hard"),
                    help="the game's difficulty (normal: the pack's own numbers)")
    ap.add_argument("--difficulties", action="store_true",
                    help="--ladder: add a line each for the full bot on Easy and on Hard")
    ap.add_argument("--jobs", type=int, default=2, help="strengths played at once (--ladder)")
    ap.add_argument("--write", default="", help="put the ladder table into this markdown file")
    ap.add_argument("--money", type=int, default=None,
                    help="money at the start of the first pass played (default: the setting's)")
    ap.add_argument("--markdown", action="store_true")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--progress", action="store_true", help="a line on stderr for every pass played")
    ap.add_argument("--limit", type=int, default=LIMIT_MS // 1000,
                    help="seconds of play after which a pass neither won nor lost counts as lost")
    args = ap.parse_args()
    LIMIT_MS = args.limit * 1000
    campaign = Campaign(os.path.join(args.resources, "test.ini"))
    numbers = parse_passes(args.passes, len(campaign.passes))
    with tempfile.TemporaryDirectory(prefix="tesmar-bot-") as folder:
        args.pictures_known = learn_pictures(args, folder)
        return play_and_report(args, campaign, numbers)


def play_and_report(args, campaign, numbers):
    if args.ladder:
        chains = run_chains(args, campaign, numbers, STRENGTHS, True)
        table = ladder_table(campaign, numbers, chains)
        if args.difficulties:
            table += "\n\n" + difficulty_lines(args, campaign, numbers)
        missed = ladder_goals(campaign, numbers, chains)
        if args.write:
            write_into(args.write, "ladder", table)
        print(table)
        for m in missed:
            print("tesmar_bot: goal missed: " + m, file=sys.stderr)
        return 1 if args.check and missed else 0
    rows = run_chains(args, campaign, numbers, [args.strength], not args.no_units)[args.strength]
    bad = [r[0] for r in rows if r[1] != (not args.no_units)]
    if args.markdown:
        print("| Pass | Result | Money left | Closest approach (cells from the fence) | Time (s) |")
        print("|---:|---|---:|---:|---:|")
        for number, won, left, closest, seconds in rows:
            print("| %d | %s | %d | %.2f | %.1f |" % (number, "won" if won else "lost", left, closest, seconds))
    else:
        for number, won, left, closest, seconds in rows:
            print("pass %2d  %-4s  money left %5d  closest %5.2f cells  %6.1f s"
                  % (number, "won" if won else "lost", left, closest, seconds), flush=True)
    if args.check and bad:
        print("tesmar_bot: pass(es) %s not %s" % (", ".join(map(str, bad)), "lost" if args.no_units else "won"),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
