#include "games/puzzle/block.hpp"

#include <gtest/gtest.h>

#include "games/puzzle/board_state.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"

namespace games::puzzle {
namespace {

using platform::Vec2;

// One tile of board 0 at column 0, row 1, beside the empty centre cell.
class TileTest : public ::testing::Test {
 protected:
  TileTest() {
    platform::Object& board = engine.scene().create("Canvas0");
    platform::Object& o = board.create_child("SVG Image");
    tile = &o.add_component<block>();
    tile->zahyouX = 0;
    tile->zahyouY = 1;
    tile->color = "red";
    o.transform().set_local_position({-200, 0, 0});
    BoardState& state = board_state(0);
    state = BoardState{};
    for (auto& column : state.A) column.fill("blue");
    state.A[1][1] = kEmpty;
    engine.frame(1.0 / 60);
  }
  void drag(Vec2 by) {
    platform::PointerEvent e;
    e.position = {500, 500};
    tile->on_pointer_down(e);
    e.position = e.position + by;
    tile->on_drag(e);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0 / 60);
  }
  platform::Vec3 at() const { return tile->transform().local_position(); }

  platform::Engine engine;
  block* tile = nullptr;
};

TEST_F(TileTest, SlidesOneCellInThreeFrames) {
  drag({60, 0});
  EXPECT_EQ(tile->zahyouX, 1);
  EXPECT_EQ(board_state(0).A[0][1], kEmpty);
  frames(2);
  EXPECT_FLOAT_EQ(at().x, -120);
  frames(2);
  EXPECT_FLOAT_EQ(at().x, -50);
}

TEST_F(TileTest, TurnedBackMidSlideEndsOnItsCell) {
  drag({60, 0});
  frames(2);  // one step of the slide done; drags are taken again
  drag({-60, 0});
  EXPECT_EQ(tile->zahyouX, 0);
  frames(6);
  EXPECT_FLOAT_EQ(at().x, -200);
  EXPECT_FLOAT_EQ(at().y, 0);
}

TEST_F(TileTest, SolvedBoardDoesNotUnlockWhileWaitingForItsDeal) {
  BoardState& state = board_state(0);
  // Row pattern with the tile about to complete the middle row.
  for (int x = 0; x < 3; ++x) state.A[x][0] = "red", state.A[x][2] = "blue";
  state.A[1][1] = "yellow";
  state.A[2][1] = kEmpty;
  tile->color = "yellow";
  state.Redealing = true;
  drag({0, 60});  // refused (off the board), yet the pattern is tested again
  EXPECT_FALSE(state.LastOne);
  frames(2);
  state.Redealing = false;
  drag({0, 60});
  EXPECT_TRUE(state.LastOne);
}

}  // namespace
}  // namespace games::puzzle
