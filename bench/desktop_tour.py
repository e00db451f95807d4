#!/usr/bin/env python3
"""The desktop program over a whole tour, in a virtual X display, on the software renderer and on
the default one (GL under Xvfb): the share of frames whose work took longer than the frame budget
(1/60 s), the longest frame around each scene switch, the frames not shown, and the peak memory.

Compares against the budget and the goals: frames over budget < 1 %; the longest frame at a
switch <= 16.7 ms on GL and <= 33 ms on software; peak memory <= 150 MiB. Prints each figure
with its ratio to its goal (ratio <= 1 meets it); the median of the runs.

Several programs can be set side by side in one run (e.g. an older build), each as NAME=COMMAND
(the command is split on spaces; the frame log and the script are added to it). Runs go in turn:
program by program, renderer by renderer, repeated, so a load on the machine falls on all alike.

Usage: bench/desktop_tour.py [--tour FILE] [--runs N] [--renderers software,default]
                             [--program NAME=COMMAND ...] [--keep DIR]
Default program: build/platform/desktop/nolu. A tour is a nolu-sim script; its screenshot lines
are left out (they would count as slow frames) and it ends with quit.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

BUDGET_MS = 1000 / 60
SWITCH_WINDOW_S = 1.2  # a switch's frames: the first with the new scene, and its transition
GOALS = {"over": 1.0, "switch": {"software": 33.3, "default": BUDGET_MS}, "rss": 150.0}


def tour_script(path, out_dir):
    lines = [l for l in open(path) if not l.strip().startswith("screenshot")]
    script = os.path.join(out_dir, "tour.sim")
    with open(script, "w") as f:
        f.writelines(lines)
        f.write("\nquit\n")
    return script


def peak_rss_mib(command, renderer, script, log, data):
    """Runs the tour under /usr/bin/time to read the program's own peak resident memory."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_RENDER_DRIVER", None)
    if renderer == "software":
        env["SDL_RENDER_DRIVER"] = "software"
    rss_file = log + ".rss"
    argv = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "/usr/bin/time", "-f", "%M",
            "-o", rss_file] + command + ["--data", data, "--window", "1024x768", "--script",
                                         script, "--frame-log", log]
    done = subprocess.run(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          text=True)
    if done.returncode != 0:
        sys.exit("%s exited with %d:\n%s" % (" ".join(argv), done.returncode, done.stderr[-2000:]))
    return int(open(rss_file).read().split()[-1]) / 1024


def analyse(log):
    frames = [json.loads(l) for l in open(log)]
    over = sum(1 for f in frames if f["work_ms"] > BUDGET_MS)
    dropped = sum(f["dropped"] for f in frames)
    switches = []
    for i in range(1, len(frames)):
        if frames[i]["scene"] != frames[i - 1]["scene"]:
            start = frames[i]["t"]
            window = [f["work_ms"] for f in frames[i:] if f["t"] - start <= SWITCH_WINDOW_S]
            switches.append((frames[i]["scene"], start, max(window)))
    return {"frames": len(frames), "over": 100.0 * over / max(1, len(frames)),
            "dropped": 100.0 * dropped / max(1, dropped + len(frames)), "switches": switches}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--tour", default=os.path.join(root, "tools/sim/tours/read-to-me.sim"))
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--renderers", default="software,default")
    ap.add_argument("--program", action="append", default=[])
    ap.add_argument("--keep", help="keep the frame logs in this folder")
    args = ap.parse_args()
    programs = [p.split("=", 1) for p in args.program] or [
        ["ours", os.path.join(root, "build/platform/desktop/nolu")]]
    renderers = args.renderers.split(",")
    out = args.keep or tempfile.mkdtemp(prefix="nolu-tour-")
    os.makedirs(out, exist_ok=True)
    script = tour_script(args.tour, out)
    results = {}
    for run in range(args.runs):
        for name, command in programs:
            for renderer in renderers:
                log = os.path.join(out, "%s-%s-%d.jsonl" % (name, renderer, run))
                data = tempfile.mkdtemp(prefix="nolu-tour-data-")
                rss = peak_rss_mib(command.split(), renderer, script, log, data)
                r = analyse(log)
                r["rss"] = rss
                results.setdefault((name, renderer), []).append(r)
                print("run %d %s %s: %d frames, %.1f %% over budget, %.1f MiB" %
                      (run + 1, name, renderer, r["frames"], r["over"], rss), file=sys.stderr)
    print("desktop tour: %s, median of %d runs; ratio = figure / goal (<= 1 meets it)" %
          (os.path.basename(args.tour), args.runs))
    print("%-10s %-9s | %8s %6s | %9s %6s | %8s | %9s %6s" %
          ("program", "renderer", "over %", "ratio", "switch ms", "ratio", "dropped%",
           "peak MiB", "ratio"))
    for (name, renderer), runs in results.items():
        over = statistics.median(r["over"] for r in runs)
        longest = statistics.median(max(s[2] for s in r["switches"]) for r in runs)
        dropped = statistics.median(r["dropped"] for r in runs)
        rss = statistics.median(r["rss"] for r in runs)
        goal = GOALS["switch"].get(renderer, BUDGET_MS)
        print("%-10s %-9s | %8.2f %6.2f | %9.1f %6.2f | %8.2f | %9.1f %6.2f" %
              (name, renderer, over, over / GOALS["over"], longest, longest / goal, dropped,
               rss, rss / GOALS["rss"]))
    print("\nlongest frame (ms) at each scene switch, median of the runs:")
    for (name, renderer), runs in results.items():
        counts = {len(r["switches"]) for r in runs}
        if len(counts) != 1:
            print("%s %s: the runs saw different switches" % (name, renderer))
            continue
        cells = []
        for i, (scene, t, _) in enumerate(runs[0]["switches"]):
            cells.append("%s %.0f" % (scene.replace("Scene", ""),
                                      statistics.median(r["switches"][i][2] for r in runs)))
        print("%s %s: %s" % (name, renderer, ", ".join(cells)))


if __name__ == "__main__":
    main()
