#pragma once
// Board 0's controller, on "Canvas0": deals both boards when the difficulty
// is chosen, and leads the tutorial (lock blinks, the reload at its end).

#include "games/puzzle/puzzle_board.hpp"

namespace platform {
class Image;
}

namespace games::puzzle {

class block_colors1;

class block_colors : public PuzzleBoard {
  COMPONENT_CLASS(block_colors)
 public:
  block_colors() : PuzzleBoard(0) {}

  block_colors1* block_colors1Script = nullptr;
  platform::Image* unlock1 = nullptr;
  platform::Image* unlock2 = nullptr;

  void on_enable() override;

 protected:
  void tutorial_began() override;
  platform::Routine blink_locks() override;
  void tutorial_ended() override;
};

}  // namespace games::puzzle
