#pragma once
// The puzzle's rules as plain data: decks and deals per difficulty, the
// grid, the drag direction test, the slide rule and the completion patterns.
// Board 0's column grows along local +x and its row along local -y; board 1
// is board 0 turned by 180 degrees.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {
class Random;
}

namespace games::puzzle {

using Deck = std::vector<std::string>;

inline constexpr const char* kEmpty = "white";

enum class Level { none, tutorial, nomal, hard };
Level level_from(std::string_view difficulty);

// The decks as created: three reds, three blues, two yellows; digits 0..7
// without 3 and with two 4s.
Deck colour_deck();
Deck digit_deck();

// Board 1 shows each digit through this map, so that board 0's target seen
// from the other side is board 1's target.
std::string board1_digit(std::string_view digit);

// The decks a match is dealt from. Board 0 draws them when the difficulty is
// chosen and gives board 1 a copy; from then on each board keeps its own.
struct Decks {
  Deck colors = colour_deck();
  Deck Num = digit_deck();
  Deck Num1 = digit_deck();
  Deck Num2 = digit_deck();
};

// The first deal of a match: "Nomal" shuffles the colours, "Hard" the three
// digit decks; other levels leave the decks as created.
Decks first_deal(Level level, platform::Random& random);
// The deck of a board's next puzzle after it solved `solved` (1 or 2):
// "Nomal" reshuffles the board's own colours, "Hard" moves on to the next
// prepared digit deck. The board's Decks follow.
void next_puzzle(Level level, int solved, Decks& own, platform::Random& random);
// The deck the board's current puzzle shows, before faces are drawn.
const Deck& current_deck(Level level, const Decks& decks);
// The tile values one board deals, in child order: board 1 maps digits.
Deck board_values(Level level, int board, const Deck& deck);

// A[X][Y]: column X, row Y.
using Grid = std::array<std::array<std::string, 3>, 3>;

struct Cell {
  int x = 0;
  int y = 0;
  bool operator==(const Cell&) const = default;
};

// Drag directions in screen terms.
enum Drag : int { none = 0, right = 1, up = 2, left = 3, down = 4 };

// The direction a drag offset takes, tested in order right, up, left, down,
// each strictly past the distance; a tile at column 2 cannot take the
// outward horizontal direction of its board.
Drag drag_direction(int board, platform::Vec2 offset, int column, float distance);
// Where a tile at `from` goes for the direction, when that cell is on the
// board and empty.
std::optional<Cell> slide_target(int board, Cell from, Drag direction, const Grid& grid);

// Any of the patterns: the digit drawing of this board, the row pattern or
// the column pattern. Each leaves the empty cell at column 2, row 1.
bool completed(int board, const Grid& grid);

// Local position of a cell's centre on a board (board 1 negated).
platform::Vec2 cell_position(int board, Cell cell);

}  // namespace games::puzzle
