#include "games/tennis/basket_fixture.hpp"

#include "games/tennis/basket_phase.hpp"
#include "games/tennis/goalpost.hpp"
#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/screen_space.hpp"
#include "shell/langini.hpp"
#include "shell/variable.hpp"

namespace games::tennis::testing {

using namespace platform;
using shell::variable;

BasketTest::BasketTest() {
  folder_ = std::filesystem::temp_directory_path() /
            ("basket-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  variable::VSCOM = variable::TIMESTOP = variable::tutorialOn = false;
  variable::GamePoint.clear();
  shell::Langini::Lang = 0;
}

BasketTest::~BasketTest() {
  engine_.reset();
  std::filesystem::remove_all(folder_);
}

void BasketTest::load(bool one_player, uint64_t seed) {
  engine_.reset();
  variable::VSCOM = one_player;
  engine_ = std::make_unique<Engine>(seed);
  AppOptions options;
  options.headless = true;
  options.prefs_path = (folder_ / "prefs.json").string();
  install_platform_modules(*engine_, options);
  ASSERT_TRUE(engine_->load_scene_now("tenis2"));
  frames(1);
}

void BasketTest::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->frame(1.0 / engine_->time().target_frame_rate);
}

Object& BasketTest::find(const std::string& name) {
  Object* o = engine_->scene().find_any(name);
  if (!o) throw std::runtime_error("no object " + name);
  return *o;
}

void BasketTest::tap(const std::string& name) {
  Vec2 at = *screen_center(find(name));
  auto* events = engine_->module<EventSystem>();
  events->pointer_down(0, at);
  frames(1);
  events->pointer_up(0, at);
  frames(1);
}

void BasketTest::drag(const std::string& pad, float dx, int steps) {
  Vec2 at = *screen_center(find(pad));
  auto* events = engine_->module<EventSystem>();
  events->pointer_down(0, at);
  frames(1);
  for (int i = 1; i <= steps; ++i) {
    events->pointer_move(0, at + Vec2{dx * static_cast<float>(i) / static_cast<float>(steps), 0});
    frames(1);
  }
  events->pointer_up(0, at + Vec2{dx, 0});
  frames(1);
}

void BasketTest::start_match() {
  frames(30);
  tap("button1");
  ASSERT_EQ(variable::GameStart, basket_phase::rules);
  seconds(5.2);
  ASSERT_EQ(variable::GameStart, basket_phase::play);
}

void BasketTest::drop_in_basket(Object& ball) {
  Vec3 middle = find("GOAL").transform().position();
  ball.set_active(true);
  ball.transform().set_position(middle + Vec3{0, 30, 0});
  auto* body = ball.get_component<Rigidbody>();
  body->set_use_gravity(true);
  body->set_velocity({0, -40, 0});
  ball.get_component<SphereCollider>()->set_enabled(true);
  frames(30);
}

Object& BasketTest::ball(int index) { return *find("GOAL").get_component<GOALPOST>()->ball.at(index); }

}  // namespace games::tennis::testing
