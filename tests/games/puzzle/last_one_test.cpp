/*
 * Plays the swipe that claims a completed board, sending pointer events straight to the goal
 * component. The press and drag start the swipe, and the lift settles it against the board's state
 * at that moment. That state is shared and looked up by board number, so the fixture and the
 * closing cases reset it before use.
 */
#include "games/puzzle/last_one.hpp"

#include <gtest/gtest.h>

#include "games/puzzle/board_state.hpp"
#include "games/puzzle/ko_obj.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/text.hpp"

namespace games::puzzle {
namespace {

// Board 0's goal in a one-point match, its board showing a completed pattern.
class GoalTest : public ::testing::Test {
 protected:
  GoalTest() {
    platform::Object& canvas = engine.scene().create("Canvas");
    menu = &canvas.add_component<ko_obj>();
    // With one point needed, a single counted swipe decides the match and shows the result text.
    menu->matchPoint = 1;
    platform::Object& board = engine.scene().create("Canvas0");
    goal = &board.create_child("GOAL").add_component<Last_one>();
    goal->scrpt = menu;
    goal->text1 = &engine.scene().create("Result0").add_component<platform::Text>();
    for (int b : {0, 1}) board_state(b) = BoardState{};
    board_state(0).LastOne = true;
    engine.frame(1.0 / 60);
  }
  // Moves 100 pixels to the left and leaves the finger down, so a test can change the board before
  // the lift.
  void swipe_begins() {
    platform::PointerEvent e;
    e.position = {500, 500};
    goal->on_pointer_down(e);
    e.position = {400, 500};
    goal->on_drag(e);
  }
  void finger_lifts() { goal->on_end_drag({}); }

  platform::Engine engine;
  ko_obj* menu = nullptr;
  Last_one* goal = nullptr;
};

TEST_F(GoalTest, SwipeOnCompletedBoardWinsTheMatch) {
  swipe_begins();
  finger_lifts();
  EXPECT_EQ(goal->text1->text, "WIN");
  EXPECT_TRUE(board_state(0).Finished);
}

// The board closes between the start of the swipe and the lift: the swipe is void.
TEST_F(GoalTest, SwipeCountsNothingOnceTheBoardClosedMidSwipe) {
  const std::pair<const char*, void (*)(BoardState&)> closings[] = {
      {"the other player won", [](BoardState& s) { s.Finished = true; }},
      {"the board waits for its deal", [](BoardState& s) { s.Redealing = true; }},
      {"another finger broke the pattern", [](BoardState& s) { s.LastOne = false; }},
  };
  for (const auto& [why, close] : closings) {
    SCOPED_TRACE(why);
    // Only the state is renewed; the goal stays the same, so a point wrongly counted in one round
    // would also show in the next.
    board_state(0) = BoardState{};
    board_state(0).LastOne = true;
    swipe_begins();
    close(board_state(0));
    finger_lifts();
    EXPECT_EQ(goal->cnt, 0);
    EXPECT_EQ(goal->text1->text, "");
  }
}

}  // namespace
}  // namespace games::puzzle
