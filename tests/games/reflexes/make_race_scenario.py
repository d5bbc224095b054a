#!/usr/bin/env python3
"""Writes the reflex race scenario: player 1 plays seed 1's plan to the end.

The plan is drawn at random when the scene starts, so the script's taps and
swipes follow the plan this tool reads from the app (`print state`).

  make_race_scenario.py APP OUT.scn

Run it again whenever the random draws before or during a race change.
"""
import subprocess
import sys
import tempfile

WAVES = [1] * 5 + [3] * 5 + [1] * 5 + [5] * 5
V = [0, 180, 360, -180, -360]
HEAD = [
    "# A reflex race won by player 1: taps and swipes through every wave, a wrong",
    "# answer's shake, then the final button's ten taps.",
    "# Written by tests/games/reflexes/make_race_scenario.py for seed 1's plan.",
    "scene Reflexes",
    "frames 30",
    "tap bt2",
    "seconds 2.1",
    "expect Count0 text \"ready\"",
    "expect Count1 text \"ready\"",
]


def plan(app):
    with tempfile.NamedTemporaryFile("w", suffix=".scn", delete=False) as f:
        f.write("\n".join(HEAD + ["print state"]) + "\n")
    with tempfile.TemporaryDirectory() as prefs:
        out = subprocess.run([app, "--headless", "--seed", "1", "--prefs", prefs + "/p.json", "--script", f.name],
                             capture_output=True, text=True).stdout
    values = {}
    for line in out.splitlines():
        for key in ("GameCon.num", "GameCon.cnt"):
            if line.startswith(key + " = "):
                values[key] = [int(v) for v in line.split(" = ")[1].strip("[]").split(",")]
    return values["GameCon.num"], values["GameCon.cnt"]


def position(cell, board1=False):
    x, y = V[cell // 5], V[cell % 5]
    return (-x, -y) if board1 else (x, y)


def fmt(p):
    return f"{p[0]:g} {p[1]:g}"


def answer(button, kind):
    name = f"Canvas0/Button{button}"
    if kind == 0:
        return [f"drag {name} -60 0 3"]
    if kind == 1:
        return [f"drag {name} 60 0 3"]
    return [f"tap {name}"]


def main():
    app, path = sys.argv[1:3]
    num, cnt = plan(app)
    lines = HEAD + [
        f"expect Canvas0/Button0 position {fmt(position(cnt[0]))}",
        f"expect Canvas1/Button0 position {fmt(position(cnt[0], True))}",
        "# The cover keeps the boards until \"Start\".",
        "until ca inactive 6",
        "expect Count0 text \"Start\"",
    ]
    assert num[0] >= 2, "the first target should be a tap target for player 2's tap"
    lines += ["# Player 2 taps their own first target with a second pointer.",
              "down Canvas1/Button0 1", "up Canvas1/Button0 1"]
    wrong_done = False
    entry = 0
    for wave, size in enumerate(WAVES):
        lines.append(f"# wave {wave + 1}")
        for b in range(size):
            kind = num[entry + b]
            lines.append(f"expect Canvas0/Button{b} position {fmt(position(cnt[entry + b]))}")
            if kind in (0, 1) and not wrong_done:
                wrong_done = True
                lines += ["# A plain tap and a swipe the wrong way on an arrow: each shakes the",
                          "# button for 16 frames and leaves it on the cell, armed again.",
                          f"tap Canvas0/Button{b}", "frames 18",
                          f"expect Canvas0/Button{b} position {fmt(position(cnt[entry + b]))}",
                          f"drag Canvas0/Button{b} {60 if kind == 0 else -60} 0 3", "frames 18",
                          f"expect Canvas0/Button{b} position {fmt(position(cnt[entry + b]))}"]
            lines += answer(b, kind)
        entry += size
        lines.append("frames 45")
    lines += ["# The final button takes ten taps; taps during its pulse are ignored.",
              "expect Canvas0/Final/Text text \"10\""]
    for tap in range(1, 11):
        lines += ["tap Canvas0/Final", "frames 6"]
        if tap == 9:
            lines.append("expect Canvas0/Final/Text text \"1\"")
    lines += ["frames 30",
              "expect Result0/Text text \"WIN\"",
              "expect Result1/Text text \"LOSE\"",
              "expect Canvas0/Button0 inactive",
              "expect Canvas1/Final inactive",
              "# A new race 4 s later.",
              "until Result0 inactive 6",
              "expect scene Reflexes",
              "expect Canvas0/Final/Text inactive"]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
