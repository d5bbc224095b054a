/*
 * Every helper that lets time pass ends up in frames(), which steps the engine and checks after
 * each step that the texts fit. The flags in `variable` and the language are static and outlive an
 * engine, so the constructor resets them for each test. load_scene() has to come first, since
 * there is no engine before it.
 */
#include "test_folder.hpp"
#include "golf_fixture.hpp"

#include <stdexcept>

#include "games/golf/ball_colider_jump_golf.hpp"
#include "games/golf/joystck_jump_golf.hpp"
#include "games/texts_fit.hpp"
#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/screen_space.hpp"
#include "platform/ui/text.hpp"
#include "shell/langini.hpp"
#include "shell/variable.hpp"

namespace games::golf::testing {

using namespace platform;
using shell::variable;

GolfTest::GolfTest() {
  folder_ = test_support::test_folder("golf-test-");
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  variable::VSCOM = variable::TIMESTOP = variable::tutorialOn = false;
  shell::Langini::Lang = 0;
}

GolfTest::~GolfTest() {
  // The engine goes first, so it is gone before the folder with its preferences file is deleted.
  engine_.reset();
  variable::VSCOM = false;
  std::filesystem::remove_all(folder_);
}

void GolfTest::load_scene(const char* scene, bool one_player) {
  // Without this reset the assignment below would build the new engine while the old one still
  // lived.
  engine_.reset();
  // Set before the load, so the scene's objects find the mode already chosen.
  variable::VSCOM = one_player;
  engine_ = std::make_unique<Engine>(1);
  AppOptions options;
  options.headless = true;
  options.prefs_path = (folder_ / "prefs.json").string();
  install_platform_modules(*engine_, options);
  ASSERT_TRUE(engine_->load_scene_now(scene));
  frames(30);
}

void GolfTest::choose() { tap("button1"); }

void JumpGolfTest::to_match() {
  choose();
  tap("skip1");
  if (!variable::VSCOM) tap("skip2");
  ASSERT_TRUE(run_until([] { return variable::GameStart == 51; }));
  auto* message = find("Player1/Text").get_component<Text>();
  // The text can also be empty before "Start" appears, so waiting only for an empty text could
  // return too early.
  ASSERT_TRUE(run_until([&] { return message->text == "Start"; }));
  ASSERT_TRUE(run_until([&] { return message->text.empty(); }));
}

double GolfTest::run_to(uint8_t phase) {
  // A timeout is recorded as a failure, but the current time is still returned and the test goes
  // on.
  EXPECT_TRUE(run_until([&] { return variable::GameStart == phase; }, 40)) << int(phase);
  return engine_->time().time;
}

void GolfTest::frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine_->frame(1.0 / engine_->time().target_frame_rate);
    games::testing::expect_texts_fit(*engine_);
  }
}

void GolfTest::seconds(double s) {
  // The condition never holds, so this runs until the first frame past `s`; the false result is
  // expected.
  run_until([] { return false; }, s);
}

Object& GolfTest::find(const std::string& name) {
  Object* o = engine_->scene().find_any(name);
  if (!o) throw std::runtime_error("no object " + name);
  return *o;
}

void GolfTest::tap(const std::string& name) {
  // Taken once, so the release lands where the press did even if the object moves in between.
  Vec2 at = *screen_center(find(name));
  auto* events = engine_->module<EventSystem>();
  events->pointer_down(0, at);
  frames(1);
  events->pointer_up(0, at);
  frames(1);
}

Rigidbody& GolfTest::ball(int player) {
  return *find(player == 1 ? "Sphere1" : "Sphere2").get_component<Rigidbody>();
}

BallColiderJumpGolf& JumpGolfTest::sensor(int player) {
  return *find(player == 1 ? "Cube1/Sphere1" : "Cube2/Sphere2").get_component<BallColiderJumpGolf>();
}

joystckJumpGolf& JumpGolfTest::pad(int player) {
  return *find(player == 1 ? "joystick1" : "joystick2").get_component<joystckJumpGolf>();
}

void JumpGolfTest::pull_and_release(int player, Vec2 by) {
  joystckJumpGolf& p = pad(player);
  const Vec2 rest = p.StartPosition.xy();
  PointerEvent e;
  e.position = rest + by;
  // The pad's handlers are called directly, without the event system, and no frame runs between
  // drag and release.
  p.on_drag(e);
  p.on_end_drag(e);
}

void GolfTest::put(int player, Vec3 at) {
  Rigidbody& b = ball(player);
  b.transform().set_position(at);
  // Otherwise the ball would keep its old speed at the new place.
  b.set_velocity({});
}

}  // namespace games::golf::testing
