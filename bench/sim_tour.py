#!/usr/bin/env python3
"""The simulator over a whole tour with its screenshots: how many times faster than real time it
plays the book (the tour's last traced time over the run's wall-clock time) and its peak memory.

Compares against the goals: at least 1000 times real time; peak memory under 50 MiB. Prints each
figure with its ratio to its goal (speed: figure / goal, >= 1 meets it; memory: figure / goal,
< 1 meets it); the median of the runs. Several simulators can be set side by side (e.g. an older
build), each as NAME=COMMAND; runs go in turn, so a load on the machine falls on all alike.

Usage: bench/sim_tour.py [--tour FILE] [--runs N] [--program NAME=COMMAND ...]
Default program: build/tools/sim/nolu-sim with the build's asset pack.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

GOALS = {"speed": 1000.0, "rss": 50.0}


def run(command, tour, work):
    """One run in its own folder (the screenshots go there): wall seconds, traced seconds, MiB."""
    trace = os.path.join(work, "trace.jsonl")
    rss_file = os.path.join(work, "rss")
    argv = ["/usr/bin/time", "-f", "%M", "-o", rss_file] + command + [
        "--script", tour, "--trace", trace]
    start = time.monotonic()
    done = subprocess.run(argv, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          text=True)
    wall = time.monotonic() - start
    if done.returncode != 0:
        sys.exit("%s exited with %d:\n%s" % (" ".join(argv), done.returncode, done.stderr[-2000:]))
    traced = 0.0
    with open(trace) as f:
        for line in f:
            traced = max(traced, json.loads(line).get("t", 0.0))
    return wall, traced, int(open(rss_file).read().split()[-1]) / 1024


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--tour", default=os.path.join(root, "tools/sim/tours/read-to-me.sim"))
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--program", action="append", default=[])
    args = ap.parse_args()
    build = os.path.join(root, "build")
    programs = [p.split("=", 1) for p in args.program] or [
        ["ours", "%s/tools/sim/nolu-sim --assets %s/assets" % (build, build)]]
    results = {}
    for i in range(args.runs):
        for name, command in programs:
            with tempfile.TemporaryDirectory(prefix="nolu-sim-tour-") as work:
                wall, traced, rss = run(command.split(), os.path.abspath(args.tour), work)
            results.setdefault(name, []).append((traced / wall, wall, rss))
            print("run %d %s: %.2f s for %.1f s of the book, %.1f MiB" %
                  (i + 1, name, wall, traced, rss), file=sys.stderr)
    print("simulator tour: %s, median of %d runs" % (os.path.basename(args.tour), args.runs))
    print("%-10s | %10s %6s | %8s | %9s %6s" %
          ("program", "x realtime", "ratio", "wall s", "peak MiB", "ratio"))
    for name, runs in results.items():
        speed = statistics.median(r[0] for r in runs)
        wall = statistics.median(r[1] for r in runs)
        rss = statistics.median(r[2] for r in runs)
        print("%-10s | %10.0f %6.2f | %8.2f | %9.1f %6.2f" %
              (name, speed, speed / GOALS["speed"], wall, rss, rss / GOALS["rss"]))


if __name__ == "__main__":
    main()
