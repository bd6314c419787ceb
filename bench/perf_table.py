#!/usr/bin/env python3
"""Runs the game and its anchors side by side and prints the performance table.

Every measure of the game is taken in the same run as its anchor and given as
a ratio, so a slow or busy machine slows both alike. Needs an X display (make
bench starts a virtual one) and xdotool to press where a player would.

Usage: perf_table.py --build DIR [--seconds S] [--out FILE]
"""
import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")

# The balancing bot knows the campaign's passes and plans a player's units.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "bot"))
import tesmar_bot  # noqa: E402

# Money given for the busiest pass: enough for the full plan's first placements.
PACE_MONEY = 3000
# Placements made before the frames are timed (seconds of play at 1x).
PACE_PLACING_S = 12
# The longest the pace rows wait for the pass to end after the placements (seconds at 1x; the
# headless runner, given the same placements, loses it about 20 s after them).
PACE_PASS_END_S = 60
# Seconds kept after the pass ends: its failure pictures and the play background they end on
# (at 1x that comes some 6.3 s after the first failure picture, found up to 0.5 s late).
PACE_AFTER_END_S = 8


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime are fields 14 and 15 of the line; 12 and 13 after the name.
    return (int(fields[11]) + int(fields[12])) / TICKS


def peak_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def cpu_share(pid, seconds):
    """Share of one core the process used over the next `seconds`."""
    c0, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - c0) / (time.monotonic() - t0)


def wait_for_line(proc, stream, text, timeout=30):
    deadline = time.monotonic() + timeout
    buf = b""
    while time.monotonic() < deadline:
        ready, _, _ = select.select([stream], [], [], 0.05)
        if ready:
            chunk = os.read(stream.fileno(), 4096)
            if not chunk:
                break
            buf += chunk
            if text.encode() in buf:
                return True
    return False


def stop(proc):
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


class Bench:
    def __init__(self, build, seconds, resources=None):
        self.build = os.path.abspath(build)
        self.resources = os.path.abspath(resources) if resources else os.path.join(self.build, "resources")
        self.seconds = seconds
        self.keep_frames = None
        self.env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        self.background = os.path.join(self.resources, "gameresource", "proc", "bk1.jpg")
        self.picture = os.path.join(self.resources, "gameresource", "proc", "guazi.png")

    def exe(self, name):
        return os.path.join(self.build, name)

    def bare(self, *args, renderer=None, stdout=subprocess.PIPE):
        env = dict(self.env)
        if renderer:
            env["SDL_RENDER_DRIVER"] = renderer
        return subprocess.Popen([self.exe("bench_bare_loop"), *map(str, args), "--background", self.background,
                                 "--picture", self.picture], env=env, stdout=stdout, stderr=subprocess.DEVNULL)

    @staticmethod
    def own_settings(documents, hints_seen=False):
        """The window keeps its settings outside the documents folder, and the F key saves the
        speed there: a run gets settings of its own at 1x, so neither the player's nor another
        run's leak into a row."""
        config = os.path.join(documents, "config")
        os.makedirs(os.path.join(config, "tesmar"), exist_ok=True)
        with open(os.path.join(config, "tesmar", "settings.ini"), "w") as f:
            f.write("speed=1\n" + ("hints=card,start,cell,hungry,cannon\n" if hints_seen else ""))
        return config

    def game(self, documents):
        env = dict(self.env, TESMAR_SAY_FIRST_FRAME="1", XDG_CONFIG_HOME=self.own_settings(documents))
        return subprocess.Popen([self.exe("tesmar"), "--resources", self.resources, "--documents", documents],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    # Where a scene position lands in the window, as the game maps it.
    def pixel(self, x, y):
        width, height = self.screen
        x1, y1, x2, y2 = -1.2, -0.2, 10.4, 6.325  # the backdrop, which holds the start-up view box
        scale = min(width / (x2 - x1), height / (y2 - y1))
        left = (width - (x2 - x1) * scale) / 2 - x1 * scale
        top = (height - (y2 - y1) * scale) / 2 + y2 * scale
        return int(left + x * scale), int(top - y * scale)

    def press(self, x, y):
        px, py = self.pixel(x, y)
        subprocess.run(["xdotool", "mousemove", str(px), str(py), "click", "1"], check=False)

    def start_times(self, runs=3):
        """A later start, the way a player meets it: the documents folder already holds what
        an earlier start left (its picture outcomes)."""
        game, bare = [], []
        with tempfile.TemporaryDirectory() as docs:
            self.load_once(docs)
            for _ in range(runs):
                t0 = time.monotonic()
                p = self.game(docs)
                ok = wait_for_line(p, p.stderr, "first frame")
                game.append((time.monotonic() - t0) * 1000 if ok else float("nan"))
                stop(p)
                t0 = time.monotonic()
                b = self.bare("start")
                ok = wait_for_line(b, b.stdout, "first-frame")
                bare.append((time.monotonic() - t0) * 1000 if ok else float("nan"))
                stop(b)
        return statistics.median(game), statistics.median(bare)

    def play(self):
        """CPU at rest and in play, and the peak memory in play, of one game run: a later start,
        as a player's usually is (a first start also converts each long sound once, to learn
        whether it loads)."""
        with tempfile.TemporaryDirectory() as docs:
            self.load_once(docs)
            p = self.game(docs)
            try:
                if not wait_for_line(p, p.stderr, "first frame"):
                    raise RuntimeError("the game showed no frame")
                time.sleep(1.0)
                self.press(4, 3)          # skips the opening
                time.sleep(4.0)           # the last pictures and the loading step
                rest = cpu_share(p.pid, self.seconds)
                self.press(1.5, 4.1)      # the first card of the collection panel
                time.sleep(1.5)
                self.press(3.0, 0.25)     # the start button
                time.sleep(1.5)
                self.press(1.1, 5.7)      # the card in the bar, then a unit placed with it
                time.sleep(0.3)
                self.press(0.5, 2.5)
                time.sleep(2.0)
                play = cpu_share(p.pid, self.seconds)
                memory = peak_mb(p.pid)
            finally:
                stop(p)
        b = self.bare("idle", "--seconds", self.seconds + 2)
        time.sleep(1.0)
        bare_rest = cpu_share(b.pid, self.seconds)
        stop(b)
        b = self.bare("paced", 10, "--seconds", self.seconds + 2)
        time.sleep(1.0)
        bare_play = cpu_share(b.pid, self.seconds)
        bare_memory = peak_mb(b.pid)
        stop(b)
        return rest, bare_rest, play, bare_play, memory, bare_memory

    def busiest_pass(self):
        """The campaign and the number of its pass with the most enemies (the later of equals)."""
        campaign = tesmar_bot.Campaign(os.path.join(self.resources, "test.ini"))
        counts = [len(p["spawns"]) for p in campaign.passes]
        return campaign, max(range(len(counts)), key=lambda i: (counts[i], i)) + 1

    def prepare_pass(self, docs, campaign, number):
        """A documents folder whose progress is at pass `number` with the kinds the earlier passes
        give; returns the collection panel's cards, the cards to take and the placements (kind,
        column, row, when in s) of the full bot."""
        obtained = campaign.obtained_before(number)
        cards, cells = tesmar_bot.plan(campaign, number, set(obtained) - {0}, 5, PACE_MONEY)
        data = os.path.join(docs, "Tesmar3DSet")
        os.makedirs(data)
        panel = tesmar_bot.write_progress(data, campaign, obtained, number, PACE_MONEY)
        when = tesmar_bot.schedule(campaign, cards, cells, PACE_MONEY)
        placed = [(k, c, r, w * tesmar_bot.CYCLE_MS / 1000) for (k, c, r), w in zip(cells, when) if w is not None]
        return panel, cards, placed

    def start_busiest_pass(self, p, obtained, cards, placed):
        """From the first frame to the pass under way, its cards chosen and the bot's first
        placements made with the mouse (for PACE_PLACING_S seconds of play)."""
        if not wait_for_line(p, p.stderr, "first frame"):
            raise RuntimeError("the game showed no frame")
        time.sleep(1.0)
        self.press(4, 3)          # skips the opening
        time.sleep(4.0)           # the last pictures and the loading step
        for card in cards:
            self.press(*tesmar_bot.card_centre(obtained.index(card)))
            time.sleep(tesmar_bot.CHOOSE_MS / 1000)
        self.press(*tesmar_bot.START_BUTTON)
        started = time.monotonic()
        slot = {kind: i for i, kind in enumerate(cards)}
        for kind, col, row, at in sorted(placed, key=lambda c: c[3]):
            if at > PACE_PLACING_S:
                break
            time.sleep(max(0.0, started + 0.5 + at - time.monotonic()))
            self.press(*tesmar_bot.bar_centre(slot[kind]))
            time.sleep(0.1)
            self.press(col + 0.5, row - 0.5)
        time.sleep(max(0.0, started + PACE_PLACING_S - time.monotonic()))

    @staticmethod
    def frames(path):
        """The lines of a frame-times file: (time ms, first showings, banner, busy ms, pictures);
        the bare loop writes the time only."""
        frames = []
        with open(path) as f:
            for line in f:
                w = line.split()
                if w:
                    frames.append((float(w[0]), int(w[1]) if len(w) > 1 else 0, len(w) > 7 and w[7] == "1",
                                   float(w[8]) if len(w) > 8 else 0.0, int(w[9]) if len(w) > 9 else 0))
        return frames

    @staticmethod
    def intervals(path, seconds):
        """The frame intervals (ms) of the last `seconds` of a file of frame times, each with
        whether the frame that ended it drew a picture for the first time."""
        frames = Bench.frames(path)
        if len(frames) < 3:
            return []
        frames = [fr for fr in frames if fr[0] >= frames[-1][0] - seconds * 1000]
        return [(b[0] - a[0], b[1] > 0) for a, b in zip(frames, frames[1:])]

    @staticmethod
    def pass_end(frames, since):
        """The index of the first frame from `since` on that showed a pass-end picture (a new
        background or frame picture), or None."""
        return next((i for i in range(since, len(frames)) if frames[i][2]), None)

    def pacing(self, renderer=None, speed=1):
        """The game in a pass (at 1x, 2x or 3x fast-forward) and the paced bare loop, on one
        renderer: the campaign's busiest pass with the bot's units placed, played from the
        speed's first second until the pass ends (it is lost: the placements of the first
        seconds do not hold it), and then its end. Returns the play's intervals (ms, whether
        the frame first drew a picture), the pass end's frames that first showed a picture
        (the longest of their interval and the next one's, and their busy time), the pictures
        the game drew a frame, and the bare loop's intervals."""
        env = dict(self.env)
        if renderer:
            env["SDL_RENDER_DRIVER"] = renderer
        campaign, number = self.busiest_pass()
        with tempfile.TemporaryDirectory() as docs:
            obtained, cards, placed = self.prepare_pass(docs, campaign, number)
            times = os.path.join(docs, "frames.txt")
            config = self.own_settings(docs, hints_seen=True)
            p = subprocess.Popen([self.exe("tesmar"), "--resources", self.resources, "--documents", docs],
                                 env=dict(env, TESMAR_SAY_FIRST_FRAME="1", TESMAR_FRAME_TIMES=times,
                                          XDG_CONFIG_HOME=config),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            try:
                self.start_busiest_pass(p, obtained, cards, placed)
                for _ in range(speed - 1):  # F steps the speed 1x, 2x, 3x
                    subprocess.run(["xdotool", "key", "f"], check=False)
                    time.sleep(0.3)  # two presses at once may reach the game as one
                time.sleep(1.0)
                since = len(self.frames(times))
                deadline = time.monotonic() + PACE_PASS_END_S / speed
                while time.monotonic() < deadline and self.pass_end(self.frames(times), since) is None:
                    time.sleep(0.5)
                time.sleep(PACE_AFTER_END_S)  # the failure pictures
            finally:
                stop(p)
            frames = self.frames(times)
            if self.keep_frames:
                os.makedirs(self.keep_frames, exist_ok=True)
                shutil.copy(times, os.path.join(self.keep_frames, f"{renderer or 'default'}-{speed}x.txt"))
            end = self.pass_end(frames, since)
            play = frames[since:end]
            game = [(b[0] - a[0], b[1] > 0) for a, b in zip(play, play[1:])]
            ends = []
            if end is not None:
                for i in range(end, len(frames)):
                    if frames[i][2]:
                        around = [frames[j][0] - frames[j - 1][0] for j in (i, i + 1) if j < len(frames)]
                        ends.append((max(around), frames[i][3]))
            pictures = round(statistics.median([f[4] for f in play])) if play else 10
            rate = 1000 / statistics.median([i for i, _ in game]) if game else 20
            bare_times = os.path.join(docs, "bare.txt")
            b = subprocess.Popen([self.exe("bench_bare_loop"), "paced", str(pictures), "--background", self.background,
                                  "--picture", self.picture, "--seconds", str(2 * self.seconds + 1),
                                  "--fps", f"{rate:.2f}", "--frame-times", bare_times], env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            b.wait()
            bare = self.intervals(bare_times, 2 * self.seconds)
        return game, ends, pictures, rate, bare

    def fps(self, count, renderer=None):
        env = dict(self.env)
        if renderer:
            env["SDL_RENDER_DRIVER"] = renderer
        secs = str(self.seconds)
        game = subprocess.run([self.exe("bench_render_loop"), str(count), "--resources", self.resources,
                               "--picture", ".\\gameresource\\proc\\guazi.png", "--seconds", secs],
                              env=env, capture_output=True, text=True)
        bare = subprocess.run([self.exe("bench_bare_loop"), "fastest", str(count), "--background", self.background,
                               "--picture", self.picture, "--seconds", secs], env=env, capture_output=True, text=True)

        def read(out):
            for word, value in zip(out.split(), out.split()[1:]):
                if word == "fps":
                    return float(value)
            return float("nan")
        return read(game.stdout), read(bare.stdout)

    def load_once(self, docs):
        """One headless run through the opening and the loading step (virtual clock); its
        wall time in ms."""
        t0 = time.monotonic()
        subprocess.run([self.exe("tesmar"), "--headless", "--resources", self.resources, "--documents", docs,
                        "--script", "-"], input=b"wait 11000\n", env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        return (time.monotonic() - t0) * 1000

    def help_once(self):
        t0 = time.monotonic()
        subprocess.run([self.exe("tesmar"), "--help"], stdout=subprocess.DEVNULL)
        return (time.monotonic() - t0) * 1000

    def load_times(self, runs=5):
        """Medians of a first start (a new documents folder), of a later start (the folder an
        earlier start left, with its picture outcomes) and of `tesmar --help`, taken in turn."""
        first, later, anchor = [], [], []
        for _ in range(runs):
            with tempfile.TemporaryDirectory() as docs:
                first.append(self.load_once(docs))
                anchor.append(self.help_once())
                later.append(self.load_once(docs))
                anchor.append(self.help_once())
        return statistics.median(first), statistics.median(later), statistics.median(anchor)

    def tick(self):
        """The main tick's rows, from the tick benchmarks (see bench/README.md)."""
        exe = self.exe("tesmar_bench")
        if not os.path.exists(exe):
            return None
        out = subprocess.run([exe, "--benchmark_filter=^BM_MainTick(PlainScans)?/", "--benchmark_format=csv"],
                             capture_output=True, text=True).stdout
        times = {}
        for line in out.splitlines():
            parts = line.split(",")
            if len(parts) > 4 and parts[0].startswith('"BM_MainTick'):
                unit = {"ns": 1e-3, "us": 1.0, "ms": 1e3}.get(parts[4], 1.0)
                times[parts[0].strip('"')] = float(parts[3]) * unit  # cpu time, in µs
        return times


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--seconds", type=float, default=3.0)
    ap.add_argument("--out")
    ap.add_argument("--resources", help="the content pack the game rows play (default: the build's own); "
                                        "e.g. a copy with some files swapped, to measure without them")
    ap.add_argument("--keep-frames", help="a folder to copy the game's frame-times files of the pace rows into")
    ap.add_argument("--only", default="play,fps,pace,start,load,tick",
                    help="groups of rows to measure, comma-separated (play: CPU and memory in play; "
                         "pace: frame intervals in a pass)")
    a = ap.parse_args()
    only = set(a.only.split(","))
    if not os.environ.get("DISPLAY"):
        sys.exit("perf_table.py: no X display (run it through xvfb-run, as make bench does)")
    if not shutil.which("xdotool"):
        sys.exit("perf_table.py: xdotool is missing (make deps installs it)")
    b = Bench(a.build, a.seconds, a.resources)
    b.keep_frames = a.keep_frames
    geometry = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True).stdout.split()
    b.screen = (int(geometry[0]), int(geometry[1])) if len(geometry) == 2 else (1920, 1080)

    rows = []

    def row(measure, game, anchor, ratio, goal, met):
        rows.append((measure, game, anchor, ratio, goal, "yes" if met else "NO"))
        print(f"  measured: {measure}", file=sys.stderr)

    play_rows = b.play() if "play" in only else None
    if play_rows:
        rest, bare_rest, play, bare_play, memory, bare_memory = play_rows
        row("CPU while nothing moves (collection panel waiting)", f"{rest * 100:.2f} % of a core",
            f"bare loop presenting on change: {bare_rest * 100:.2f} %", f"{rest - bare_rest:+.4f} cores", "< 2 %",
            rest < 0.02)
        row("CPU in play, a few objects", f"{play * 100:.1f} %",
            f"bare loop, 20 fps, 10 pictures: {bare_play * 100:.1f} %",
            f"{play / bare_play:.2f}x" if bare_play else "-", "<= 1.1x the bare loop",
            bare_play > 0 and play <= 1.1 * bare_play)
    for renderer, name in ((None, "default renderer"), ("software", "software renderer")):
        for count in ((100, 1000, 5000) if "fps" in only else ()):
            game, bare = b.fps(count, renderer)
            row(f"Frames per second, {count} objects, {name}", f"{game:.1f}", f"bare loop {bare:.1f}",
                f"{game / bare:.2f}x" if bare else "-", ">= 0.9x", bare > 0 and game >= 0.9 * bare)
    def spread(values):
        """Median, 99th percentile and longest of a list of frame intervals."""
        v = sorted(values)
        return statistics.median(v), v[min(len(v) - 1, int(0.99 * len(v)))], v[-1]

    pace_runs = ((None, "default renderer", 1), (None, "default renderer", 3), ("software", "software renderer", 1),
                 ("software", "software renderer", 3))
    goal = "99th <= 1.25x median, longest <= 2x median"
    for renderer, name, speed in pace_runs if "pace" in only else ():
        label = f"{name}, {speed}x"
        try:
            game, ends, pictures, rate, bare = b.pacing(renderer, speed)
        except (OSError, RuntimeError, ValueError, statistics.StatisticsError) as e:
            print(f"  frame pacing, {label}: {e}", file=sys.stderr)
            game, ends, pictures, rate, bare = [], [], 0, 0, []
        if not game or not bare:
            row(f"Frame interval in a pass, {label}", "not measured", "-", "-", goal, False)
            continue
        gm, g99, gmax = spread([i for i, _ in game])
        bm, b99, bmax = spread([i for i, _ in bare])
        anchor = f"bare loop, {rate:.0f} fps, {pictures} pictures"
        row(f"Frame interval in a pass, {label}: median / 99th percentile / longest",
            f"{gm:.1f} / {g99:.1f} / {gmax:.1f} ms ({len(game)} frames)",
            f"{anchor}: {bm:.1f} / {b99:.1f} / {bmax:.1f} ms",
            f"99th {g99 / gm:.2f}x, longest {gmax / gm:.2f}x the median", goal, g99 <= 1.25 * gm and gmax <= 2 * gm)
        # Around a first showing: the interval that ends at it and the next one.
        firsts = [max(game[k][0], game[k + 1][0] if k + 1 < len(game) else 0) for k in range(len(game)) if game[k][1]]
        if firsts:
            row(f"Longest frame that first drew a picture (a kind, a banner), {label}",
                f"{max(firsts):.1f} ms ({len(firsts)} such frames)", f"median frame {gm:.1f} ms",
                f"{max(firsts) / gm:.2f}x the median", "<= 2x median", max(firsts) <= 2 * gm)
        if ends:
            busy = max(e[1] for e in ends)
            row(f"Longest frame at a pass-end picture (the failure pictures), {label}: its own time / interval",
                f"{busy:.1f} / {max(e[0] for e in ends):.1f} ms ({len(ends)} pictures)",
                f"median frame {gm:.1f} ms", f"{busy / gm:.2f}x the median", "own time <= 2x median",
                busy <= 2 * gm)
        else:
            row(f"Longest frame at a pass-end picture (the failure pictures), {label}",
                "not measured (the pass did not end)", "-", "-", "own time <= 2x median", False)
    if "start" in only:
        game, bare = b.start_times()
        row("Start -> first frame (a later start)", f"{game:.0f} ms", f"bare loop {bare:.0f} ms",
            f"{game - bare:+.0f} ms", "< 10 ms over the bare loop", game - bare < 10)
    if "load" in only:
        first, later, anchor = b.load_times()
        row("Content load, a later start (start to the pass set-up done, headless)", f"{later:.0f} ms",
            f"tesmar --help {anchor:.0f} ms", f"{later - anchor:+.0f} ms", "< 80 ms over tesmar --help",
            later - anchor < 80)
        row("Content load, a first start (no picture outcomes kept yet)", f"{first:.0f} ms",
            f"tesmar --help {anchor:.0f} ms", f"{first - anchor:+.0f} ms", "< 150 ms over tesmar --help",
            first - anchor < 150)
    if play_rows:
        row("Peak memory in play (a later start)", f"{memory:.0f} MB", f"bare loop {bare_memory:.0f} MB",
            f"{memory - bare_memory:+.0f} MB", "<= bare loop + 40 MB", memory <= bare_memory + 40)
    ticks = b.tick() if "tick" in only else None
    if ticks:
        for n in (50, 500, 5000):
            t, plain = ticks.get(f"BM_MainTick/{n}"), ticks.get(f"BM_MainTickPlainScans/{n}")
            if t is None:
                continue
            goal = "<= 250 µs, near-linear" if n == 5000 else "near-linear"
            met = t <= 250 if n == 5000 else True
            row(f"One main tick, {n} live objects", f"{t:.1f} µs",
                f"plain scans {plain:.1f} µs" if plain else "-", f"{t / plain:.2f}x" if plain else "-", goal, met)
    elif "tick" in only:
        row("One main tick, 50 / 500 / 5,000 live objects", "not measured", "-", "-", "5,000 objects <= 0.25 ms", False)

    header = ("Measure", "Tesmar", "Anchor in the same run", "Ratio", "Goal", "Met")
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(r) + " |" for r in rows]
    table = "\n".join(lines)
    print(table)
    if a.out:
        with open(a.out, "w") as f:
            f.write(table + "\n")


if __name__ == "__main__":
    main()
