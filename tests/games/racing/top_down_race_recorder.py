#!/usr/bin/env python3
"""Writes the top-down race's scenario: both players round the track once.

Two players hold their sticks from the countdown on and point them along the
road, turning at each corner of the track. Where a car reaches a corner
depends on the cars' tuning, the track and the sand, so this tool runs the
app on the script written so far, finds the frame where the next car reaches
its next turning point, appends the turn there (with the cars' positions as
expectations) and repeats until both cars are back at the start line.

  top_down_race_recorder.py APP OUT.scn

Run it again after a change of the cars' tuning or of the track.
"""
import os
import re
import subprocess
import sys
import tempfile

HEAD = """\
# Two players race the top-down track once round, launched from the main
# menu's scene button. Both hold their sticks during the countdown: the cars
# face the way the sticks point but stand still until "Go". From "Go" both
# sticks point the same way down the start straight; car1 runs through the
# sand by the infield and car2 beside it, so car2 draws ahead there and only
# there (the gaps are in the comments). Then each player turns at each
# corner, and both cars are back at the start line. The pause's "HOME" leads
# back to the main menu.
# Written by tests/games/racing/top_down_race_recorder.py; rerun it after a
# change of the cars' tuning or of the track.
frames 1
tap LangWindow/Close
seconds 3
drag ScrollArea 0 300 6
seconds 1
tap ButtonTopDownRace
frames 2
expect scene topDownRace
frames 95
expect Canvas1/countText text "3"
expect Canvas2/countText text "3"
down handl 1
down Canvas2/handl 2
move 1 0 200
move 2 0 -200
frames 20
expect car1 position -1.3 -1.63
expect car2 position -1.3 -2.07
move 1 200 -200
move 2 -200 200
frames 70
expect Canvas1/countText text "2"
frames 91
expect Canvas2/countText text "1"
expect state race_sin.raceStart false
expect car1 position -1.3 -1.63
expect car2 position -1.3 -2.07
frames 91
expect Canvas1/countText text "Go"
expect state race_sin.raceStart true
"""
TAIL = """\
tap PauseButton
frames 30
tap HOME
frames 2
expect scene mainMenu
"""

REACH = 200  # pixels from the stick's centre to the finger
# World directions in turn: along the start straight (+x), up the right
# side, back along the top, down the left side, and to the line. Each car
# turns a little before its lane's middle, as it drifts on for a moment.
# (axis, threshold, direction of travel, the new direction after it)
PLANS = {
    1: [("x", 1.05, 1, None, "car1 reaches the sand"),
        ("x", 2.15, 1, None, "car1 leaves the sand"),
        ("x", 2.56, 1, (0, 1), None), ("y", 1.36, 1, (-1, 0), None),
        ("x", -2.56, -1, (0, -1), None), ("y", -1.36, -1, (1, 0), None),
        ("x", -1.0, 1, "release", None)],
    2: [("x", 2.94, 1, (0, 1), None), ("y", 1.81, 1, (-1, 0), None),
        ("x", -2.94, -1, (0, -1), None), ("y", -1.81, -1, (1, 0), None),
        ("x", -1.0, 1, "release", None)],
}


def finger(player, d):
    # Player 2 sees the track turned round.
    s = -1 if player == 2 else 1
    return (d[0] * REACH * s, d[1] * REACH * s)


def positions(app, script):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "s.scn")
        with open(path, "w") as f:
            f.write(script)
        out = subprocess.run([app, "--headless", "--seed", "1", "--script", path,
                              "--prefs", os.path.join(folder, "p.json")],
                             capture_output=True, text=True).stdout
    found = re.findall(r"^(car[12])\b.*\n\s+active yes, local position (\S+) (\S+)", out, re.M)
    return [(float(x), float(y)) for _, x, y in found]


def main(app, out):
    steps = []
    state = {1: [0, (1, 0)], 2: [0, (1, 0)]}
    horizon = 900
    last_note = None
    probe = "".join("frames 1\nprint car1\nprint car2\n" for _ in range(horizon))
    while any(state[p][0] < len(PLANS[p]) for p in (1, 2)):
        at = positions(app, HEAD + "".join(steps) + probe)
        due = None
        for p in (1, 2):
            if state[p][0] >= len(PLANS[p]):
                continue
            axis, threshold, sign, _, _ = PLANS[p][state[p][0]]
            for k in range(horizon):
                c = at[2 * k + p - 1]
                if ((c[0] if axis == "x" else c[1]) - threshold) * sign >= 0:
                    if due is None or k < due[0]:
                        due = (k, p)
                    break
        if due is None:
            sys.exit("a car never reached its next point")
        k, p = due
        _, _, _, turn, note = PLANS[p][state[p][0]]
        c1, c2 = at[2 * k], at[2 * k + 1]
        block = f"frames {k + 1}\n"
        if turn == "release":
            block += f"# car{p} is back at the line.\n"
        if note:
            block += f"# {note}: car2 is {c2[0] - c1[0]:.2f} ahead in x"
            if last_note:
                block += (f"; since then car1 ran {c1[0] - last_note[0][0]:.2f} in the sand,"
                          f" car2 {c2[0] - last_note[1][0]:.2f} beside it")
            block += ".\n"
            last_note = (c1, c2)
        block += f"expect car1 position {c1[0]:.3f} {c1[1]:.3f}\nexpect car2 position {c2[0]:.3f} {c2[1]:.3f}\n"
        if turn == "release":
            block += f"release {p}\n"
        elif turn:
            old, new = finger(p, state[p][1]), finger(p, turn)
            block += f"move {p} {new[0] - old[0]:g} {new[1] - old[1]:g}\n"
            state[p][1] = turn
        steps.append(block)
        state[p][0] += 1
    with open(out, "w") as f:
        f.write(HEAD + "".join(steps) + TAIL)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
