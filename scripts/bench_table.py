#!/usr/bin/env python3
"""Prints the figures of one or more Google Benchmark JSON reports as one Markdown table.

Each benchmark stands beside its baseline (the benchmark of the same name with "/Baseline"),
with their ratio; a goal given by the benchmark (counter goal_ratio or goal_ms) is checked.
With repetitions the median is taken. The reports (tarvio-bench and tarvio-gui-bench) follow
one another in the order given.
"""
import json
import sys

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def run_name(entry):
    return entry.get("run_name", entry["name"]).removesuffix("/real_time")


def figures(reports):
    """Milliseconds and counters per benchmark: the medians, else the only run."""
    medians, singles = {}, {}
    entries = (
        dict(entry, report_index=index)
        for index, report in enumerate(reports)
        for entry in report["benchmarks"]
    )
    for entry in entries:
        if entry.get("error_occurred"):
            singles[run_name(entry)] = {"report_index": entry["report_index"], "failed": True}
            continue
        kind = entry.get("run_type")
        if kind == "aggregate" and entry.get("aggregate_name") != "median":
            continue
        target = medians if kind == "aggregate" else singles
        target.setdefault(run_name(entry), entry)
    singles.update(medians)
    # Report by report, in the order the benchmarks were registered, whatever order they ran in.
    order = lambda item: (
        item[1]["report_index"],
        item[1].get("family_index", 0),
        item[1].get("per_family_instance_index", 0),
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
        if entry.get("failed"):
            yield [name, "failed", "", "", "", "", ""]
            continue
        ms = milliseconds(entry)
        baseline = found.get(name + "/Baseline")
        base_ms = milliseconds(baseline) if baseline and not baseline.get("failed") else None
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
    reports = []
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as file:
            reports.append(json.load(file))
    context = reports[0]["context"]
    loads = "; ".join(str(report["context"].get("load_avg", [])) for report in reports)
    print(f"{context['date']}, {context['num_cpus']} cores, load {loads}")
    print()
    table = [["benchmark", "file", "time", "baseline", "ratio", "goal", "met"]]
    table += rows(figures(reports))
    widths = [max(len(row[i]) for row in table) for i in range(len(table[0]))]
    for index, row in enumerate(table):
        print("| " + " | ".join(cell.ljust(width) for cell, width in zip(row, widths)) + " |")
        if index == 0:
            print("|" + "|".join("-" * (width + 2) for width in widths) + "|")


if __name__ == "__main__":
    main()
