#pragma once
// A figure scene in a headless engine on a screen of a chosen size, at 60
// frames a second, with a pointer to work the stick or the pad and the
// Space key.

#include <stdexcept>
#include <string>

#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "shell/shell_fixture.hpp"

namespace games::figures::testing {

class FiguresTest : public shell::testing::ShellTest {
 protected:
  ~FiguresTest() override;

  // Loads a scene (registered, or put in place by the test) on a screen of this size.
  void load(const std::string& scene, int width = 1080, int height = 1920);
  platform::Object& object(const std::string& name);
  template <class T>
  T& component(const std::string& name) {
    T* c = object(name).get_component<T>();
    if (!c) throw std::runtime_error("no " + std::string(T::kClassName) + " on " + name);
    return *c;
  }
  // Presses the centre of a UI element and moves the pointer by `by` screen pixels
  // in `steps` frames, holding it there.
  void press_and_move(const std::string& element, platform::Vec2 by, int steps = 3);
  void release();
  void space(bool down);
};

}  // namespace games::figures::testing
