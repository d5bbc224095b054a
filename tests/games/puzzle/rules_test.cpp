/*
 * Checks the puzzle's rules as plain functions on decks and grids, with no scene or engine. The
 * cases follow a puzzle's course: decks are dealt and turned into each board's values, a drag
 * becomes a direction and then a target cell, and a finished grid is recognised. Many cases are
 * run for both boards, because board 1 is board 0 turned half round and has its own digits,
 * directions and positions. Shuffles take a seeded generator, so runs repeat.
 */
#include "games/puzzle/rules.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/random.hpp"

namespace games::puzzle {
namespace {

// Works on its own copy, so the caller's deck keeps its order. Comparing sorted decks ignores the
// shuffle but still notices a lost or doubled tile.
Deck sorted(Deck d) {
  std::sort(d.begin(), d.end());
  return d;
}

// Rows as read on screen from column 0: {row0, row1, row2}.
Grid grid_of(std::array<std::array<const char*, 3>, 3> rows) {
  // The tables are written row by row while a Grid is indexed column first, so the indices swap:
  // rows[0][2] lands in g[2][0].
  Grid g;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) g[x][y] = rows[y][x];
  return g;
}

TEST(PuzzleDeal, NomalDealsBothBoardsTheSameColoursForTheFirstPuzzleOnly) {
  platform::Random random(7);
  Decks board0 = first_deal(Level::nomal, random);
  // Copying the whole first deal is what gives both boards the same opening layout.
  Decks board1 = board0;
  EXPECT_EQ(sorted(board0.colors), sorted(colour_deck()));
  EXPECT_EQ(board_values(Level::nomal, 0, current_deck(Level::nomal, board0)),
            board_values(Level::nomal, 1, current_deck(Level::nomal, board1)));

  // From the second puzzle on the boards shuffle on their own: over a few
  // puzzles their layouts part.
  int differing = 0;
  // Both boards draw in turn from one generator. Two shuffles can still come out alike, so the
  // test asks for a difference somewhere in five puzzles, not in each one.
  for (int puzzle = 1; puzzle < 6; ++puzzle) {
    next_puzzle(Level::nomal, 1, board0, random);
    next_puzzle(Level::nomal, 1, board1, random);
    EXPECT_EQ(sorted(board0.colors), sorted(colour_deck()));
    differing += board0.colors != board1.colors;
  }
  EXPECT_GT(differing, 0);
}

TEST(PuzzleDeal, HardGivesBothBoardsTheSameThreePreparedDigitDecks) {
  platform::Random random(3);
  Decks board0 = first_deal(Level::hard, random);
  for (const Deck* d : {&board0.Num, &board0.Num1, &board0.Num2}) EXPECT_EQ(sorted(*d), sorted(digit_deck()));
  Decks board1 = board0;
  // Copied before the loop, since next_puzzle changes the boards' decks and the expected values
  // must stay as first dealt.
  const Deck prepared[] = {board0.Num, board0.Num1, board0.Num2};
  for (int solved = 0; solved < 3; ++solved) {
    // The first deck is already current after the deal, so moving on starts with the second round:
    // 0, 1 and 2 solved puzzles select Num, Num1 and Num2.
    if (solved > 0) {
      next_puzzle(Level::hard, solved, board0, random);
      next_puzzle(Level::hard, solved, board1, random);
    }
    EXPECT_EQ(board_values(Level::hard, 0, current_deck(Level::hard, board0)), prepared[solved]);
    Deck mapped = board_values(Level::hard, 1, current_deck(Level::hard, board1));
    for (size_t k = 0; k < mapped.size(); ++k) EXPECT_EQ(mapped[k], board1_digit(prepared[solved][k]));
  }
}

TEST(PuzzleDeal, DigitMapAndDecksAsCreated) {
  // A digit d becomes 7 - d, except that 4 stays 4 instead of becoming 3. The deck holds two 4s
  // and no 3, so the mapped deck is again a full set.
  const char* expected[] = {"7", "6", "5", "4", "4", "2", "1", "0"};
  for (int d = 0; d < 8; ++d) EXPECT_EQ(board1_digit(std::to_string(d)), expected[d]);
  EXPECT_EQ(board1_digit("red"), "red");
  EXPECT_EQ(digit_deck(), (Deck{"0", "1", "2", "4", "4", "5", "6", "7"}));
  const Deck colours = colour_deck();
  EXPECT_EQ(std::count(colours.begin(), colours.end(), std::string("yellow")), 2);
  // Colours never go through the digit map.
  EXPECT_EQ(board_values(Level::nomal, 1, {"red", "blue"}), (Deck{"red", "blue"}));
}

TEST(PuzzleDeal, LevelNames) {
  EXPECT_EQ(level_from("Tutorial"), Level::tutorial);
  EXPECT_EQ(level_from("Nomal"), Level::nomal);
  EXPECT_EQ(level_from("Hard"), Level::hard);
  // Only the spelling without the r is a level name; other text gives Level::none instead of a
  // default level.
  EXPECT_EQ(level_from("Normal"), Level::none);
  EXPECT_EQ(level_from(""), Level::none);
}

struct PatternCase {
  const char* what;
  int board;
  std::array<std::array<const char*, 3>, 3> rows;
  bool complete;
};

TEST(PuzzleCompletion, Patterns) {
  // In each complete case the gap is the last cell of the middle row. Digits must match the
  // board's own drawing, while the colour patterns hold for either board, as rows or as columns,
  // with red and blue in either order. The failing cases mostly move the gap or mix one line.
  const PatternCase cases[] = {
      {"digits board 0", 0, {{{"0", "1", "2"}, {"4", "4", "white"}, {"5", "6", "7"}}}, true},
      {"digits board 1", 1, {{{"7", "6", "5"}, {"4", "4", "white"}, {"2", "1", "0"}}}, true},
      {"board 1's drawing on board 0", 0, {{{"7", "6", "5"}, {"4", "4", "white"}, {"2", "1", "0"}}}, false},
      {"digits with the gap elsewhere", 0, {{{"0", "1", "2"}, {"4", "white", "4"}, {"5", "6", "7"}}}, false},
      {"rows red over blue", 0, {{{"red", "red", "red"}, {"yellow", "yellow", "white"}, {"blue", "blue", "blue"}}}, true},
      {"rows blue over red, board 1", 1, {{{"blue", "blue", "blue"}, {"yellow", "yellow", "white"}, {"red", "red", "red"}}}, true},
      {"rows with a mixed top row", 0, {{{"red", "blue", "red"}, {"yellow", "yellow", "white"}, {"blue", "red", "blue"}}}, false},
      {"rows with yellow after the gap", 0, {{{"red", "red", "red"}, {"yellow", "white", "yellow"}, {"blue", "blue", "blue"}}}, false},
      {"columns", 0, {{{"red", "blue", "yellow"}, {"red", "blue", "white"}, {"red", "blue", "yellow"}}}, true},
      {"columns blue then red, board 1", 1, {{{"blue", "red", "yellow"}, {"blue", "red", "white"}, {"blue", "red", "yellow"}}}, true},
      {"columns with yellow in the middle", 0, {{{"red", "blue", "white"}, {"red", "blue", "yellow"}, {"red", "blue", "yellow"}}}, false},
      {"start of a deal, gap in the centre", 0, {{{"red", "red", "red"}, {"yellow", "white", "yellow"}, {"blue", "blue", "blue"}}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(completed(c.board, grid_of(c.rows)), c.complete) << c.what;
}

struct DirectionCase {
  int board;
  // Pixels from the press to the pointer, with y growing upwards, so a positive y means up.
  platform::Vec2 offset;
  int column;
  Drag expected;
};

TEST(PuzzleDrag, DirectionTestOrderAndThreshold) {
  // Directions are tried with right first, and the side that lies off the board at column 2 is
  // skipped: right on board 0, left on board 1. A diagonal drag there can therefore still become
  // up or down.
  const DirectionCase cases[] = {
      {0, {41, 0}, 0, Drag::right},
      {0, {40, 0}, 0, Drag::none},        // exactly the distance does not count
      {0, {0, 41}, 1, Drag::up},
      {0, {-41, 0}, 2, Drag::left},
      {0, {0, -41}, 1, Drag::down},
      {0, {50, 50}, 1, Drag::right},      // diagonal: the first axis in order wins
      {0, {50, 50}, 2, Drag::up},         // board 0's column 2 skips right
      {0, {50, 0}, 2, Drag::none},
      {1, {50, 0}, 2, Drag::right},       // board 1 keeps right at column 2...
      {1, {-50, 50}, 2, Drag::up},        // ...and skips left there
      {1, {-50, -50}, 2, Drag::down},
      {1, {-50, 0}, 1, Drag::left},
  };
  for (const auto& c : cases)
    EXPECT_EQ(drag_direction(c.board, c.offset, c.column, 40), c.expected)
        << "board " << c.board << " offset " << c.offset.x << "," << c.offset.y << " column " << c.column;
}

TEST(PuzzleDrag, SlidesOnlyIntoTheEmptyNeighbour) {
  // With the gap in the centre, its four neighbours are the only tiles that can move, and each
  // valid slide must give cell {1, 1}.
  Grid g = grid_of({{{"red", "red", "red"}, {"yellow", "white", "yellow"}, {"blue", "blue", "blue"}}});
  // Board 0: column grows right, row grows down.
  EXPECT_EQ(slide_target(0, {0, 1}, Drag::right, g), (Cell{1, 1}));
  EXPECT_EQ(slide_target(0, {2, 1}, Drag::left, g), (Cell{1, 1}));
  EXPECT_EQ(slide_target(0, {1, 2}, Drag::up, g), (Cell{1, 1}));
  EXPECT_EQ(slide_target(0, {1, 0}, Drag::down, g), (Cell{1, 1}));
  EXPECT_EQ(slide_target(0, {0, 0}, Drag::right, g), std::nullopt);  // occupied
  EXPECT_EQ(slide_target(0, {0, 0}, Drag::up, g), std::nullopt);     // off the board
  // Board 1 is turned: the same screen directions step the other way.
  EXPECT_EQ(slide_target(1, {2, 1}, Drag::right, g), (Cell{1, 1}));
  EXPECT_EQ(slide_target(1, {0, 1}, Drag::left, g), (Cell{1, 1}));
  EXPECT_EQ(slide_target(1, {1, 0}, Drag::up, g), (Cell{1, 1}));
  EXPECT_EQ(slide_target(1, {1, 2}, Drag::down, g), (Cell{1, 1}));
  // On board 1 right lowers the column, so from column 0 it would reach -1, and no target comes
  // back.
  EXPECT_EQ(slide_target(1, {0, 1}, Drag::right, g), std::nullopt);
  EXPECT_EQ(slide_target(0, {1, 0}, Drag::none, g), std::nullopt);
}

TEST(PuzzleGrid, CellPositionsMirrorBetweenBoards) {
  // Cells are 150 apart: board 0 puts column c at x = -200 + 150c and row r at y = 150 - 150r, so
  // {2, 1} lies at (100, 0). Board 1 negates both, giving (-100, 0).
  EXPECT_EQ(cell_position(0, {0, 0}), (platform::Vec2{-200, 150}));
  EXPECT_EQ(cell_position(0, {2, 1}), (platform::Vec2{100, 0}));
  EXPECT_EQ(cell_position(0, {1, 2}), (platform::Vec2{-50, -150}));
  EXPECT_EQ(cell_position(1, {2, 1}), (platform::Vec2{-100, 0}));
  EXPECT_EQ(cell_position(1, {0, 0}), (platform::Vec2{200, -150}));
}

}  // namespace
}  // namespace games::puzzle
