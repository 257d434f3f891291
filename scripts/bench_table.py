#!/usr/bin/env python3
"""Prints the figures of one or more Google Benchmark JSON reports as one Markdown table.

Each benchmark stands beside its baseline (the benchmark of the same name with "/Baseline"),
each as the median of its runs with the lowest and the highest in brackets, and the ratio of
the two medians; a goal given by the benchmark (counter goal_ratio or goal_ms) is checked on the
medians. A benchmark whose runs tell their peak memory (peak_memory_bytes, as the whole-process
start-up does) has a second row, NAME/PeakMemory, its median in MiB beside the baseline's, held
to the same goal ratio. The reports (tarvio-bench, tarvio-gui-bench, the start-up) follow one
another in the order given.
"""
import json
import statistics
import sys
from typing import NamedTuple

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
# From the largest: the least a median has for the unit, the unit's factor from ms, its digits.
TIME_UNITS = ((1, 1, "ms", 2), (1e-3, 1e3, "µs", 1), (0, 1e6, "ns", 0))
MIB = 1024 * 1024


class Spread(NamedTuple):
    low: float
    median: float
    high: float
    runs: int


def spread(values):
    return Spread(min(values), statistics.median(values), max(values), len(values))


def run_name(entry):
    return entry.get("run_name", entry["name"]).removesuffix("/real_time")


def runs_by_benchmark(reports):
    """The runs of each benchmark, the repetitions' aggregates left out."""
    found = {}
    for index, report in enumerate(reports):
        for entry in report["benchmarks"]:
            if entry.get("run_type") != "aggregate":
                found.setdefault(run_name(entry), []).append(dict(entry, report_index=index))
    # Report by report, in the order the benchmarks were registered, whatever order they ran in.
    order = lambda item: (
        item[1][0]["report_index"],
        item[1][0].get("family_index", 0),
        item[1][0].get("per_family_instance_index", 0),
    )
    return dict(sorted(found.items(), key=order))


def failed(runs):
    return any(run.get("error_occurred") for run in runs)


def milliseconds(runs):
    return spread([run["real_time"] * TO_MS[run["time_unit"]] for run in runs])


def peak_mebibytes(runs):
    return spread([run["peak_memory_bytes"] / MIB for run in runs])


def with_range(figure, scaled, unit):
    """The median, and with more than one run the lowest and highest, in the median's unit."""
    median = f"{scaled(figure.median)} {unit}"
    if figure.runs == 1:
        return median
    return f"{median} ({scaled(figure.low)}–{scaled(figure.high)})"


def shown_time(figure):
    _, factor, unit, digits = next(u for u in TIME_UNITS if figure.median >= u[0])
    return with_range(figure, lambda ms: f"{ms * factor:.{digits}f}", unit)


def shown_memory(figure):
    return with_range(figure, lambda mib: f"{mib:.1f}", "MiB")


def size(entry):
    count = entry.get("bytes")
    return f"{count / 1024:.0f} KiB" if count else ""


def row(name, file, figure, base, shown, goal_ratio=None, goal_ms=None):
    """One line of the table: the figure beside its baseline, their ratio and the goal."""
    ratio = figure.median / base.median if base and base.median else None
    goal, met = "", ""
    if goal_ratio is not None and ratio is not None:
        goal = f"≤ {goal_ratio:g}×"
        met = "yes" if ratio <= goal_ratio else "NO"
    elif goal_ms is not None:
        goal = f"≤ {goal_ms:g} ms"
        met = "yes" if figure.median <= goal_ms else "NO"
    return [
        name,
        file,
        shown(figure),
        shown(base) if base else "",
        f"{ratio:.2f}×" if ratio is not None else "",
        goal,
        met,
    ]


def rows(found):
    for name, runs in found.items():
        if name.endswith("/Baseline"):
            continue
        if failed(runs):
            yield [name, "failed", "", "", "", "", ""]
            continue
        entry = runs[0]
        baseline = found.get(name + "/Baseline")
        usable = baseline if baseline and not failed(baseline) else None
        yield row(
            name,
            size(entry),
            milliseconds(runs),
            milliseconds(usable) if usable else None,
            shown_time,
            entry.get("goal_ratio"),
            entry.get("goal_ms"),
        )
        if "peak_memory_bytes" in entry:
            yield row(
                name + "/PeakMemory",
                "",
                peak_mebibytes(runs),
                peak_mebibytes(usable) if usable and "peak_memory_bytes" in usable[0] else None,
                shown_memory,
                entry.get("goal_ratio"),
            )


def main():
    reports = []
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as file:
            reports.append(json.load(file))
    contexts = [report["context"] for report in reports if "context" in report]
    loads = "; ".join(str(context.get("load_avg", [])) for context in contexts)
    print(f"{contexts[0]['date']}, {contexts[0]['num_cpus']} cores, load {loads}")
    print()
    table = [["benchmark", "file", "median (min–max)", "baseline", "ratio", "goal", "met"]]
    table += rows(runs_by_benchmark(reports))
    widths = [max(len(line[i]) for line in table) for i in range(len(table[0]))]
    for index, line in enumerate(table):
        print("| " + " | ".join(cell.ljust(width) for cell, width in zip(line, widths)) + " |")
        if index == 0:
            print("|" + "|".join("-" * (width + 2) for width in widths) + "|")


if __name__ == "__main__":
    main()
