#include "games/sticks/duel_fixture.hpp"

#include <stdexcept>

#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/screen_space.hpp"
#include "shell/variable.hpp"

namespace games::sticks::testing {

using namespace platform;

DuelTest::DuelTest()
    : folder_(std::filesystem::temp_directory_path() /
              ("sticks-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {}

DuelTest::~DuelTest() {
  engine_.reset();
  shell::variable::TIMESTOP = false;
  std::filesystem::remove_all(folder_);
}

void DuelTest::load(const std::string& scene, int width, int height) {
  engine_.reset();
  std::filesystem::remove_all(folder_);
  AppOptions options;
  options.headless = true;
  options.prefs_path = (folder_ / "prefs.json").string();
  engine_ = std::make_unique<Engine>(1);
  engine_->screen().width = width;
  engine_->screen().height = height;
  install_platform_modules(*engine_, options);
  ASSERT_TRUE(engine_->load_scene_now(scene));
  frames(1);
}

void DuelTest::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->frame(1.0 / 30);
}

Object& DuelTest::find(const std::string& name) {
  Object* o = engine_->scene().find_any(name);
  if (!o) throw std::runtime_error("no object " + name);
  return *o;
}

EventSystem& DuelTest::pointers() { return *engine_->module<EventSystem>(); }

Vec2 DuelTest::knob_on_screen(const std::string& stick) {
  auto at = screen_center(find(stick));
  if (!at) throw std::runtime_error(stick + " is not on the screen");
  return *at;
}

void DuelTest::pull(int pointer, const std::string& stick, Vec2 by, int steps, bool hold) {
  const Vec2 from = knob_on_screen(stick);
  pointers().pointer_down(pointer, from);
  frames(1);
  for (int i = 1; i <= steps; ++i) {
    pointers().pointer_move(pointer, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
    frames(1);
  }
  if (!hold) release(pointer);
}

void DuelTest::move(int pointer, Vec2 by) {
  auto at = pointers().pointer_position(pointer);
  pointers().pointer_move(pointer, (at ? *at : Vec2{}) + by);
  frames(1);
}

void DuelTest::release(int pointer) {
  auto at = pointers().pointer_position(pointer);
  pointers().pointer_up(pointer, at ? *at : Vec2{});
  frames(1);
}

}  // namespace games::sticks::testing
