#!/usr/bin/env python3
"""Compares the wall time and peak memory of programs run in turn, so that the machine's drifts and bursts of
load fall on all of them alike: each round runs every program once (the order reversed every other round),
and the figures are medians, the comparisons medians of each round's ratios to the first program.

Usage: interleave.py [--runs N] [--warmup N] [--cwd DIR] [--tree-runs N] NAME=COMMAND...

Peak memory is the program's own peak resident size as the system reports it when the program ends (what
/usr/bin/time reports). With --tree-runs, the programs are run that many more times while the proportional
memory (PSS) of the program and every process it started is sampled every 20 ms: the peak of that sum counts
helper processes too (a web engine's) without counting shared libraries twice. Lines "KEY NUMBER" that a
program prints on standard output are collected and their medians shown too.
"""

import argparse
import os
import shlex
import statistics
import subprocess
import sys
import threading
import time


def run(command, cwd):
    """One run: wall seconds, peak resident KiB, the numbers it printed."""
    start = time.perf_counter()
    child = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit("interleave.py: %s ended with status %d" % (shlex.join(command), child.returncode))
    printed = {}
    for line in out.decode(errors="replace").splitlines():
        parts = line.split()
        if len(parts) == 2:
            try:
                printed[parts[0]] = float(parts[1])
            except ValueError:
                pass
    return seconds, usage.ru_maxrss, printed


def descendants(root):
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as f:
                    stat = f.read()
                parents[int(entry)] = int(stat[stat.rindex(")") + 2:].split()[1])
            except (OSError, ValueError):
                pass
    family, grown = {root}, True
    while grown:
        grown = False
        for pid, parent in parents.items():
            if parent in family and pid not in family:
                family.add(pid)
                grown = True
    return family


def pss(pid):
    try:
        with open("/proc/%d/smaps_rollup" % pid) as f:
            for line in f:
                if line.startswith("Pss:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def tree_peak(command, cwd):
    """Peak KiB of proportional memory of a program and all its processes, sampled while it runs."""
    child = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    peak = 0
    done = threading.Event()

    def sample():
        nonlocal peak
        while not done.is_set():
            peak = max(peak, sum(pss(pid) for pid in descendants(child.pid)))
            done.wait(0.02)

    sampler = threading.Thread(target=sample)
    sampler.start()
    child.wait()
    done.set()
    sampler.join()
    return peak


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--cwd", default=None)
    parser.add_argument("--tree-runs", type=int, default=0)
    parser.add_argument("programs", nargs="+", metavar="NAME=COMMAND")
    args = parser.parse_args()
    programs = []
    for given in args.programs:
        name, _, command = given.partition("=")
        programs.append((name, shlex.split(command)))

    for _ in range(args.warmup):
        for _, command in programs:
            run(command, args.cwd)
    results = {name: [] for name, _ in programs}
    for round_ in range(args.runs):
        order = programs if round_ % 2 == 0 else programs[::-1]
        for name, command in order:
            results[name].append(run(command, args.cwd))
    trees = {name: [] for name, _ in programs}
    for round_ in range(args.tree_runs):
        order = programs if round_ % 2 == 0 else programs[::-1]
        for name, command in order:
            trees[name].append(tree_peak(command, args.cwd))

    width = max(len(name) for name, _ in programs)
    base = results[programs[0][0]]
    for name, _ in programs:
        runs = results[name]
        line = "   %-*s %7.3f s  %8d KiB peak" % (width, name, statistics.median(r[0] for r in runs),
                                                   statistics.median(r[1] for r in runs))
        if runs is not base:
            time_ratio = statistics.median(r[0] / b[0] for r, b in zip(runs, base))
            memory_ratio = statistics.median(r[1] / b[1] for r, b in zip(runs, base))
            line += "  (%.2fx time, %.2fx memory)" % (time_ratio, memory_ratio)
        if trees[name]:
            line += "  %8d KiB PSS with its processes" % statistics.median(trees[name])
        print(line)
        for key in sorted({k for r in runs for k in r[2]}):
            values = [r[2][key] for r in runs if key in r[2]]
            print("   %-*s %s: %.0f (median of %d)" % (width, "", key, statistics.median(values), len(values)))
    print("   (medians of %d interleaved runs each, %d warm-up)" % (args.runs, args.warmup))


if __name__ == "__main__":
    main()
