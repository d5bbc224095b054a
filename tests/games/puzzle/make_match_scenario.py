#!/usr/bin/env python3
"""Writes a puzzle match scenario whose drags solve the boards that seed 1 deals.

The boards are dealt at random, so a script that plays a match by drags has to
know the deal. This tool runs the app on the script written so far, reads the
board's grid from `print state`, finds the shortest solution and appends its
drags; it repeats that for every puzzle of the match.

  make_match_scenario.py APP {one,three} OUT.scn

Run it again whenever the random draws before or during a match change.
"""
import collections
import subprocess
import sys
import tempfile

COLOURS = {"red", "blue"}


def parse(text):
    rows = [r.split(",") for r in text.split("/")]
    return tuple(tuple(rows[y][x] for y in range(3)) for x in range(3))  # grid[x][y]


def complete(board, g):
    digits = ["0", "1", "2", "4", "4", "white", "5", "6", "7"] if board == 0 else \
             ["7", "6", "5", "4", "4", "white", "2", "1", "0"]
    if [g[x][y] for y in range(3) for x in range(3)] == digits:
        return True
    def line(cells):
        return cells[0] == cells[1] == cells[2] and cells[0] in COLOURS
    rows = line([g[x][0] for x in range(3)]) and line([g[x][2] for x in range(3)]) and \
        g[0][1] == "yellow" and g[1][1] == "yellow" and g[2][1] == "white"
    cols = line(g[0]) and line(g[1]) and g[2][0] == "yellow" and g[2][1] == "white" and g[2][2] == "yellow"
    return rows or cols


def solve(board, start):
    """Moves as (tile column, tile row, dx, dy): the tile and its screen drag."""
    prev = {start: None}
    queue = collections.deque([start])
    while queue:
        g = queue.popleft()
        if complete(board, g):
            moves = []
            while prev[g]:
                g, move = prev[g]
                moves.append(move)
            return moves[::-1]
        ex, ey = next((x, y) for x in range(3) for y in range(3) if g[x][y] == "white")
        for tx, ty in ((ex - 1, ey), (ex + 1, ey), (ex, ey - 1), (ex, ey + 1)):
            if not (0 <= tx < 3 and 0 <= ty < 3):
                continue
            cells = [list(c) for c in g]
            cells[ex][ey], cells[tx][ty] = cells[tx][ty], "white"
            n = tuple(tuple(c) for c in cells)
            if n in prev:
                continue
            # Board 0: column grows right, row grows down; board 1 is turned.
            dx, dy = (ex - tx) * 80, (ty - ey) * 80
            if board == 1:
                dx, dy = -dx, -dy
            prev[n] = (g, (tx, ty, dx, dy))
            queue.append(n)
    raise SystemExit("no solution")


def grid_after(app, lines, board):
    with tempfile.NamedTemporaryFile("w", suffix=".scn", delete=False) as f:
        f.write("\n".join(lines + ["print state"]) + "\n")
    with tempfile.TemporaryDirectory() as prefs:
        out = subprocess.run([app, "--headless", "--seed", "1", "--prefs", prefs + "/p.json", "--script", f.name],
                             capture_output=True, text=True).stdout
    key = "block_colors.A = " if board == 0 else "block_colors1.A = "
    for line in out.splitlines():
        if line.startswith(key):
            return parse(line[len(key):])
    raise SystemExit("no grid in the output:\n" + out)


def solve_lines(app, lines, board):
    name = "Canvas0" if board == 0 else "Canvas1"
    out = []
    for x, y, dx, dy in solve(board, grid_after(app, lines, board)):
        out += [f"drag {name}/Frame/cell{x}{y} {dx} {dy} 4", "frames 4"]
    return out


def main():
    app, kind, path = sys.argv[1:4]
    if kind == "one":
        head = [
            "# A one-puzzle colour match won by player 2 (board 1), played by drags.",
            "# Written by tests/games/puzzle/make_match_scenario.py for seed 1's deal.",
            "scene Pazul",
            "frames 30",
            "tap button1",
            "seconds 2",
            "expect bt1 active",
            "tap bt1",
            "seconds 3",
            "expect Count0 text \"1point Match\"",
            "expect Count1 text \"1point Match\"",
            "seconds 5",
            "expect ca inactive",
            "expect state block_colors.A " + "PLACEHOLDER0",
            "expect state block_colors1.A " + "PLACEHOLDER1",
        ]
        lines = head[:-2]
        g0 = grid_after(app, lines, 0)
        g1 = grid_after(app, lines, 1)
        text = lambda g: "/".join(",".join(g[x][y] for x in range(3)) for y in range(3))
        # The first colour puzzle is the same on both boards.
        assert text(g0) == text(g1)
        lines += ["expect state block_colors.A " + text(g0), "expect state block_colors1.A " + text(g1)]
        lines += ["# Swiping a locked goal does nothing.", "drag Canvas1/GOAL 90 0 4",
                  "expect Canvas1/GOAL position -250 0"]
        lines += solve_lines(app, lines, 1)
        lines += ["expect state block_colors1.LastOne true", "expect state block_colors.LastOne false",
                  "drag Canvas1/GOAL 90 0 4", "expect Canvas1/GOAL position -100 0",
                  "expect Result1/Text text \"WIN\"", "expect Result0/Text text \"LOSE\"",
                  "# The result stands: board 0 now finishing changes nothing."]
        finish0 = solve_lines(app, lines, 0)
        lines += finish0
        lines += ["expect state block_colors.LastOne false", "drag Canvas0/GOAL -90 0 4",
                  "expect Canvas0/GOAL position 250 0",
                  "expect Result1/Text text \"WIN\"", "expect Result0/Text text \"LOSE\"",
                  "# The wipe reloads the scene for a rematch.",
                  "until bt1 inactive 10", "expect Result0 inactive", "expect button0 active", "expect state block_colors.LastOne false"]
    else:
        lines = [
            "# A three-puzzle hard match won by player 1 (board 0), played by drags.",
            "# Written by tests/games/puzzle/make_match_scenario.py for seed 1's deal.",
            "scene Pazul",
            "frames 30",
            "tap button2",
            "seconds 2",
            "tap bt2",
            "seconds 3",
            "expect Count0 text \"3point Match\"",
            "seconds 5",
        ]
        for puzzle in range(3):
            lines += solve_lines(app, lines, 0)
            lines += ["expect state block_colors.LastOne true", "drag Canvas0/GOAL -90 0 4",
                      "expect Canvas0/GOAL position 100 0"]
            if puzzle < 2:
                lines += [
                    "# During the re-deal pause the solved pattern does not unlock the goal again.",
                    "drag Canvas0/Frame/cell00 0 80 4",
                    "frames 4",
                    "expect state block_colors.LastOne false",
                    "drag Canvas0/GOAL -90 0 4",
                    "expect Canvas0/GOAL position 100 0",
                    "expect Result0 inactive",
                    "seconds 2.5",
                    "expect Canvas0/GOAL position 250 0",
                ]
        lines += ["expect Result0/Text text \"WIN\"", "expect Result1/Text text \"LOSE\"",
                  "until bt1 inactive 10", "expect Result0 inactive"]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
