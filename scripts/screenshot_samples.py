#!/usr/bin/env python3
"""Writes the sample files the user guide's screenshots show into a folder: a balancing project
of a school, a night's record at one of its risers, a round of quick records, and a settings
file with pressures in kPa and flows in l/h. Documents are written as the program writes them:
UTF-16 little-endian after a byte-order mark, LF line ends, TABs of indentation, reals with six
decimals.

usage: screenshot_samples.py FOLDER CONFIG_FOLDER
"""
import math
import sys
from pathlib import Path

HEADER = '<?xml version = "1.0" encoding = "UNICODE" standalone = "yes"?>'

# The flow Kv of the valves at the presettings the samples use (tarvio-cli valve MAKER FILE
# --presetting P), so that each pressure is the one its flow was measured at.
FLOW_KV = {("BV-S DN15.xml", 3.0): 0.6163, ("BV-S DN15.xml", 4.0): 0.9064,
           ("BV-S DN15.xml", 5.1): 1.2789, ("BV-S DN20.xml", 3.2): 1.3941,
           ("BV-S DN20.xml", 3.4): 1.5107, ("BV-S DN20.xml", 3.5): 1.5706,
           ("BV-S DN25.xml", 3.6): 2.6983, ("CMV DN20.xml", 5.2): 5.6000}


def pressure_of(valve, presetting, flow):
    """The differential pressure in Pa across the valve at which it lets the flow (l/h) pass."""
    return round((flow / (FLOW_KV[(valve, presetting)] * 1000)) ** 2 * 100000, -1)


# name, state, maker, valve file, requested, disposal pressure, initial presetting, initial flow,
# presetting, flow, date (pressures in Pa, flows in l/h; -1000 not set, a flow of 0 not
# measured)
BRANCHES = [
    ("Riser A north", 2, "Brennvik", "BV-S DN20.xml", 420, 32000, 4.0, 515, 3.2, 428, "10.11.2026"),
    ("Riser B south", 3, "Brennvik", "BV-S DN20.xml", 380, 30000, 4.0, 498, 3.5, 455, "10.11.2026"),
    ("Gym", 2, "Brennvik", "BV-S DN25.xml", 900, 28000, 4.0, 1040, 3.6, 872, "10.11.2026"),
    ("Kitchen air heater", 2, "Calidor", "CMV DN20.xml", 1500, 35000, 6.0, 1710, 5.2, 1488,
     "11.11.2026"),
    ("Classrooms east", 1, "Brennvik", "BV-S DN15.xml", 210, 26000, 4.0, 262, -1000, 0,
     "11.11.2026"),
    ("Staff room", 0, "Velmora", "Regulo DN15.xml", 150, 0, -1000, 0, -1000, 0, ""),
]


def real(value):
    return f"{value:.6f}"


def element(name, value, depth):
    return "\t" * depth + f"<{name}>{value}</{name}>"


def write_document(path, lines):
    path.write_bytes(b"\xff\xfe" + ("\n".join(lines) + "\n").encode("utf-16-le"))


def branch(name, date, maker, valve, requested, disposal, pressure, init_presetting, init_flow,
           presetting, flow, state):
    fields = [("Name", name), ("Date", date), ("Manufacturer", maker), ("Valve", valve),
              ("Request_Flow", real(requested)), ("Close_Pressure", real(disposal)),
              ("Pressure", real(pressure)), ("Init_Presetting", real(init_presetting)),
              ("Init_Flow", real(init_flow)), ("Presetting", real(presetting)),
              ("Flow", real(flow)), ("State", state)]
    return ["\t\t<Branch>"] + [element(k, v, 3) for k, v in fields] + ["\t\t</Branch>"]


def project(path):
    lines = [HEADER, "<Project>"]
    lines += [element(k, v, 1) for k, v in [
        ("Device", "Tarvio"), ("Version", "15.2.0"), ("Name", "Riverside School"), ("State", 3),
        ("Branch_Count", len(BRANCHES)), ("Input_Pressure", real(45000)), ("Use_Main_Valve", 0)]]
    lines.append("\t<Branches>")
    lines += branch("Common", "10.11.2026", "Brennvik", "BV-S DN40.xml", 0, 0, 0, -1000, 0, -1000,
                    0, 0)
    for (name, state, maker, valve, requested, disposal, init_presetting, init_flow, presetting,
         flow, date) in BRANCHES:
        # The pressure of the last measurement: at the presetting, else at the initial one.
        measured = (presetting, flow) if flow > 0 else (init_presetting, init_flow)
        pressure = pressure_of(valve, *measured) if measured[1] > 0 else 0
        lines += branch(name, date, maker, valve, requested, disposal, pressure, init_presetting,
                        init_flow, presetting, flow, state)
    lines += ["\t</Branches>", "</Project>"]
    write_document(path, lines)


def record(path):
    """A night at Riser B south: the pump's night set-back at 22:00 lowers the pressure across
    the valve, the flow follows it and the water cools."""
    kv = FLOW_KV[("BV-S DN20.xml", 3.5)]
    samples = []
    for i in range(240):
        minutes = 21 * 60 + i
        date = "14.11.2026" if minutes < 24 * 60 else "15.11.2026"
        time = f"{minutes // 60 % 24}:{minutes % 60:02d}:00"
        night = 1 / (1 + math.exp(-(minutes - 22 * 60) / 6))
        pressure = 8400 - 3100 * night + 160 * math.sin(i / 5.0) + 60 * math.sin(i * 1.7)
        temperature = 61.5 - 9.0 * night - 0.01 * i + 0.15 * math.sin(i / 3.0)
        flow = kv * math.sqrt(pressure / 100000) * 1000
        samples.append((date, time, f"{pressure:.1f}", f"{flow:.1f}",
                        f"{temperature:.1f}"))
    lines = [HEADER, "<Record>"]
    lines += [element(k, v, 1) for k, v in [
        ("Device", "Tarvio"), ("Version", "15.2.0"), ("Place", "Riser B south"),
        ("Description", "Night set-back of the pump"), ("Date", "14.11.2026"),
        ("Count", len(samples)), ("Manufacturer", "Brennvik"), ("Valve", "BV-S DN20.xml"),
        ("Presetting", real(3.5)), ("IsDirectKv", 0), ("DirectKv", real(0)), ("Options", 7),
        ("SensorSN", "DP-20931")]]
    lines.append("\t<Records>")
    for date, time, pressure, flow, temperature in samples:
        lines.append("\t\t<Measure>")
        lines += [element(k, v, 3) for k, v in [("Date", date), ("Time", time),
                                                 ("Pressure", pressure), ("Flow", flow),
                                                 ("Temperature", temperature)]]
        lines.append("\t\t</Measure>")
    lines += ["\t</Records>", "</Record>"]
    write_document(path, lines)


def quick_records(path):
    readings = [
        ("Riser A north", 428, 420, "BV-S DN20.xml", 3.2, "09:12:40"),
        ("Riser B south", 455, 380, "BV-S DN20.xml", 3.5, "09:20:05"),
        ("Gym", 872, 900, "BV-S DN25.xml", 3.6, "09:31:52"),
        ("Kitchen air heater", 1488, 1500, "CMV DN20.xml", 5.2, "09:44:18"),
        ("Classrooms east", 236, 210, "BV-S DN15.xml", 4.0, "09:58:31"),
        ("Library", 318, 330, "BV-S DN15.xml", 5.1, "10:06:09"),
        ("Music rooms", 187, 220, "BV-S DN15.xml", 3.0, "10:14:47"),
        ("Changing rooms", 402, 400, "BV-S DN20.xml", 3.4, "10:23:26"),
    ]
    lines = [HEADER, "<QuickRecords>"]
    for description, flow, requested, valve, presetting, time in readings:
        pressure = pressure_of(valve, presetting, flow)
        maker = "Calidor" if valve.startswith("CMV") else "Brennvik"
        lines.append("\t<QuickRecord>")
        lines += [element(k, v, 2) for k, v in [
            ("Device", "Tarvio"), ("Version", "15.2.0"), ("Description", description),
            ("Pressure", real(pressure)), ("Flow", real(flow)), ("Requested_Flow", real(requested)),
            ("Manufacturer", maker), ("Valve_File", valve), ("Init_Presetting", real(4.0)),
            ("Presetting", real(presetting)), ("Date", "12.11.2026"), ("Time", time)]]
        lines.append("\t</QuickRecord>")
    lines.append("</QuickRecords>")
    write_document(path, lines)


def settings(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("[Units]\nFlow=5\nPressure=2\n[Options]\nLanguage=0\n"
                    "[Balancing]\nFirm=Northside Heating Ltd\nTechnician=J. Hale\n",
                    encoding="utf-8")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, config = Path(sys.argv[1]), Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    project(folder / "school.proj")
    record(folder / "night.reco")
    quick_records(folder / "round.qrec")
    settings(config / "Tarvio User Software" / "QorbelTarvio.ini")


if __name__ == "__main__":
    main()
