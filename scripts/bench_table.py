#!/usr/bin/env python3
"""Prints the benchmark table of scripts/bench.sh from the programs' JSON output.

Each row: the figure, its value, the reference or target it is measured against,
the ratio (value / reference, or for speed factors the factor itself), and
whether the target holds. Benchmarks the table does not know get a plain row.
"""
import glob
import json
import os
import sys


def load(folder):
    found = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for bench in data.get("benchmarks", []):
            if bench.get("run_type") == "aggregate":
                continue
            name = bench["name"].split("/iterations:")[0].split("/min_time:")[0].split("/manual_time")[0]
            found[name] = bench
    return found


def micros(bench):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[bench.get("time_unit", "ns")]
    return bench["real_time"] * scale


def fmt_time(us):
    if us >= 1e6:
        return "%.2f s" % (us / 1e6)
    if us >= 1e3:
        return "%.1f ms" % (us / 1e3)
    return "%.1f us" % us


def main():
    results = load(sys.argv[1] if len(sys.argv) > 1 else ".")
    rows = []
    used = set()

    def get(name):
        bench = results.get(name)
        if bench is not None:
            used.add(name)
        return bench

    def row(figure, value, reference, ratio, verdict):
        rows.append((figure, value, reference, ratio, verdict))

    def target(ok):
        return "ok" if ok else "MISSED"

    causes = ((1, "save"), (2, "world rebuild"), (4, "scene switch"))
    for run, label in (("versus_rabbit", "versus rabbit"), ("versus_wolf", "versus wolf"),
                       ("endless_rabbit", "endless rabbit 20 min"), ("endless_wolf", "endless wolf 20 min"),
                       ("stage45_rabbit", "stage 45 rabbit")):
        b = get("BM_Frames/%s" % run)
        if not b:
            continue
        # Per-frame minima over repeated runs of the same seed.
        p50, step = b["p50_us"], b["step_p50_us"]
        ratio = p50 / step if step > 0 else float("inf")
        row("frame p50, %s (%d frames)" % (label, b["frames"]), fmt_time(p50),
            "2x its Box2D step %s" % fmt_time(step), "%.2fx" % ratio, target(ratio <= 2.0))
        row("frame p99, %s" % label, fmt_time(b["p99_us"]), "-", "-", "-")
        row("frame p99.9, %s" % label, fmt_time(b["p999_us"]), "100 us", "%.2f" % (b["p999_us"] / 100.0),
            target(b["p999_us"] <= 100.0))
        named = [name for bit, name in causes if int(b["max_cause"]) & bit] or ["nothing named"]
        row("heaviest frame, %s (%s)" % (label, ", ".join(named)), fmt_time(b["max_us"]), "1 ms",
            "%.2f" % (b["max_us"] / 1000.0), target(b["max_us"] <= 1000.0))
        top = "%d frames >= p99.9: %d save, %d rebuild, %d switch, %d other" % (
            b["top_frames"], b["top_saves"], b["top_rebuilds"], b["top_switches"], b["top_other"])
        row("heaviest frame of any one run, %s" % label, fmt_time(b["max_raw_us"]), top, "-", "-")
    for key, label, limit in (("versus_rabbit", "whole versus run (180 s)", 1e6),
                              ("stage45_rabbit", "whole stage 45 run", None)):
        b = get("BM_WholeRun/%s" % key)
        if b:
            wall = micros(b)
            factor = b["game_s"] * 1e6 / wall if wall > 0 else float("inf")
            ok = factor >= 180.0 and (limit is None or wall < limit)
            row(label + ", wall time", fmt_time(wall), "%.0f s of game time (at least 180x)" % b["game_s"],
                "%.0fx real time" % factor, target(ok))
    b = results.get("BM_WholeRun/versus_rabbit")
    if b:
        if "cpu_ms" in b:
            row("whole versus run (180 s), CPU time", "%.1f ms" % b["cpu_ms"], "50 ms", "%.2f" % (b["cpu_ms"] / 50.0),
                target(b["cpu_ms"] <= 50.0))
        row("peak memory of the versus run", "%.1f MiB" % b["peak_MiB"], "32 MiB", "%.2f" % (b["peak_MiB"] / 32.0),
            target(b["peak_MiB"] <= 32.0))
    for name, label, limit in (("BM_SdlGameScreen", "SDL offscreen frame, logo screen", 2.0),
                               ("BM_SdlRunScreen/versus_60s", "SDL offscreen frame, versus run at 60 s", 1.5),
                               ("BM_SdlRunScreen/stage1_20s", "SDL offscreen frame, stage run at 20 s", 1.5),
                               ("BM_SdlSyntheticSprites", "SDL offscreen frame, synthetic sprite scene", None)):
        b = get(name)
        if not b:
            continue
        # The fastest frame: the noise floor on a shared machine.
        fastest = b.get("min_ms", micros(b) / 1e3)
        if limit is None:
            row(label, "%.2f ms" % fastest, "-", "-", "-")
        else:
            row(label, "%.2f ms" % fastest, "%.1f ms" % limit, "%.2f" % (fastest / limit), target(fastest <= limit))
    without = get("BM_Startup/without_jvm")
    if without:
        row("start-up to the first logo frame, no JVM", "%.1f ms" % without["min_ms"], "100 ms",
            "%.2f" % (without["min_ms"] / 100.0), target(without["min_ms"] < 100.0))
    jvm = get("BM_Startup/with_jvm")
    if jvm:
        base = without["min_ms"] if without else 0.0
        row("start-up to the first logo frame, with the JVM", "%.1f ms" % jvm["min_ms"],
            "no JVM %.1f ms" % base, "%.2fx" % (jvm["min_ms"] / base) if base > 0 else "-", "-")
    b = get("BM_FlushUserData")
    if b:
        us = micros(b)
        row("player-data save on the game thread, full record", fmt_time(us), "1 ms", "%.2f" % (us / 1000.0),
            target(us < 1000.0))
    b = get("BM_FlushUserDataDurable")
    if b:
        # Beyond the hand-over, the writer's wait for the disk: the file and its folder are synced.
        row("player-data save until on disk (writer thread)", fmt_time(micros(b)), "-", "-", "-")
    b = get("BM_SaveMessageQueue")
    if b:
        row("message-queue save, %d statistics" % b.get("messages", 200), fmt_time(micros(b)), "-", "-", "-")
    for side in ("rabbit", "wolf"):
        b = get("BM_EndlessGrowth/endless_%s" % side)
        if not b:
            continue
        for what, unit in (("frame_us", "us"), ("bodies", ""), ("nodes", ""), ("listeners", "")):
            first = b.get(what + "_1", 0.0)
            for minute in (5, 20):
                value = b.get("%s_%d" % (what, minute), 0.0)
                ratio = value / first if first > 0 else float("inf")
                # Frame times are medians of 900 steps on a shared machine: within 1.5x counts as flat.
                limit = 1.5 if what == "frame_us" else 1.25
                shown = fmt_time(value) if unit else "%d" % value
                ref = fmt_time(first) if unit else "%d" % first
                row("endless %s, %s at %d min" % (side, what.replace("_us", ""), minute), shown,
                    "at 1 min %s (flat)" % ref, "%.2f" % ratio, target(ratio <= limit))
    for name, bench in sorted(results.items()):
        if name not in used:
            row(name, fmt_time(micros(bench)), "-", "-", "-")

    headers = ("figure", "value", "reference / target", "ratio", "target")
    widths = [max(len(str(r[i])) for r in rows + [headers]) for i in range(5)]
    line = "  ".join("%-*s" % (widths[i], headers[i]) for i in range(5))
    print(line)
    print("-" * len(line))
    for r in rows:
        print("  ".join("%-*s" % (widths[i], r[i]) for i in range(5)))


if __name__ == "__main__":
    main()
