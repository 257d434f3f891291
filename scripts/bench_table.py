#!/usr/bin/env python3
"""Prints the figures of a tarvio-bench JSON report as one Markdown table.

Each benchmark stands beside its baseline (the benchmark of the same name with "/Baseline"),
with their ratio; a goal given by the benchmark (counter goal_ratio or goal_ms) is checked.
With repetitions the median is taken.
"""
import json
import sys

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def run_name(entry):
    return entry.get("run_name", entry["name"]).removesuffix("/real_time")


def figures(report):
    """Milliseconds and counters per benchmark: the medians, else the only run."""
    medians, singles = {}, {}
    for entry in report["benchmarks"]:
        if entry.get("error_occurred"):
            singles[run_name(entry)] = None
            continue
        kind = entry.get("run_type")
        if kind == "aggregate" and entry.get("aggregate_name") != "median":
            continue
        target = medians if kind == "aggregate" else singles
        target.setdefault(run_name(entry), entry)
    singles.update(medians)
    # In the order the benchmarks were registered, whatever order they ran in.
    order = lambda item: (
        (item[1] or {}).get("family_index", 0),
        (item[1] or {}).get("per_family_instance_index", 0),
    )
    return dict(sorted(singles.items(), key=order))


def milliseconds(entry):
    return entry["real_time"] * TO_MS[entry["time_unit"]]


def shown(ms):
    if ms >= 1:
        return f"{ms:.2f} ms"
    if ms >= 1e-3:
        return f"{ms * 1e3:.1f} µs"
    return f"{ms * 1e6:.0f} ns"


def size(entry):
    count = entry.get("bytes")
    return f"{count / 1024:.0f} KiB" if count else ""


def rows(found):
    for name, entry in found.items():
        if name.endswith("/Baseline"):
            continue
        if entry is None:
            yield [name, "failed", "", "", "", "", ""]
            continue
        ms = milliseconds(entry)
        baseline = found.get(name + "/Baseline")
        base_ms = milliseconds(baseline) if baseline else None
        ratio = ms / base_ms if base_ms else None
        goal, met = "", ""
        if "goal_ratio" in entry and ratio is not None:
            goal = f"≤ {entry['goal_ratio']:g}×"
            met = "yes" if ratio <= entry["goal_ratio"] else "NO"
        elif "goal_ms" in entry:
            goal = f"≤ {entry['goal_ms']:g} ms"
            met = "yes" if ms <= entry["goal_ms"] else "NO"
        yield [
            name,
            size(entry),
            shown(ms),
            shown(base_ms) if base_ms else "",
            f"{ratio:.2f}×" if ratio is not None else "",
            goal,
            met,
        ]


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        report = json.load(file)
    context = report["context"]
    print(f"{context['date']}, {context['num_cpus']} cores, load {context.get('load_avg', [])}")
    print()
    table = [["benchmark", "file", "time", "baseline", "ratio", "goal", "met"]]
    table += rows(figures(report))
    widths = [max(len(row[i]) for row in table) for i in range(len(table[0]))]
    for index, row in enumerate(table):
        print("| " + " | ".join(cell.ljust(width) for cell, width in zip(row, widths)) + " |")
        if index == 0:
            print("|" + "|".join("-" * (width + 2) for width in widths) + "|")


if __name__ == "__main__":
    main()
