/*
 * Keeps both boards' state in one static array, gives access by board number, and registers the
 * flags and grids under separate names per board.
 */
#include "games/puzzle/board_state.hpp"

#include <string>

#include "platform/core/state_registry.hpp"

namespace games::puzzle {

namespace {

BoardState states[2];

// Rows top to bottom, cells left to right in grid order: "red,red,red/...".
std::string grid_text(const Grid& grid) {
  std::string out;
  // The grid is indexed [x][y], so y has to be the outer loop to give rows: grid[2][0] ends the
  // first row.
  for (int y = 0; y < 3; ++y) {
    if (y) out += "/";
    for (int x = 0; x < 3; ++x) out += (x ? "," : "") + grid[x][y];
  }
  return out;
}

REGISTER_STATE("block_colors.LastOne", states[0].LastOne);
REGISTER_STATE("block_colors1.LastOne", states[1].LastOne);
REGISTER_STATE("block_colors.DragDisable", states[0].DragDisable);
REGISTER_STATE("block_colors1.DragDisable", states[1].DragDisable);
REGISTER_STATE("block_colors.A", grid_text(states[0].A));
REGISTER_STATE("block_colors1.A", grid_text(states[1].A));

}  // namespace

// A number other than 1 gives board 0, -1 included, so callers that must tell "no board" apart
// test for it first.
BoardState& board_state(int board) { return states[board == 1 ? 1 : 0]; }

int board_of_parent_name(std::string_view name) {
  if (name == "Canvas0") return 0;
  if (name == "Canvas1") return 1;
  return -1;
}

}  // namespace games::puzzle
