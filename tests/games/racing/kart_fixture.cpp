#include "games/racing/kart_fixture.hpp"

#include "games/racing/couse1.hpp"
#include "games/racing/handl3d.hpp"
#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/screen_space.hpp"
#include "shell/langini.hpp"
#include "shell/variable.hpp"

namespace games::racing::testing {

using namespace platform;
using shell::variable;

KartTest::KartTest() {
  folder_ = std::filesystem::temp_directory_path() /
            ("kart-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  variable::VSCOM = variable::TIMESTOP = false;
  variable::MatchPoint = variable::CouseNo = 0;
  variable::GamePoint.clear();
  shell::Langini::Lang = 0;
}

KartTest::~KartTest() {
  engine_.reset();
  variable::VSCOM = variable::TIMESTOP = false;
  std::filesystem::remove_all(folder_);
}

void KartTest::load(const std::string& scene, bool versus_computer) {
  engine_.reset();
  variable::VSCOM = versus_computer;
  engine_ = std::make_unique<Engine>(1);
  AppOptions options;
  options.headless = true;
  options.prefs_path = (folder_ / "prefs.json").string();
  install_platform_modules(*engine_, options);
  ASSERT_TRUE(engine_->load_scene_now(scene));
  frames(1);
}

void KartTest::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->frame(1.0 / 60);
}

void KartTest::seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

Object& KartTest::find(const std::string& name) {
  Object* o = nullptr;
  auto slash = name.find('/');
  if (slash == std::string::npos) {
    o = engine_->scene().find_any(name);
  } else if (Object* root = engine_->scene().find_any(name.substr(0, slash))) {
    o = root->find_child(name.substr(slash + 1));
  }
  if (!o) throw std::runtime_error("no object " + name);
  return *o;
}

Vec2 KartTest::centre(const std::string& name) {
  auto at = screen_center(find(name));
  if (!at) throw std::runtime_error(name + " is not on the screen");
  return *at;
}

void KartTest::press(int pointer, Vec2 at) {
  engine_->module<EventSystem>()->pointer_down(pointer, at);
  frames(1);
}

void KartTest::move(int pointer, Vec2 to) {
  engine_->module<EventSystem>()->pointer_move(pointer, to);
  frames(1);
}

void KartTest::release(int pointer, Vec2 at) {
  engine_->module<EventSystem>()->pointer_up(pointer, at);
  frames(1);
}

void KartTest::tap(const std::string& name) {
  Vec2 at = centre(name);
  press(0, at);
  release(0, at);
}

void KartTest::start_race(const char* mode_button) {
  tap(mode_button);
  seconds(12.6);
  ASSERT_TRUE(handl3D::Acsel);
}

bool KartTest::run_until_decided(double max_seconds, int frame_rate) {
  auto* course = engine_->scene().find_any("couse")->get_component<couse1>();
  for (int frame = 0; frame < max_seconds * frame_rate; ++frame) {
    if (course->goal) return true;
    engine_->frame(1.0 / frame_rate);
  }
  return course->goal;
}

}  // namespace games::racing::testing
