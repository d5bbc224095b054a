// Mini golf's controller in its scene: the start menu, the turn hand-over
// with its turn objects and cameras, the hole change with the honour, the
// summaries and the totals, and the result after the last hole of a set.

#include <gtest/gtest.h>

#include "games/golf/game_master.hpp"
#include "games/golf/golf_camera.hpp"
#include "games/golf/houkou.hpp"
#include "games/golf/mini_golf_fixture.hpp"
#include "games/golf/mini_golf_rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace games::golf::testing {
namespace {

using platform::Vec3;

// Reads what the screen shows through the named objects. An object can be active while its image
// is still switched off, so active and image_on answer different questions.
class MiniGolfTurns : public MiniGolfTest {
 protected:
  std::string text(const std::string& name) { return find(name).get_component<platform::Text>()->text; }
  bool active(const std::string& name) { return find(name).active_in_hierarchy(); }
  bool image_on(const std::string& name) { return find(name).get_component<platform::Image>()->enabled(); }

  // Both players holed out on `hole` with these strokes and totals; the last stroke was `last`'s.
  void hole_done(int hole, int strokes1, int strokes2, int total1, int total2, int last) {
    // The state is written straight into the statics, so no ball has to be played into a cup. The
    // totals are taken as given: the strokes are not tallied into them here.
    GameMaster::cousNo = hole;
    GameMaster::parshotNum = 3;
    GameMaster::Player1ShotNum = strokes1;
    GameMaster::Player2ShotNum = strokes2;
    GameMaster::Player1Score = total1;
    GameMaster::Player2Score = total2;
    GameMaster::Player1end = GameMaster::Player2end = true;
    GameMaster::NowPlayerNo = static_cast<uint8_t>(last);
    // ChangePlayer returns true when both players have holed out, and that call also starts the
    // timed hole change. The tests count their waits from here.
    ASSERT_TRUE(master().ChangePlayer(last));
  }
};

TEST_F(MiniGolfTurns, TheMenuStartsASetFreshWithPlayerOneOnItsFirstHole) {
  // The statics are spoiled before the scene loads, as an earlier set would leave them, so that
  // only the start of the new set can account for the clean values below.
  GameMaster::Player1ShotNum = 4;
  GameMaster::Player2ShotNum = 2;
  GameMaster::Player1Score = 6;
  GameMaster::Player2Score = -3;
  GameMaster::Player1end = GameMaster::Player2end = true;
  GameMaster::ThisHoleShot1 = 2;
  GameMaster::ThisHoleShot2 = -1;
  GameMaster::NowPlayerNo = 2;
  GameMaster::cousNo = 9;
  load();
  EXPECT_EQ(engine().time().target_frame_rate, 30);
  EXPECT_FALSE(active("GameControls"));
  start_set("button2");
  // The second button starts the second set, whose first hole is number 5, whatever hole number
  // was left over.
  EXPECT_EQ(GameMaster::cousNo, 5);
  EXPECT_EQ(GameMaster::NowPlayerNo, 1);
  EXPECT_EQ(GameMaster::Player1ShotNum + GameMaster::Player2ShotNum, 0);
  EXPECT_EQ(GameMaster::Player1Score, 0);
  EXPECT_EQ(GameMaster::Player2Score, 0);
  EXPECT_FALSE(GameMaster::Player1end || GameMaster::Player2end);
  // The left-over values were 2 and -1, which add up to 1, so a sum of 0 shows that they were
  // replaced.
  EXPECT_EQ(GameMaster::ThisHoleShot1 + GameMaster::ThisHoleShot2, 0);
  EXPECT_TRUE(active("Hole5"));
  EXPECT_FALSE(active("Hole0"));
  EXPECT_TRUE(active("club"));
  EXPECT_FALSE(active("club1"));
  // Both balls rest on the shared tee without pushing each other off it.
  for (int player : {1, 2}) {
    EXPECT_TRUE(body(player).use_gravity());
    EXPECT_NEAR(distance(body(player).transform().position(), kTee), 0, 1e-3);
  }
}

TEST_F(MiniGolfTurns, BackLeavesForTheMainMenu) {
  load();
  start_set("button3");
  // This button loads another scene, so from here on the objects of the golf scene must not be
  // looked up.
  EXPECT_EQ(engine().scene().name(), "mainMenu");
}

TEST_F(MiniGolfTurns, TheTurnPassesWithItsObjectsAndCameraUnlessTheOtherHasHoledOut) {
  load();
  start_set("button1");
  // False means that the hole goes on. The turn itself changes within the call, so the checks need
  // no frame in between.
  EXPECT_FALSE(master().ChangePlayer(1));
  EXPECT_EQ(GameMaster::NowPlayerNo, 2);
  for (const char* mine : {"club1", "Name2", "Turn2", "Camera2", "Info2", "zoomBar2", "sideBar2"})
    EXPECT_TRUE(active(mine)) << mine;
  for (const char* theirs : {"club", "Name1", "Turn1", "Camera1", "Info1", "zoomBar1", "sideBar1"})
    EXPECT_FALSE(active(theirs)) << theirs;
  EXPECT_TRUE(image_on("Turn2"));
  // Player 2's camera looks at his ball upside down, for the far side of the table.
  EXPECT_NEAR(find("Camera2").transform().euler_angles().z, 180, 1e-3);
  seconds(2);

  // With player 2 marked as holed out, his own last shot still passes the turn to player 1, who
  // has not finished.
  GameMaster::Player2end = true;
  EXPECT_FALSE(master().ChangePlayer(2));
  EXPECT_EQ(GameMaster::NowPlayerNo, 1);
  EXPECT_NEAR(find("Camera1").transform().euler_angles().z, 0, 1e-3);
  seconds(2);
  // Player 2 is out: every shot of player 1 keeps the turn with him and shows his objects again.
  find("zoomBar1").set_active(false);
  // The slider was hidden just before, so finding it active again shows that the call brings the
  // objects back even when the player stays the same.
  EXPECT_FALSE(master().ChangePlayer(1));
  EXPECT_EQ(GameMaster::NowPlayerNo, 1);
  EXPECT_TRUE(active("club"));
  EXPECT_TRUE(active("zoomBar1"));
  EXPECT_FALSE(active("club1"));

  GameMaster::Player1end = true;
  // Now both end flags are set, and the return value turns to true.
  EXPECT_TRUE(master().ChangePlayer(1));
}

TEST_F(MiniGolfTurns, TheHoleChangeShowsTheTotalsAndGivesTheHonourToFewerStrokes) {
  load();
  start_set("button1");
  hole_done(0, 2, 4, -1, 1, 2);
  EXPECT_EQ(GameMaster::ThisHoleShot1, -1);
  EXPECT_EQ(GameMaster::ThisHoleShot2, 1);
  EXPECT_EQ(text("Summary1/Text3"), "Total  SCORE : -1");
  EXPECT_EQ(text("Summary2/Text3"), "Total  SCORE : 1");
  EXPECT_FALSE(image_on("Summary1"));
  EXPECT_FALSE(active("HoleOut1"));
  seconds(0.6);
  EXPECT_TRUE(image_on("Summary1"));
  EXPECT_TRUE(image_on("Summary2"));
  seconds(1);
  EXPECT_FALSE(active("club"));
  EXPECT_FALSE(active("club1"));
  seconds(2.5);
  // The next hole, with player 1 first.
  EXPECT_EQ(GameMaster::cousNo, 1);
  EXPECT_EQ(GameMaster::NowPlayerNo, 1);
  EXPECT_FALSE(active("Hole0"));
  EXPECT_TRUE(active("Hole1"));
  // The scene's light, which the meshes are shaded with, turned for the hole.
  EXPECT_NEAR(find("Directional Light").transform().euler_angles().y, 260, 1e-3);
  EXPECT_TRUE(find("Directional Light").get_component<platform::Light>()->is_active_and_enabled());
  EXPECT_EQ(text("Info1/shot"), "Shot : 0");
  EXPECT_EQ(text("Info1/score"), "SCORE : -1");
  EXPECT_EQ(text("Info2/score"), "SCORE : 1");
  EXPECT_TRUE(active("club"));
  EXPECT_FALSE(active("Camera1"));
  EXPECT_FALSE(active("club1"));
  EXPECT_FALSE(GameMaster::Player1end || GameMaster::Player2end);
  EXPECT_FALSE(body(1).use_gravity()) << "the balls come back into play with the last step";
  seconds(1.6);
  EXPECT_TRUE(active("Camera1"));
  EXPECT_TRUE(active("Info1"));
  EXPECT_EQ(GameMaster::Player1ShotNum + GameMaster::Player2ShotNum, 0);
  EXPECT_EQ(GameMaster::ThisHoleShot1 + GameMaster::ThisHoleShot2, 0);
  EXPECT_FALSE(active("Summary1"));
  for (int player : {1, 2}) {
    EXPECT_TRUE(body(player).use_gravity());
    Vec3 at = body(player).transform().position();
    EXPECT_NEAR(at.x, kTee.x, 1e-3);
    EXPECT_NEAR(at.z, kTee.z, 1e-3);
  }
  // The camera is over the ball on the tee and the mini-map over the new hole.
  EXPECT_NEAR(find("Camera1").transform().position().z, kTee.z, 1e-3);
  EXPECT_NEAR(find("MiniCamera").transform().position().x, mini_map_view(1)->position.x, 1e-3);
  EXPECT_FLOAT_EQ(find("MiniCamera").get_component<platform::Camera>()->orthographic_size, 70);
}

TEST_F(MiniGolfTurns, EqualStrokesAndEqualTotalsKeepThePreviousPlayerFirst) {
  load();
  start_set("button1");
  // Strokes and totals are both level, so the honour stays with player 2, who played last.
  hole_done(0, 3, 3, 0, 0, 2);
  // 4.2 seconds is late enough for the honour to be decided, though the change itself is still
  // running.
  seconds(4.2);
  EXPECT_EQ(GameMaster::NowPlayerNo, 2);
  EXPECT_TRUE(active("club1"));
  EXPECT_FALSE(active("club"));
  // Equal strokes: the lower total plays first.
  seconds(2);
  hole_done(1, 3, 3, 2, -1, 2);
  seconds(4.2);
  EXPECT_EQ(GameMaster::NowPlayerNo, 2);
  // The rest of the hole change must run out before the next one is started, or the two would
  // overlap.
  seconds(2);
  // Player 2 played last again, but this time the lower total of -2 gives the honour to player 1,
  // so the total goes before the previous order.
  hole_done(2, 3, 3, -2, 1, 2);
  seconds(4.2);
  EXPECT_EQ(GameMaster::NowPlayerNo, 1);
}

TEST_F(MiniGolfTurns, TheLastHoleOfASetNamesTheWinnerAndShowsTheEndPanel) {
  struct Case {
    int hole, total1, total2;
    const char* word1;
    const char* word2;
  };
  // Both sets' last holes are covered, with a win for each side and a draw. The strokes are equal
  // in each case, so the words can come only from the totals.
  for (const Case& c : {Case{4, 2, -1, "lose", "win"}, Case{9, -3, 0, "win", "lose"}, Case{4, 1, 1, "draw", "draw"}}) {
    SCOPED_TRACE(c.hole);
    // Each case loads the scene anew, so no panel or running wait from the case before is left.
    load();
    start_set("button1");
    hole_done(c.hole, 3, 3, c.total1, c.total2, 1);
    // Each summary speaks to its own player: totals of 2 and -1 read as "lose" for player 1 and
    // "win" for player 2.
    EXPECT_EQ(text("Summary1/Text2"), c.word1);
    EXPECT_EQ(text("Summary2/Text2"), c.word2);
    EXPECT_TRUE(active("HoleOut1"));
    EXPECT_TRUE(active("HoleOut2"));
    // The two waits, 4.9 and then 0.2 seconds, enclose the moment the panel opens, about 5 seconds
    // after the last stroke.
    seconds(4.9);
    EXPECT_FALSE(active("EndPanel"));
    seconds(0.2);
    EXPECT_TRUE(active("EndPanel"));
    // The hole number stays where it was, since the end of a set leads to the panel and not to a
    // next hole. The strokes are still cleared, from 3 to 0.
    EXPECT_EQ(GameMaster::cousNo, c.hole);
    EXPECT_EQ(GameMaster::Player1ShotNum, 0);
  }
}

}  // namespace
}  // namespace games::golf::testing
