/*
 * Brings up the court scene for a test and gives access to its players, referee and ball. load
 * builds on load_unstarted, then runs frames and presses a menu button. The accessors dereference
 * what they look up, so a scene must be loaded first.
 */
#include "court_fixture.hpp"

#include "games/baseball/menuball3d.hpp"
#include "games/tennis/ballcollider.hpp"
#include "games/tennis/tenis_player.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "shell/variable.hpp"

namespace games::tennis::testing {

using namespace platform;
using shell::variable;

void CourtTest::load(int points_to_win, bool versus_computer, uint64_t seed) {
  load_unstarted(versus_computer, seed);
  frames(2);
  if (points_to_win == 0) return;
  // Seven points press "button1", other targets "button2". The target is then written over the
  // menu's, so load(3) plays to 3.
  find(points_to_win == 7 ? "button1" : "button2").get_component<baseball::menuball3D>()->on_pointer_down({});
  frames(1);
  variable::GamePoint[0] = points_to_win;
}

void CourtTest::load_unstarted(bool versus_computer, uint64_t seed) {
  // Set before the load, so the scene starts with the mode already decided.
  variable::VSCOM = versus_computer;
  load_scene("3dBallGame", 0, seed);
}

tenisPlayer& CourtTest::player(const std::string& name) { return *find(name).get_component<tenisPlayer>(); }
ballcollider& CourtTest::judge() { return *find("Sphere").get_component<ballcollider>(); }
Rigidbody& CourtTest::ball() { return *find("Sphere").get_component<Rigidbody>(); }

std::optional<Vec3> CourtTest::landing(int limit) {
  Vec3 before = ball().velocity();
  bool hit = false;
  for (int i = 0; i < limit; ++i) {
    frames(1);
    Vec3 v = ball().velocity();
    // A toss moves the ball straight up, so a jump in x speed from under 10 to over 10 within one
    // frame marks the racket's hit.
    if (!hit && std::abs(v.x) > 10 && std::abs(before.x) < 10) hit = true;
    before = v;
    Vec3 p = ball().transform().position();
    if (hit && p.y < -92.5f) return p;
  }
  // Empty when no hit, or no landing after it, came within the limit.
  return std::nullopt;
}

}  // namespace games::tennis::testing
