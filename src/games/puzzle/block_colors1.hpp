#pragma once
// Board 1's controller, on "Canvas1": dealt by board 0, with the mirrored
// digit faces, and its own copy of the tutorial.

#include "games/puzzle/puzzle_board.hpp"

namespace games::puzzle {

class block_colors1 : public PuzzleBoard {
  COMPONENT_CLASS(block_colors1)
 public:
  block_colors1() : PuzzleBoard(1) {}

  // Board 1's deal by the chosen difficulty; the tutorial starts its script.
  void Enable_blockColorsScript();
};

}  // namespace games::puzzle
