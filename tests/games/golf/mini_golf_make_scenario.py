#!/usr/bin/env python3
"""Writes tests/scenarios/golf/mini_golf_set.scn: two players play holes 0 to 4
from the main menu's scene button to the result.

Each stroke is found by replaying the script so far in the headless runner
with candidate drags on the player's pad and keeping the one that leaves his
ball closest to the cup along the hole's way (a hole-out beats everything).
One stroke of player 2 on hole 2 is aimed into the pond, for the
out-of-bounds wait; the script so far is kept in the temporary folder as it
grows, to go on from after a failure. Run from the repository root after building:

    tests/games/golf/mini_golf_make_scenario.py build/app [PARTIAL_SCRIPT]
"""

import concurrent.futures
import math
import re
import subprocess
import sys
import tempfile

APP = sys.argv[1] if len(sys.argv) > 1 else "build/app"
# Optionally a script to go on from (the partial one of an earlier run).
RESUME = sys.argv[2] if len(sys.argv) > 2 else None
OUT = "tests/scenarios/golf/mini_golf_set.scn"
PARTIAL = tempfile.gettempdir() + "/mini_golf_set.partial.scn"
CAMERA_YAW = 341.0  # both players' cameras, as read back
PAD = {1: "club", 2: "club1"}

# Map frames of the holes (mini-map centre x, z and turn) and each hole's way
# to its cup in map units, as in src/games/golf/mini_golf_course.cpp.
FRAMES = {0: ((-125, -65), (90, 0, 140)), 1: ((-55, -75), (90, 0, 90)), 2: ((-135, -125), (90, 90, 90)),
          3: ((-135, -125), (90, 90, 90)), 4: ((-100, -85), (90, 90, 90))}
WAYS = {
    0: [(-123, -5), (60, -5), (130, 30), (150, 45)],
    1: [(-65, -28), (20, -28), (60, -10), (90, 25)],
    2: [(108, -15), (-40, -15), (-85, -15), (-125, -15), (-165, 30)],
    3: [(108, -15), (40, -15), (-20, -32), (-95, -15)],
    4: [(73, -55), (75, 55), (-20, 55), (-60, 55), (-135, 45)],
}
OFF_BRIDGE = (2, 2)  # (hole, player): his first stroke that can reach the pond goes there

PARS = [4, 3, 4, 3, 4]

HEADER = """# Two players play a whole set of five holes (holes 0 to 4), entered from the
# main menu's generic scene button, to the result. On hole 2 a stroke of
# player 2 runs off the lane into the pond: the out-of-bounds wait puts his
# ball back on its spot and hands the turn on once. Written by
# tests/games/golf/mini_golf_make_scenario.py; the strokes depend on the physics.
frames 1
tap LangWindow/Close
seconds 3
drag ScrollArea 0 300 6
seconds 1
tap ButtonParGolf
frames 2
expect scene miniGolf
expect state Application.targetFrameRate 30
tap button1
seconds 5
expect club active
expect club1 inactive
expect state GameMaster.NowPlayerNo 1
# Hole 0, par 4."""


def euler_matrix(ex, ey, ez):
    def rx(a):
        c, s = math.cos(a), math.sin(a)
        return [[1, 0, 0], [0, c, -s], [0, s, c]]

    def ry(a):
        c, s = math.cos(a), math.sin(a)
        return [[c, 0, s], [0, 1, 0], [-s, 0, c]]

    def rz(a):
        c, s = math.cos(a), math.sin(a)
        return [[c, -s, 0], [s, c, 0], [0, 0, 1]]

    def mul(a, b):
        return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]

    return mul(ry(math.radians(ey)), mul(rx(math.radians(ex)), rz(math.radians(ez))))


def to_world(hole, u, v):
    (cx, cz), e = FRAMES[hole]
    m = euler_matrix(*e)
    right = (m[0][0], m[2][0])
    up = (m[0][1], m[2][1])
    nr, nu = math.hypot(*right), math.hypot(*up)
    return (cx + u * right[0] / nr + v * up[0] / nu, cz + u * right[1] / nr + v * up[1] / nu)


def remaining(hole, x, z):
    way = [to_world(hole, u, v) for u, v in WAYS[hole]]
    tails = [0.0] * len(way)
    for i in range(len(way) - 2, -1, -1):
        tails[i] = tails[i + 1] + math.dist(way[i], way[i + 1])
    return min(math.dist((x, z), p) + t for p, t in zip(way, tails))


def run(lines):
    with tempfile.NamedTemporaryFile("w", suffix=".scn", delete=False) as f:
        f.write("\n".join(lines) + "\n")
        script = f.name
    prefs = script + ".json"
    r = subprocess.run([APP, "--headless", "--seed", "1", "--prefs", prefs, "--script", script],
                       capture_output=True, text=True, timeout=600)
    return r.returncode, r.stdout + r.stderr


def state(out):
    return {m.group(1): m.group(2) for m in re.finditer(r"^GameMaster\.(\w+) = (\S+)", out, re.M)}


def position(out, name):
    m = re.search(r"^%s .*\n  active \w+, local position [^,]*, world position (\S+) (\S+) ([^,\s]+)" % name, out, re.M)
    return tuple(float(v) for v in m.groups())


def drag_for(player, heading, power):
    """The pad drag that strokes toward a world heading (degrees) with power 0..180."""
    degree = heading - CAMERA_YAW
    a = degree - (90 if player == 1 else 275)
    angle = math.radians(-a)
    length = power + 100
    return -math.cos(angle) * length, -math.sin(angle) * length


def drag_line(player, heading, power):
    dx, dy = drag_for(player, heading, power)
    return "drag %s %.1f %.1f 10" % (PAD[player], dx, dy)


def probe(prefix, player, hole, heading, power):
    code, out = run(prefix + [drag_line(player, heading, power), "seconds 14", "print state", "print Ball%d" % player])
    if code != 0:
        return (1e9, heading, power, False)
    s = state(out)
    holed = s["Player%dend" % player] == "true" or s["cousNo"] != str(hole)
    x, _, z = position(out, "Ball%d" % player)
    return (-1 if holed else remaining(hole, x, z), heading, power, holed)


def best_stroke(prefix, player, hole):
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        coarse = [(h, p) for h in range(0, 360, 10) for p in (25, 50, 80, 110, 145, 180)]
        results = list(pool.map(lambda c: probe(prefix, player, hole, *c), coarse))
        results.sort()
        best = results[0]
        for _ in range(2):
            h0, p0 = best[1], best[2]
            fine = [(h0 + dh, min(180, max(5, p0 + dp))) for dh in (-4, -2, 0, 2, 4) for dp in (-12, -6, 0, 6, 12)]
            results = sorted(pool.map(lambda c: probe(prefix, player, hole, *c), fine))
            if results[0] < best:
                best = results[0]
    if best[0] >= 1e9:
        raise SystemExit("every probe failed: the script so far does not replay")
    return best


def snapshot(lines):
    _, out = run(lines + ["print state", "print Ball1", "print Ball2", "print club", "print club1", "print EndPanel"])
    return out


def ended(out):
    return re.search(r"^EndPanel .*\n  active yes", out, re.M) is not None


def main():
    lines = open(RESUME).read().rstrip("\n").split("\n") if RESUME else HEADER.split("\n")
    off_bridge_done = any(line.startswith("# Out of bounds") for line in lines)
    # The pad whose ball went out of bounds counts it still for 51 frames when its turn comes back.
    settling = set()
    while True:
        with open(PARTIAL, "w") as f:
            f.write("\n".join(lines) + "\n")
        out = snapshot(lines)
        s = state(out)
        hole, player = int(s["cousNo"]), int(s["NowPlayerNo"])
        other = 2 if player == 1 else 1
        other_out = s["Player%dend" % other] == "true"
        at = position(out, "Ball%d" % player)
        if hole == OFF_BRIDGE[0] and player == OFF_BRIDGE[1] and not off_bridge_done:
            shot = off_bridge_stroke(lines, player)
            if shot:
                off_bridge_done = True
                print("hole %d player %d: off the bridge" % (hole, player), flush=True)
                lines += ["# Out of bounds: the ball drops into the pond, comes back to its spot",
                          "# and the turn passes on once.",
                          shot, "seconds 2", "expect Endtext1 text \"OB\"",
                          "expect state GameMaster.NowPlayerNo %d" % player,
                          "until %s active 10" % PAD[other],
                          "expect Ball%d position %.3f %.3f %.3f" % ((player,) + at),
                          "seconds 4", "expect state GameMaster.NowPlayerNo %d" % other, "frames 3"]
                settling.add(player)
                continue
        score, heading, power, holed = best_stroke(lines, player, hole)
        print("hole %d player %d from (%.1f, %.1f): heading %.1f power %d -> %s" %
              (hole, player, at[0], at[2], heading, power, "holed" if holed else "%.1f left" % score), flush=True)
        stroke = drag_line(player, heading, power)
        if holed and other_out:
            lines += [stroke]
            if hole == 4:
                lines += ["until EndPanel active 60"]
                break
            lines += ["until %s inactive 40" % PAD[player]]
            first = int(state(snapshot(lines + ["seconds 6"]))["NowPlayerNo"])
            lines += ["until %s active 20" % PAD[first], "seconds 2", "expect state GameMaster.cousNo %d" % (hole + 1),
                      "# Hole %d, par %d." % (hole + 1, PARS[hole + 1])]
        elif other_out:
            lines += [stroke, "seconds 14"]
        else:
            lines += [stroke, "until %s active 40" % PAD[other], "seconds 2" if other in settling else "frames 3"]
            settling.discard(other)
    final = state(snapshot(lines))
    total1, total2 = int(final["Player1Score"]), int(final["Player2Score"])
    words = {-1: ("win", "lose"), 0: ("draw", "draw"), 1: ("lose", "win")}[(total1 > total2) - (total1 < total2)]
    lines += FOOTER.format(total1=total1, total2=total2, word1=words[0], word2=words[1]).split("\n")
    with open(OUT, "w") as f:
        f.write("\n".join(lines) + "\n")
    code, out = run(lines)
    print("written %s; replay exit %d" % (OUT, code))
    if code:
        print(out[-2000:])


def off_bridge_stroke(lines, player):
    """A stroke that drops the ball into the pond, if there is one from here."""
    def falls(c):
        line = drag_line(player, *c)
        _, out = run(lines + [line, "seconds 1.5", "print Ball%d" % player])
        return line if position(out, "Ball%d" % player)[1] < 0 else None
    candidates = [(h, p) for p in (70, 110, 150) for h in range(0, 360, 10)]
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        for line in pool.map(falls, candidates):
            if line:
                return line
    return None


FOOTER = """# The result: the totals over par, the words and the end-of-set panel with its way home.
expect state GameMaster.Player1Score {total1}
expect state GameMaster.Player2Score {total2}
expect Summary1/Text2 text "{word1}"
expect Summary2/Text2 text "{word2}"
expect Summary1/Text3 text "Total  SCORE : {total1}"
expect HoleOut1 active
tap EndPanel/Menu
frames 2
expect scene mainMenu"""

if __name__ == "__main__":
    main()
