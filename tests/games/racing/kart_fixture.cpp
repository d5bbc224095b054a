/*
 * Carries a kart test from a loaded scene through the start of its race to a decision, on top of
 * the general scene test. The mode and match settings travel in static shell variables, written
 * before the scene loads so that its starts already see them.
 */
#include "games/racing/kart_fixture.hpp"

#include "games/racing/couse1.hpp"
#include "games/racing/handl3d.hpp"
#include "platform/core/object.hpp"
#include "platform/render/camera.hpp"
#include "shell/variable.hpp"

namespace games::racing::testing {

using shell::variable;

// Static variables outlive a test, so each one begins with cleared points and course number.
KartTest::KartTest() : SceneTest("kart-test-", 60) {
  variable::MatchPoint = variable::CouseNo = 0;
  variable::GamePoint.clear();
}

void KartTest::load(const std::string& scene, bool versus_computer) {
  variable::VSCOM = versus_computer;
  load_scene(scene);
}

void KartTest::load_computer_race(const char* course) {
  variable::MatchPoint = 2;
  load(course, true);
  // Nothing here looks at what the cameras see, and tracking it is the costliest part of a headless frame.
  for (const char* view : {"Camera3D0", "Camera3D1"}) component<platform::Camera>(view).set_enabled(false);
  if (std::string(course) == "cart3Dver1.0") {
    frames(40);
    tap("button1");
  }
}

void KartTest::start_race(const char* mode_button) {
  tap(mode_button);
  seconds(12.6);
  ASSERT_TRUE(handl3D::Acsel);
}

// With 120 seconds at 20 frames a second the loop runs at most 2400 frames; the final return
// catches a race decided in the last one.
bool KartTest::run_until_decided(double max_seconds, int frame_rate) {
  auto* course = engine().scene().find_any("couse")->get_component<couse1>();
  for (int frame = 0; frame < max_seconds * frame_rate; ++frame) {
    if (course->goal) return true;
    engine().frame(1.0 / frame_rate);
  }
  return course->goal;
}

}  // namespace games::racing::testing
