/*
 * Holds the random draws and the fixed mappings that the boards and buttons share. draw_plan
 * builds a whole plan in one call, taking its random numbers in the same order as GameCon does
 * over many frames: all kinds first, then the cells wave by wave. The other functions turn a cell
 * into a position, a kind into its expected answer and arrow angle, and a drag into an answer.
 */
#include "games/reflexes/rules.hpp"

#include "platform/core/random.hpp"

namespace games::reflexes {

const std::vector<int>& wave_sizes() {
  static const std::vector<int> kWaves = [] {
    std::vector<int> waves;
    // Five of each size give 5 + 15 + 5 + 25 = 50 targets, which must equal kPlanLength because
    // draw_plan fills its arrays by these sizes.
    for (int size : {1, 3, 1, 5}) waves.insert(waves.end(), 5, size);
    return waves;
  }();
  return kWaves;
}

int draw_kind(platform::Random& random) { return random.range(0, kKindCount); }

int draw_cell(platform::Random& random) { return random.range(1, kCellCount); }

// The cells are written even when the attempt fails, so a caller has to draw again until this
// returns true.
bool draw_group(platform::Random& random, int* cells, int size) {
  for (int i = 0; i < size; ++i) cells[i] = draw_cell(random);
  for (int i = 0; i < size; ++i)
    for (int j = i + 1; j < size; ++j)
      if (cells[i] == cells[j]) return false;
  return true;
}

Plan draw_plan(platform::Random& random) {
  Plan plan;
  for (int& kind : plan.num) kind = draw_kind(random);
  int at = 0;
  for (int size : wave_sizes()) {
    if (size == 1) {
      plan.cnt[at] = draw_cell(random);
    } else {
      while (!draw_group(random, &plan.cnt[at], size)) {
      }
    }
    at += size;
  }
  return plan;
}

platform::Vec2 cell_position(int cell, bool board1) {
  static constexpr float kV[] = {0, 180, 360, -180, -360};
  if (cell < 0 || cell >= kCellCount) cell = 0;
  // Cell 7 gives row 1 and column 2, so 180, 360 on board 0 and -180, -360 on board 1.
  platform::Vec2 p{kV[cell / 5], kV[cell % 5]};
  return board1 ? -p : p;
}

std::string expected_answer(int kind, bool board1) {
  if (kind == 0) return board1 ? kRight : kLeft;
  if (kind == 1) return board1 ? kLeft : kRight;
  if (kind >= 2 && kind <= 5) return kTap;
  return "";
}

float arrow_angle(int kind, bool board1) {
  // The angle is derived from the answer, so an arrow cannot point one way and expect the other.
  std::string answer = expected_answer(kind, board1);
  if (answer == kLeft) return 270;
  if (answer == kRight) return 90;
  return 0;
}

std::string read_swipe(float dx) {
  // Offsets from -16 to 16, both included, still read as a tap, which forgives a slightly moving
  // finger.
  if (dx > 16) return kRight;
  if (dx < -16) return kLeft;
  return kTap;
}

}  // namespace games::reflexes
