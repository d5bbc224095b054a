#pragma once
// The reflex race's rules as plain data: the shared plan of target kinds and
// cells, its waves, the board's cell grid and how a gesture answers a kind.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {
class Random;
}

namespace games::reflexes {

inline constexpr int kPlanLength = 50;
inline constexpr int kCellCount = 25;
inline constexpr int kKindCount = 6;  // 0, 1 arrows; 2..5 taps

inline constexpr const char* kLeft = "←";
inline constexpr const char* kRight = "→";
inline constexpr const char* kTap = "●";

// The plan's waves in showing order: five singles, five groups of three,
// five singles, five groups of five.
const std::vector<int>& wave_sizes();

// One draw of a target kind, in [0, 6).
int draw_kind(platform::Random& random);
// One draw of a cell, in [1, 25): the centre cell 0 is never used.
int draw_cell(platform::Random& random);
// One attempt at a group: `size` cells drawn at once; accepted only when
// they are pairwise different.
bool draw_group(platform::Random& random, int* cells, int size);

struct Plan {
  std::array<int, kPlanLength> cnt{};  // cell of each target
  std::array<int, kPlanLength> num{};  // kind of each target
};
// A whole plan drawn at once, kinds first, then the waves' cells in order.
Plan draw_plan(platform::Random& random);

// Cell 5i + j at (V[i], V[j]) with V = (0, 180, 360, -180, -360); board 1 negated.
platform::Vec2 cell_position(int cell, bool board1);

// The answer a kind expects on a board, and the turn of its arrow.
std::string expected_answer(int kind, bool board1);
float arrow_angle(int kind, bool board1);
// The answer a drag offset reads: only the horizontal part counts.
std::string read_swipe(float dx);

}  // namespace games::reflexes
