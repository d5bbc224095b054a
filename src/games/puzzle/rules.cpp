/*
 * Holds the puzzle's logic as functions on plain values, with no scene access. A deal goes from
 * level_from through first_deal or next_puzzle to current_deck, and board_values turns that deck
 * into what one board shows. A move goes from drag_direction to slide_target, and completed tests
 * a grid for a finished pattern. Board 1 uses the same cells as board 0, with the step, the
 * position and the digits turned round.
 */
#include "games/puzzle/rules.hpp"

#include "platform/core/random.hpp"

namespace games::puzzle {

Level level_from(std::string_view difficulty) {
  if (difficulty == "Tutorial") return Level::tutorial;
  if (difficulty == "Nomal") return Level::nomal;
  if (difficulty == "Hard") return Level::hard;
  return Level::none;
}

Deck colour_deck() { return {"red", "red", "red", "blue", "blue", "blue", "yellow", "yellow"}; }

Deck digit_deck() { return {"0", "1", "2", "4", "4", "5", "6", "7"}; }

// For example "2" becomes "5" and "7" becomes "0"; text that is not a single digit from 0 to 7
// comes back unchanged.
std::string board1_digit(std::string_view digit) {
  static constexpr const char* kMap[] = {"7", "6", "5", "4", "4", "2", "1", "0"};
  if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '7') return kMap[digit[0] - '0'];
  return std::string(digit);
}

Decks first_deal(Level level, platform::Random& random) {
  Decks decks;
  if (level == Level::nomal) random.shuffle(decks.colors);
  if (level == Level::hard) {
    random.shuffle(decks.Num);
    random.shuffle(decks.Num1);
    random.shuffle(decks.Num2);
  }
  return decks;
}

void next_puzzle(Level level, int solved, Decks& own, platform::Random& random) {
  if (level == Level::nomal) random.shuffle(own.colors);
  if (level == Level::hard) {
    if (solved == 1) own.Num = own.Num1;
    if (solved == 2) own.Num = own.Num2;
  }
}

const Deck& current_deck(Level level, const Decks& decks) {
  return level == Level::hard ? decks.Num : decks.colors;
}

Deck board_values(Level level, int board, const Deck& deck) {
  if (level != Level::hard || board == 0) return deck;
  Deck mapped;
  for (const std::string& d : deck) mapped.push_back(board1_digit(d));
  return mapped;
}

Drag drag_direction(int board, platform::Vec2 offset, int column, float distance) {
  const bool edge = column == 2;
  // A refused outward drag still falls through to the later tests: on board 0 at column 2, offset
  // (80, 60) with distance 50 gives up.
  if (offset.x > distance && !(board == 0 && edge)) return Drag::right;
  if (offset.y > distance) return Drag::up;
  if (offset.x < -distance && !(board == 1 && edge)) return Drag::left;
  if (offset.y < -distance) return Drag::down;
  return Drag::none;
}

std::optional<Cell> slide_target(int board, Cell from, Drag direction, const Grid& grid) {
  // Board 0's grid steps for each screen direction; board 1 steps the other way.
  Cell step;
  switch (direction) {
    case Drag::right: step = {1, 0}; break;
    case Drag::up: step = {0, -1}; break;
    case Drag::left: step = {-1, 0}; break;
    case Drag::down: step = {0, 1}; break;
    default: return std::nullopt;
  }
  // Right from (1, 1) therefore leads to (0, 1) on board 1 and to (2, 1) on board 0.
  if (board == 1) step = {-step.x, -step.y};
  Cell to{from.x + step.x, from.y + step.y};
  // The bounds test must come first, because the next line indexes the grid with these values.
  if (to.x < 0 || to.x > 2 || to.y < 0 || to.y > 2) return std::nullopt;
  if (grid[to.x][to.y] != kEmpty) return std::nullopt;
  return to;
}

namespace {

using Rows = std::array<std::array<const char*, 3>, 3>;

// Rows are written as seen, so the indexes are swapped against the column-first grid.
bool matches_rows(const Grid& grid, const Rows& rows) {
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      if (grid[x][y] != rows[y][x]) return false;
  return true;
}

bool all_of(const std::array<std::string, 3>& line, std::string_view value) {
  return line[0] == value && line[1] == value && line[2] == value;
}

bool red_or_blue(const std::array<std::string, 3>& line) { return all_of(line, "red") || all_of(line, "blue"); }

std::array<std::string, 3> row(const Grid& grid, int y) { return {grid[0][y], grid[1][y], grid[2][y]}; }

}  // namespace

bool completed(int board, const Grid& grid) {
  static const Rows kDigits0 = {{{"0", "1", "2"}, {"4", "4", kEmpty}, {"5", "6", "7"}}};
  static const Rows kDigits1 = {{{"7", "6", "5"}, {"4", "4", kEmpty}, {"2", "1", "0"}}};
  if (matches_rows(grid, board == 1 ? kDigits1 : kDigits0)) return true;
  // With three reds and three blues in the deck, the two full rows cannot share a colour.
  const bool rows = red_or_blue(row(grid, 0)) && red_or_blue(row(grid, 2)) && grid[0][1] == "yellow" &&
                    grid[1][1] == "yellow" && grid[2][1] == kEmpty;
  const bool columns = red_or_blue(grid[0]) && red_or_blue(grid[1]) && grid[2][0] == "yellow" &&
                       grid[2][1] == kEmpty && grid[2][2] == "yellow";
  return rows || columns;
}

// Cells are 150 apart: (2, 1) gives (100, 0) on board 0 and (-100, 0) on board 1.
platform::Vec2 cell_position(int board, Cell cell) {
  platform::Vec2 p{-200.0f + 150.0f * cell.x, 150.0f - 150.0f * cell.y};
  return board == 1 ? -p : p;
}

}  // namespace games::puzzle
