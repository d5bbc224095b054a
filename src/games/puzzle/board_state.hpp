#pragma once
// The state a board's tiles, goal tile and lock image share. One set per
// board, for the life of the process; a board clears it when it starts.

#include "games/puzzle/rules.hpp"

namespace games::puzzle {

struct BoardState {
  bool LastOne = false;      // a completed pattern shows: the goal may be swiped in
  bool DragDisable = false;  // tiles ignore drags
  Grid A{};
  // The board waits for its next deal after a solved puzzle: no pattern
  // unlocks the goal again until the new faces are dealt.
  bool Redealing = false;
  // The match is over: the board takes no more moves or swipes.
  bool Finished = false;
};

// Board 0 (block_colors) or board 1 (block_colors1).
BoardState& board_state(int board);

// The board a tile or goal belongs to by its parent's name: 0 for
// "Canvas0", 1 for "Canvas1", -1 for anything else.
int board_of_parent_name(std::string_view name);

}  // namespace games::puzzle
