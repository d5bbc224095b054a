#!/usr/bin/env python3
"""Writes a basket-tennis scenario that "play2" wins by pad drags.

The serves' lateral speeds are drawn at random and the basket sweeps after the
tenth basket, so a script that scores by drags has to know where each ball will
come. This tool runs the app on the script written so far, watches the next
ball served toward "play2" through its shadow, then tries a few pad drags
(slide beside the ball's line, let go as it arrives) and keeps the first that
puts the ball in the basket. It repeats that until the fifteenth basket, then
waits for the result and the reload.

  make_basket_match.py APP OUT.scn              two players; "play1" stays still: 15 - 0
  make_basket_match.py APP OUT.scn --computer   against the computer; "play2" lets a
                                                ball go by unplayed whenever it has
                                                scored two balls in three

Run it again whenever the tuning or the random draws of the scene change.
"""
import os
import re
import subprocess
import sys
import tempfile

APP, OUT = sys.argv[1], sys.argv[2]
COMPUTER = "--computer" in sys.argv[3:]
SERVE_X = 220.0
BASELINE_X = 312.0
MIDDLE_Z = -225.0
REACH = 55.0  # how far from the middle the player may be sent

TWO_PLAYERS = [
    "# Two players through the start menu to the result: \"play2\" (pad",
    "# \"joystick\") slides beside each ball served to it and lets go as it",
    "# arrives; \"play1\" stays still. The basket sweeps from the tenth basket on;",
    "# the fifteenth wins, the result waits for the end of the sweep's pause and",
    "# the scene reloads to its menu.",
    "# Written by tests/games/tennis/make_basket_match.py for seed 1's serves.",
    "scene tenis2",
    "frames 30",
]
VERSUS_COMPUTER = [
    "# Against the computer, through the main menu's one-player switch: the person",
    "# (\"play2\", pad \"joystick\") slides beside a ball served to it and lets go",
    "# as it arrives, or lets it go by unplayed while it has scored two balls in",
    "# three. Scoring two balls in three, the person beats the computer, which",
    "# scores about half of its balls while the basket stands still.",
    "# Written by tests/games/tennis/make_basket_match.py --computer for seed 1's serves.",
    "pref set ADSbool string 0",
    "pref set unlock1 int 1",
    "scene mainMenu",
    "seconds 27",
    "tap Knob",
    "expect state variable.VSCOM true",
    "tap button6",
    "seconds 4",
    "expect scene tenis2",
    "frames 10",
    'expect mode text "1 player mode"',
]
HEADER = (VERSUS_COMPUTER if COMPUTER else TWO_PLAYERS) + [
    "expect button0 active",
    "tap button1",
    "expect state variable.GameStart 99",
    "expect state variable.GamePoint [0,0]",
]
HEADER_FRAMES = 33


def run(lines):
    with tempfile.NamedTemporaryFile("w", suffix=".scn", delete=False) as f:
        f.write("\n".join(lines) + "\n")
        path = f.name
    with tempfile.TemporaryDirectory() as prefs:
        out = subprocess.run([APP, "--headless", "--seed", "1", "--prefs", prefs + "/p.json", "--script", path],
                             capture_output=True, text=True)
    os.unlink(path)
    if out.returncode != 0:
        sys.exit("the script failed:\n" + out.stdout + out.stderr)
    return out.stdout


def positions(text):
    return [tuple(float(v) for v in m.split()) for m in re.findall(r"world position ([-\d.e ]+),", text)]


def points(text):
    m = re.findall(r"variable\.GamePoint = \[(\d+),(\d+)\]", text)
    return tuple(int(v) for v in m[-1]) if m else None


def phase(text):
    return int(re.findall(r"variable\.GameStart = (\d+)", text)[-1])


def calibrate():
    """How far the player slides along z for each frame the pad is held fully over."""
    lines = HEADER + ["seconds 5.5", "down joystick 1", "move 1 60 0 2"]
    for _ in range(150):
        lines += ["frames 1", "print play2"]
    zs = [p[2] for p in positions(run(lines))]
    return [z - MIDDLE_Z for z in zs]


def next_serve(script, frame):
    """The frame of the next serve toward "play2" after `frame`, and where that ball meets the baseline."""
    lines = list(script)
    watched = []
    for f in range(0, 420, 2):
        lines.append("frames 2")
        lines += [f"print shadows{pair}/ballShadow" for pair in range(3)]
        watched.append(frame + f + 2)
    at = positions(run(lines))
    for i in range(1, len(watched) - 12):
        for pair in range(3):
            x0, x1 = at[3 * (i - 1) + pair][0], at[3 * i + pair][0]
            # Placed at the serve point: it was anywhere else the sample before.
            if SERVE_X - 1 <= x1 <= SERVE_X + 4 and not SERVE_X - 1 <= x0 <= SERVE_X + 4:
                xa, _, za = at[3 * (i + 2) + pair]
                xb, _, zb = at[3 * (i + 10) + pair]
                vx, vz = (xb - xa) / 16, (zb - za) / 16
                # Not a return on its way back through the serve point.
                if vx > 0.3:
                    return watched[i] - 1, za + vz * (BASELINE_X - xa) / vx
    return None, None


def main():
    slide = calibrate()
    script = list(HEADER) + ["seconds 5.2", "expect state variable.GameStart 100"]
    frame = HEADER_FRAMES + 312
    player_z = MIDDLE_Z
    scored, swept, sweep_seen = 0, False, 0
    served, missed = 0, 0
    while scored < 15:
        serve, z_meet = next_serve(script, frame)
        if serve is None:
            sys.exit("no serve found after frame %d" % frame)
        served += 1
        # Against the computer the person keeps to two baskets in three balls: a ball
        # goes by unplayed while the baskets are ahead of that.
        if COMPUTER and 3 * scored >= 2 * served:
            script += ["# this one goes by unplayed", f"frames {serve + 100 - frame}"]
            frame = serve + 100
            continue
        found = None
        for offset in (12, -12, 16, -16, 8, -8, 20, -20, 4, -4, 24, -24):
            target = max(MIDDLE_Z - REACH, min(MIDDLE_Z + REACH, z_meet + offset))
            dz = target - player_z
            hold = min(range(len(slide)), key=lambda h: abs(slide[h] - abs(dz)))
            for release_after in (86, 90, 82, 94, 78, 98, 74, 102):
                block = []
                t = frame
                if hold > 0:
                    block += ["down joystick 1", f"move 1 {60 if dz > 0 else -60} 0 2"]
                    t += 3
                    if hold > 2:
                        block.append(f"frames {hold - 2}")
                        t += hold - 2
                    block += [f"move 1 {-60 if dz > 0 else 60} 0 1"]
                    t += 1
                else:
                    block += ["down joystick 1", "move 1 30 0 2", "move 1 -30 0 1"]
                    t += 4
                wait = serve + release_after - t - 1
                if wait < 0:
                    continue
                if wait:
                    block.append(f"frames {wait}")
                block.append("release 1")
                t += wait + 1
                probe = script + block + ["frames 150", "print state", "print play2"]
                text = run(probe)
                if points(text) and points(text)[0] == scored + 1:
                    found = (block, t, positions(text)[-1][2], phase(text))
                    break
            if found:
                break
        if not found:
            missed += 1
            script += ["# this one is let go by", f"frames {serve + 100 - frame}"]
            frame = serve + 100
            continue
        block, frame, player_z, new_phase = found
        scored += 1
        script.append(f"# basket {scored}")
        # The tenth basket has landed by the time the next ball is let go.
        if swept and scored == sweep_seen + 2:
            script.append("expect state variable.GameStart 101")
        script += block
        print(f"basket {scored} at frame {frame}, phase {new_phase}", file=sys.stderr)
        if new_phase == 106:
            sys.exit("the computer won first")
        if new_phase == 101 and not swept:
            swept, sweep_seen = True, scored
    # The result at the end of the sweep's pause, then the reload.
    lines = list(script)
    for _ in range(0, 60 * 14, 10):
        lines += ["frames 10", "print result2Text"]
    texts = re.findall(r'text "([^"]*)"', run(lines))
    shown = next(i for i, t in enumerate(texts) if t == "WIN")
    final = run(list(script) + [f"frames {(shown + 1) * 10}", "print state"])
    won, other = points(final)
    summary = f"\"play2\" scores {won} of the {served} balls served to it ({missed} played and missed), the other side {other}."
    print(summary, file=sys.stderr)
    script.insert(sum(1 for line in HEADER if line.startswith("#")), "# " + summary)
    script += [f"frames {(shown + 1) * 10}", "expect state variable.GameStart 105",
               f"expect state variable.GamePoint [{won},{other}]",
               'expect result2Text text "WIN"', 'expect result1Text text "LOSE"',
               "seconds 8.3", "expect scene tenis2", "expect button1 active",
               "expect state variable.GameStart 0"]
    run(script)
    with open(OUT, "w") as f:
        f.write("\n".join(script) + "\n")


main()
