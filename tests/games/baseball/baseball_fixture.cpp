/*
 * Plays one pitch against one swing in a loaded baseball scene, frame by frame, and reports the
 * moment the bat met the ball. pitch_and_swing overwrites the game phase and counters, so a scene
 * must be loaded first, and verdict is read after it from the banner on Panel1.
 */
#include "games/baseball/baseball_fixture.hpp"

#include "games/baseball/baseball_player.hpp"
#include "games/baseball/hi_score.hpp"
#include "games/baseball/public_hensuu.hpp"
#include "games/baseball/rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::baseball::testing {

using namespace platform;
using shell::variable;

// These are statics and would otherwise carry over from an earlier test.
BaseballTest::BaseballTest() : SceneTest("baseball-test-") {
  variable::CouseNo = 0;
  HIscore::HOMERUN = HIscore::HIT = HIscore::SANSIN = 0;
}

std::optional<BaseballTest::Contact> BaseballTest::pitch_and_swing(int type, int swing_delay, int swing_side) {
  variable::GameStart = phase::play1_holds;
  variable::GamePoint = new_game_counters(6);
  auto* pitcher = find("play1").get_component<BaseballPlayer>();
  auto* batter = find("play2").get_component<BaseballPlayer>();
  auto* clock = find("players").get_component<publicHensuu>();
  auto* ball = find("Sphere").get_component<Rigidbody>();
  Transform& pivot = find("play2").transform().find("roteto")->object().transform();
  pitcher->throwball(type);
  int side = swing_side ? swing_side : pitch_of(type)->side;
  std::optional<Contact> contact;
  for (int frame = 0; frame < 360 && variable::GameStart != phase::play1_play_over; ++frame) {
    if (frame == swing_delay) batter->swing(side == 2 ? 0.07f : -0.07f);
    float angle = pivot.euler_angles().y;
    int timing = clock->timing;
    Vec3 before = ball->velocity();
    frames(1);
    // A hit shows as the running pitch clock dropping to 0 within one frame while the ball was
    // still flying towards positive x. Angle and clock were read before that frame, hence the
    // added 1 for its step.
    if (!contact && before.x > 0 && clock->timing == 0 && timing > 0)
      contact = Contact{angle, timing + 1, ball->velocity()};
  }
  return contact;
}

std::string BaseballTest::verdict() { return find("Panel1").find_child("Text1")->get_component<Text>()->text; }

}  // namespace games::baseball::testing
