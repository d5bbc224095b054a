// The play banner's timeline on both sides: a scoring play waits 1.5 s more
// before the scoreboard is rewritten, and the pitcher gets the ball back only
// after the lights and the pose, a second later.

#include <gtest/gtest.h>

#include "games/baseball/baseball_fixture.hpp"
#include "games/baseball/baseball_player.hpp"
#include "games/baseball/rules.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::baseball::testing {
namespace {

using shell::variable;

class PlayBanner : public BaseballTest {
 protected:
  std::string label(const char* name) { return find("Panel1").find_child(name)->get_component<platform::Text>()->text; }
};

// "DOUBLE" shows no points banner but waits like "HOMERUN" and "HIT".
TEST_F(PlayBanner, EveryScoringPlayWaitsBeforeTheScoreboard) {
  for (const char* play : {"HOMERUN", "HIT", "DOUBLE"}) {
    SCOPED_TRACE(play);
    load("Baseball");
    variable::GamePoint = new_game_counters(6);
    variable::GamePoint[item::points_while_play1_pitches] = 2;
    variable::GameStart = phase::play1_pitch_live;
    for (const char* name : {"play1", "play2"}) {
      auto* side = find(name).get_component<BaseballPlayer>();
      side->start_routine("wait", side->wait(play));
    }
    frames(60 * 2.9);
    EXPECT_EQ(label("scorebord"), "0 - 0");
    EXPECT_EQ(variable::GameStart, phase::play1_play_over);
    frames(60 * 0.2);
    EXPECT_EQ(label("scorebord"), "2 - 0");
    // The ball goes back to the pitcher's hand only after the pose's second.
    frames(60 * 0.8);
    EXPECT_EQ(variable::GameStart, phase::play1_play_over);
  }
}

// The white flash over each half belongs to the result: it must not cover the field in play.
TEST_F(PlayBanner, TheResultFlashShowsOnlyAtTheResult) {
  load("Baseball");
  frames(60 * 2);
  for (const char* panel : {"Panel1", "Panel2"}) EXPECT_FALSE(find(panel).find_child("Image")->active_self()) << panel;
  variable::GamePoint = new_game_counters(6);
  auto* side = find("play1").get_component<BaseballPlayer>();
  side->start_routine("result", side->result());
  frames(12);
  platform::Object& flash = *find("Panel1").find_child("Image");
  EXPECT_TRUE(flash.active_self());
  EXPECT_GT(flash.transform().local_scale().x, 0.1f);  // on its way in
  frames(60 * 1.5);
  EXPECT_LT(flash.transform().local_scale().x, 0.01f);  // and gone again
}

}  // namespace
}  // namespace games::baseball::testing
