#pragma once
// One of the duel scenes in a headless engine on a screen of a chosen size,
// at the scenes' 30 frames a second, with pointers to work the sticks.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {
class EventSystem;
}

namespace games::sticks::testing {

class DuelTest : public ::testing::Test {
 protected:
  DuelTest();
  ~DuelTest() override;

  void load(const std::string& scene, int width = 1080, int height = 1920);
  void frames(int n);
  platform::Object& find(const std::string& name);
  template <class T>
  T& component(const std::string& name) {
    T* c = find(name).get_component<T>();
    if (!c) throw std::runtime_error("no " + std::string(T::kClassName) + " on " + name);
    return *c;
  }
  platform::Engine& engine() { return *engine_; }

  // The screen point at the centre of a stick's knob.
  platform::Vec2 knob_on_screen(const std::string& stick);
  // A press on the knob, moved by `by` in `steps` frames; released unless hold.
  void pull(int pointer, const std::string& stick, platform::Vec2 by, int steps, bool hold = false);
  // Moves a held pointer by `by` in one frame.
  void move(int pointer, platform::Vec2 by);
  void release(int pointer);
  platform::EventSystem& pointers();

 private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace games::sticks::testing
