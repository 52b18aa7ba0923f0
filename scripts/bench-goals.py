#!/usr/bin/env python3
"""Measures the benchmark pairs of the goals table and holds each to its goal.

Called by `scripts/bench.sh --goals [filter]` once the benchmarks are built. Each program with
a row runs once, pinned to one core, with its rows' cases and references only, repetitions in
random order, and writes Google Benchmark's JSON; a pair's ratio is the median real time of
its case over its reference's. The spread is half the distance between the ratios of the
quartiles (the case's upper over the reference's lower, and the other way), so a miss within
it may be noise. Exit status 1 when a pair without an explanation misses by more than that.
A goal of "-" is none: the ratio is reported only.
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

NANOSECONDS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if fields[0] == "program":
                continue
            if len(fields) < 5:
                sys.exit(f"{path}:{number}: expected program, case, reference, goal, measures[, exception]")
            rows.append({
                "program": fields[0],
                "case": fields[1],
                "reference": fields[2],
                "goal": None if fields[3] == "-" else float(fields[3]),
                "measures": fields[4],
                "exception": fields[5] if len(fields) > 5 else "",
            })
    return rows


def find_programs(build, names):
    """The path of each named program in the build tree, walked once."""
    found = {}
    for directory, _, files in os.walk(build):
        for name in names.intersection(files):
            path = os.path.join(directory, name)
            if name not in found and os.access(path, os.X_OK):
                found[name] = path
    return found


def run_program(path, names, core, repetitions):
    pattern = "^(" + "|".join(re.escape(name) for name in sorted(names)) + ")$"
    with tempfile.NamedTemporaryFile(suffix=".json") as output:
        command = ["taskset", "-c", str(core), path, "--benchmark_filter=" + pattern,
                   f"--benchmark_repetitions={repetitions}", "--benchmark_enable_random_interleaving=true",
                   "--benchmark_out=" + output.name, "--benchmark_out_format=json"]
        # The program's own report and log lines are shown only when it fails.
        finished = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=False)
        if finished.returncode != 0:
            print(f"{os.path.basename(path)} exited with {finished.returncode}:\n{finished.stderr}", file=sys.stderr)
        with open(output.name, encoding="utf-8") as report:
            text = report.read()
    times = {}
    if not text:
        return times
    for entry in json.loads(text).get("benchmarks", []):
        if entry.get("run_type") != "iteration" or entry.get("error_occurred"):
            continue
        scale = NANOSECONDS[entry.get("time_unit", "ns")]
        times.setdefault(entry["run_name"], []).append(entry["real_time"] * scale)
    return times


def quartiles(values):
    if len(values) < 2:
        return values[0], values[0]
    lower, _, upper = statistics.quantiles(values, n=4, method="inclusive")
    return lower, upper


def shown(nanoseconds):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if nanoseconds >= scale:
            return f"{nanoseconds / scale:.3g} {unit}"
    return f"{nanoseconds:.3g} ns"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--table", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--core", required=True)
    parser.add_argument("--repetitions", type=int, default=9)
    parser.add_argument("--filter", default="")
    arguments = parser.parse_args()

    rows = read_table(arguments.table)
    if arguments.filter:
        wanted = re.compile(arguments.filter)
        rows = [row for row in rows if any(wanted.search(row[key]) for key in ("program", "case", "reference"))]
    if not rows:
        sys.exit("no row of the goals table matches")

    programs = {}
    for row in rows:
        programs.setdefault(row["program"], set()).update((row["case"], row["reference"]))
    times = {}
    paths = find_programs(arguments.build, set(programs))
    for program, names in sorted(programs.items()):
        path = paths.get(program)
        if not path:
            sys.exit(f"{program}: not built in {arguments.build}")
        print(f"== {program} (core {arguments.core}, {arguments.repetitions} repetitions)", file=sys.stderr, flush=True)
        times[program] = run_program(path, names, arguments.core, arguments.repetitions)

    counts = {"met": 0, "missed within its spread": 0, "missed": 0, "explained": 0, "reported": 0, "not run": 0}
    failed = False
    for row in rows:
        found = times[row["program"]]
        case, reference = found.get(row["case"]), found.get(row["reference"])
        label = f"{row['program']} {row['case']} / {row['reference']}"
        if not case or not reference:
            counts["not run"] += 1
            failed = True
            print(f"{label}: NOT RUN (a name of the row is not in the program's output)")
            continue
        ratio = statistics.median(case) / statistics.median(reference)
        caseLow, caseHigh = quartiles(case)
        referenceLow, referenceHigh = quartiles(reference)
        spread = (caseHigh / referenceLow - caseLow / referenceHigh) / 2
        if row["goal"] is None:
            verdict = "reported"
        elif ratio <= row["goal"]:
            verdict = "met"
        elif row["exception"]:
            verdict = "explained"
        elif ratio - spread <= row["goal"]:
            verdict = "missed within its spread"
        else:
            verdict = "missed"
            failed = True
        counts[verdict] += 1
        goal = "no goal" if row["goal"] is None else f"goal {row['goal']:g}x"
        print(f"{label}: {ratio:.2f}x ({goal}) {verdict}, spread ±{spread:.2f}"
              f" [{shown(statistics.median(case))} / {shown(statistics.median(reference))}]"
              + (f" — {row['exception']}" if verdict == "explained" else ""))

    load = os.getloadavg()
    print(f"{len(rows)} pairs: " + ", ".join(f"{count} {verdict}" for verdict, count in counts.items() if count)
          + f"; load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
