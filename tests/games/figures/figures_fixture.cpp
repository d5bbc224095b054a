#include "games/figures/figures_fixture.hpp"

#include "platform/input/keyboard.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/screen_space.hpp"
#include "shell/variable.hpp"

namespace games::figures::testing {

using namespace platform;

namespace {
constexpr int kPointer = 1;
}

FiguresTest::~FiguresTest() { shell::variable::TIMESTOP = false; }

void FiguresTest::load(const std::string& scene, int width, int height) {
  engine().screen().width = width;
  engine().screen().height = height;
  ASSERT_TRUE(engine().load_scene_now(scene));
  frames(1);
}

Object& FiguresTest::object(const std::string& name) {
  Object* o = engine().scene().find_any(name);
  if (!o) throw std::runtime_error("no object " + name);
  return *o;
}

void FiguresTest::press_and_move(const std::string& element, Vec2 by, int steps) {
  auto at = screen_center(object(element));
  if (!at) throw std::runtime_error(element + " is not on the screen");
  auto* events = engine().module<EventSystem>();
  events->pointer_down(kPointer, *at);
  frames(1);
  for (int i = 1; i <= steps; ++i) {
    events->pointer_move(kPointer, *at + by * (static_cast<float>(i) / static_cast<float>(steps)));
    frames(1);
  }
}

void FiguresTest::release() {
  auto* events = engine().module<EventSystem>();
  auto at = events->pointer_position(kPointer);
  events->pointer_up(kPointer, at ? *at : Vec2{});
  frames(1);
}

void FiguresTest::space(bool down) { keyboard()->set(Key::space, down); }

}  // namespace games::figures::testing
