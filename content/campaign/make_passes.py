#!/usr/bin/env python3
"""Writes the pass sections of the default campaign into test.ini.

Everything from the line "; --- passes ---" to the end of content/campaign/test.ini
is replaced by the passes this script draws from the table below: for each
pass the number of enemies, the mix of kinds (weights), the mean gap between
two enemies (in 50 ms ticks), the rows they come in, the bosses sent at the
end, the kind the pass gives and its title. The rows and the exact gaps come
from a random source seeded with the pass number, so the output is the same
on every run. Edit the table, run the script, then `make balance`.

    python3 content/campaign/make_passes.py [content/campaign/test.ini]
"""

import random
import sys

MARKER = "; --------------------------------------------------------------- passes ---"

# The mean gap between two enemies (ticks) by stages: first pass, last pass,
# gap on the first, gap on the last.
GAP_STAGES = [(5, 11, 10.0, 9.6), (12, 20, 8.6, 8.2), (21, 30, 6.8, 6.4)]
SPAN_MAX = 200.0
# The last stage (from LATE_FROM): waves come closer together (LATE_PACE, the
# ticks between two enemies of a wave) and a pass sends LATE_SCALE times as
# many, and LATE_RAMP more on each pass after the first of the stage, so it
# lasts as long as before but presses harder. Its first enemy comes LATE_LEAD
# ticks after the start (200 before it): the first waves reach the lawn while
# the defence is still being put up, which only a plan that puts up many cards
# side by side outlasts.
LATE_FROM = 21
LATE_PACE = (3, 8)
LATE_SCALE = 1.2
LATE_RAMP = 0.01
LATE_LEAD = 40
FIRST_COUNT = 9

G, B, W, S, SLUG, RAM, ANT, TOAD = 201, 202, 204, 205, 45, 46, 47, 206
MOTH, AGRUB, STAG, QUEEN = 203, 207, 208, 209

# The number of enemies and the mean gap between two come from count_of() and
# gap_of(); scale below 1 makes a pass lighter (fewer enemies, wider gaps),
# above 1 fuller.
# mix: kind -> weight; rows: the rows they come in; bosses: sent last, a gap of
# 2 * gap apart; pace: the least and most ticks between two enemies of a wave
# ((4, 10) unless given); lead: the ticks before the first enemy (200 unless
# given); press: the share of a wave that keeps to the wave's own row (0.5
# unless given); enco: the kind the pass gives; note: "boss" or "breather"
# are read by the bot.
PASSES = [
    dict(mix={G: 1}, enco=8, title="a few grubs to learn the ropes"),
    dict(mix={G: 3, W: 1}, enco=16, title="grubs and the first quick wasps"),
    dict(mix={G: 3, W: 1, B: 1}, enco=18, title="beetles with hard shells join"),
    dict(mix={G: 2, W: 1, B: 3, S: 2}, enco=12, title="slow, tough snails"),
    dict(mix={G: 2, W: 1, B: 3, S: 2, SLUG: 2}, enco=39, title="the first slime slugs spit from afar"),
    dict(mix={G: 2, W: 2, ANT: 3, B: 3}, enco=13, title="a fast rush of wasps and ants"),
    dict(mix={G: 3, B: 2, S: 1, W: 1}, bosses=[TOAD], enco=20, note="boss",
         title="boss pass: the toad king shows himself"),
    dict(mix={G: 2, B: 2, RAM: 2, W: 1}, enco=19, title="ram beetles come for the walls"),
    dict(mix={B: 3, RAM: 2, G: 2, S: 1}, enco=34, title="an armoured column: beetles and rams"),
    dict(mix={G: 3, W: 2, ANT: 2}, enco=7, note="breather", scale=0.8,
         title="breather: a light swarm before the moths come"),
    dict(mix={MOTH: 3, G: 2, B: 2, SLUG: 1}, enco=0, title="dusty moths flutter in low and fast"),
    dict(mix={MOTH: 2, B: 2, S: 2, SLUG: 1, RAM: 1}, enco=5, title="slugs and snails behind a moth screen"),
    dict(mix={AGRUB: 3, G: 2, B: 2, W: 1}, enco=0, title="armoured grubs: grubs in iron plates"),
    dict(mix={AGRUB: 2, B: 2, RAM: 2, MOTH: 1}, bosses=[TOAD, TOAD], enco=6, note="boss",
         title="boss pass: two toad kings"),
    dict(mix={G: 3, W: 2, MOTH: 2, ANT: 2}, enco=0, note="breather", scale=0.8,
         title="breather: the quick ones only"),
    dict(mix={STAG: 2, B: 2, AGRUB: 2, G: 1}, enco=0, title="stag beetles and their great jaws"),
    dict(mix={STAG: 2, RAM: 2, AGRUB: 2, SLUG: 1, W: 1}, enco=4, title="a column of horns and jaws"),
    dict(mix={W: 2, ANT: 2, MOTH: 3, STAG: 2, AGRUB: 1}, enco=0,
         title="the great rush: wings and legs, and jaws behind them"),
    dict(mix={AGRUB: 2, STAG: 2, B: 2, S: 1}, rows=[2, 3, 4], enco=0,
         title="three lanes only, packed tight"),
    dict(mix={AGRUB: 2, STAG: 2, B: 2, MOTH: 1}, bosses=[QUEEN], enco=0, note="boss",
         title="boss pass: the hornet queen"),
    dict(mix={AGRUB: 2, STAG: 2, RAM: 2, SLUG: 1, MOTH: 1}, enco=0, title="everything that bites"),
    dict(mix={MOTH: 4, W: 1, ANT: 3, STAG: 2, AGRUB: 2, RAM: 1}, enco=0, lead=100,
         title="a moth and ant storm with iron and horns behind it"),
    dict(mix={AGRUB: 3, STAG: 2, RAM: 2, S: 1, B: 1}, bosses=[TOAD], enco=0,
         title="the toad king again, with iron"),
    dict(mix={STAG: 3, RAM: 2, AGRUB: 2, MOTH: 1}, enco=0, title="horns and jaws in every lane"),
    dict(mix={AGRUB: 3, STAG: 3, RAM: 2, B: 1, SLUG: 1}, enco=0,
         title="slugs spit from behind a wall of iron and horns"),
    dict(mix={AGRUB: 2, STAG: 2, MOTH: 2, W: 1, RAM: 2}, bosses=[QUEEN, TOAD], enco=0,
         lead=20, pace=(2, 6), scale=1.2, note="boss", title="boss pass: the queen and the king"),
    dict(mix={STAG: 3, AGRUB: 3, RAM: 2, MOTH: 1}, enco=0, title="the long march"),
    dict(mix={MOTH: 3, STAG: 2, AGRUB: 2, ANT: 2, RAM: 2}, enco=0, lead=0, pace=(2, 6), scale=1.2,
         title="wings and horns over iron, from the first second, packed tight"),
    dict(mix={STAG: 3, AGRUB: 3, RAM: 2, SLUG: 1}, bosses=[QUEEN, QUEEN], enco=0, note="boss",
         lead=20, pace=(2, 6), scale=1.2,
         title="boss pass: two hornet queens"),
    dict(mix={STAG: 3, AGRUB: 3, MOTH: 2, RAM: 2, W: 1}, bosses=[QUEEN, TOAD, QUEEN], enco=0,
         note="boss", title="boss pass: the last stand"),
]


def span_of(number):
    """Seconds over which a pass sends its enemies: about 45 s on the first
    pass, rising to SPAN_MAX (so that the longest pass ends within five
    minutes)."""
    old_count = min(6 * 1.45 ** (number - 1), 38 + 6 * (number - 6))
    old_gap = max(27, 120 * 0.7 ** (number - 1), 38 - 0.4 * (number - 6))
    return min(SPAN_MAX, 1.1 * old_count * old_gap / 20.0)


def gap_of(number):
    """Mean ticks between two enemies, in three stages that each ask for a
    stronger defence: from the fifth pass one pod a row no longer holds, from
    the twelfth two pods a row no longer hold, from the twenty-first only the
    full defence does."""
    early = {1: 120, 2: 80, 3: 50, 4: 28}
    if number in early:
        return early[number]
    for first, last, start, end in GAP_STAGES:
        if first <= number <= last:
            return start + (end - start) * (number - first) / max(1, last - first)
    return GAP_STAGES[-1][3]


def count_of(number):
    """Enemies before the bosses: as many as the mean gap fits in the span, but
    never half as many again as on the pass before."""
    fits = span_of(number) * 20.0 / gap_of(number)
    if number == 1:
        return FIRST_COUNT
    return int(round(min(fits, 1.48 * count_of(number - 1))))


def wave_of(number):
    """Enemies in one wave: one at first, up to eight on the last passes."""
    return min(8, 1 + number // 3)


# The play music: the early passes keep the shared track (key 6), the late
# ones from LATE_MUSIC_FROM on play key 21, and every boss pass key 22.
LATE_MUSIC_FROM = 16


def music_of(number, p):
    if p.get("note") == "boss":
        return 22
    return 21 if number >= LATE_MUSIC_FROM else 0


# The pass-end banner names the next pass with the frame picture k(N + 1)
# (k02.png to k18.png come with every pack, for passes 1 to 17); from pass
# OWN_BANNER_FROM on a pass names its own picture (banner=N + 1), which the
# content tools draw with the pass's number.
OWN_BANNER_FROM = 18


def banner_of(number):
    return number + 1 if number >= OWN_BANNER_FROM else 0


def stage_of(number, p):
    """The pass's table entry with the last stage's pace and numbers added."""
    p = dict(p)
    if number >= LATE_FROM:
        p.setdefault("pace", LATE_PACE)
        p.setdefault("lead", LATE_LEAD)
        p["scale"] = p.get("scale", 1.0) * (LATE_SCALE + LATE_RAMP * (number - LATE_FROM))
    return p


def pass_text(number, p):
    rng = random.Random(number * 7919)
    p = stage_of(number, p)
    p["count"] = enemies_of(number, p)
    p["gap"] = int(round(gap_of(number) / p.get("scale", 1.0)))
    rows = p.get("rows", [1, 2, 3, 4, 5])
    kinds = sorted(p["mix"])
    weights = [p["mix"][k] for k in kinds]
    lines = ["; Pass %d: %s" % (number, p["title"]), "[pass%d]" % number]
    entries = []
    last_row = None
    # Enemies come in waves of `size`, a few ticks apart, and a wave waits
    # for the one before it for as long as the mean gap makes up.
    # Half of a wave presses on the wave's own row, the rest spreads out.
    size = wave_of(number)
    wave_row = rows[0]
    for i in range(p["count"]):
        kind = kinds[0] if i == 0 else rng.choices(kinds, weights)[0]
        if i % size == 0:
            wave_row = rng.choice(rows)
        if i % size and rng.random() < p.get("press", 0.5):
            row = wave_row
        else:
            row = rng.choice([r for r in rows if r != last_row] or rows)
        last_row = row
        if i == 0:
            gap = p.get("lead", 200)
        elif i % size:
            gap = rng.randint(*p.get("pace", (4, 10)))
        else:
            gap = max(10, int(round(p["gap"] * size * rng.uniform(0.8, 1.2))) - 7 * (size - 1))
        entries.append((kind, gap, row))
    for boss in p.get("bosses", []):
        entries.append((boss, 2 * p["gap"], rng.choice(rows)))
    for i, (kind, gap, row) in enumerate(entries, 1):
        lines.append("g%d=%d_%d_%d_10" % (i, kind, gap, row))
    lines.append("enco=%d" % p["enco"])
    music = music_of(number, p)
    if music:
        lines.append("music=%d" % music)
    if banner_of(number):
        lines.append("banner=%d" % banner_of(number))
    return "\n".join(lines) + "\n"


def enemies_of(number, p):
    """Enemies a pass sends before its bosses."""
    return int(round(count_of(number) * p.get("scale", 1.0)))


def uneven_steps():
    """Passes (other than boss passes) that send more than half as many
    enemies again as the pass before: the campaign's numbers rise smoothly."""
    bad = []
    for number in range(2, len(PASSES) + 1):
        p = stage_of(number, PASSES[number - 1])
        before, now = enemies_of(number - 1, stage_of(number - 1, PASSES[number - 2])), enemies_of(number, p)
        if p.get("note") != "boss" and now > 1.5 * before:
            bad.append("pass %d sends %d enemies after %d" % (number, now, before))
    return bad


def main():
    bad = uneven_steps()
    if bad:
        raise SystemExit("make_passes: enemy counts jump: " + "; ".join(bad))
    path = sys.argv[1] if len(sys.argv) > 1 else "content/campaign/test.ini"
    with open(path, encoding="utf-8") as f:
        text = f.read()
    at = text.find(MARKER)
    if at < 0:
        raise SystemExit("make_passes: %s has no line %r" % (path, MARKER))
    head = text[:at]
    out = [MARKER,
           "; Written by content/campaign/make_passes.py from its table: edit the table, not these lines.",
           "; g<n>=kind_delay_row_column: delay in 50 ms ticks after the previous enemy,",
           "; row 1-5 (bottom to top), column 10 (the right edge). enco: the kind the",
           "; player wins with the pass (0: none). A pass titled \"boss pass\" ends with",
           "; bosses; a \"breather\" is meant to be easier than the pass before it.",
           "; music: the key of the sound of group 20000 looped during the pass (none:",
           "; the shared play music, key 6). banner: the number K of the picture",
           "; gameresource/proc/kK.png that names the pass before it starts (none:",
           "; k<pass number + 1>, which the pack has up to pass 17).",
           ""]
    for n, p in enumerate(PASSES, 1):
        out.append(pass_text(n, p))
    with open(path, "w", encoding="utf-8") as f:
        f.write(head + "\n".join(out))


if __name__ == "__main__":
    main()
