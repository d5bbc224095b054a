#include "games/golf/mini_golf_fixture.hpp"

#include <cmath>
#include <stdexcept>

#include "games/golf/game_master.hpp"
#include "games/golf/houkou.hpp"
#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/screen_space.hpp"
#include "shell/langini.hpp"
#include "shell/variable.hpp"

namespace games::golf::testing {

using namespace platform;

MiniGolfTest::MiniGolfTest() {
  folder_ = std::filesystem::temp_directory_path() /
            ("mini-golf-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  shell::variable::TIMESTOP = false;
  shell::Langini::Lang = 0;
  // The game's state outlives scenes; each test starts from the state of a fresh run.
  GameMaster::NewSet();
  GameMaster::cousNo = 0;
  GameMaster::parshotNum = 0;
}

MiniGolfTest::~MiniGolfTest() {
  engine_.reset();
  std::filesystem::remove_all(folder_);
}

void MiniGolfTest::load() {
  engine_.reset();
  engine_ = std::make_unique<Engine>(1);
  AppOptions options;
  options.headless = true;
  options.prefs_path = (folder_ / "prefs.json").string();
  install_platform_modules(*engine_, options);
  ASSERT_TRUE(engine_->load_scene_now("miniGolf"));
  frames(1);
}

void MiniGolfTest::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->frame(1.0 / engine_->time().target_frame_rate);
}

void MiniGolfTest::seconds(double s) { frames(static_cast<int>(std::lround(s * engine_->time().target_frame_rate))); }

Object& MiniGolfTest::find(const std::string& name) {
  Object* o = engine_->scene().find_any(name);
  if (!o) throw std::runtime_error("no object " + name);
  return *o;
}

houkou& MiniGolfTest::pad(int player) { return *find(player == 2 ? "club1" : "club").get_component<houkou>(); }

Rigidbody& MiniGolfTest::body(int player) { return *find(player == 2 ? "Ball2" : "Ball1").get_component<Rigidbody>(); }

GameMaster& MiniGolfTest::master() { return *find("Canvas").get_component<GameMaster>(); }

void MiniGolfTest::start_set(const char* button) {
  EventSystem& events = *engine_->module<EventSystem>();
  Vec2 at = *screen_center(find(button));
  events.pointer_down(0, at);
  frames(1);
  events.pointer_up(0, at);
  seconds(5);
}

void MiniGolfTest::aim(int player, Vec2 by) {
  EventSystem& events = *engine_->module<EventSystem>();
  Vec2 from = *screen_center(find(player == 2 ? "club1" : "club"));
  events.pointer_down(0, from);
  frames(1);
  for (int i = 1; i <= 6; ++i) {
    events.pointer_move(0, from + by * (static_cast<float>(i) / 6));
    frames(1);
  }
  held_ = from + by;
}

void MiniGolfTest::release(int) {
  engine_->module<EventSystem>()->pointer_up(0, held_);
  frames(1);
}

void MiniGolfTest::stroke(int player, Vec2 by) {
  aim(player, by);
  release(player);
  frames(1);
}

Vec2 MiniGolfTest::pull_for(int player, float heading, float power) {
  // Both cameras look along a heading of 341 degrees.
  float degree = heading - 341;
  float a = degree - (player == 2 ? 275.0f : 90.0f);
  float angle = -a * kDeg2Rad;
  float length = power + 100;
  return {-std::cos(angle) * length, -std::sin(angle) * length};
}

}  // namespace games::golf::testing
