#pragma once
// A kart scene in a headless engine set up as the app sets it up, with
// pointers on its elements and the race's parts at hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace games::racing::testing {

class KartTest : public ::testing::Test {
 protected:
  KartTest();
  ~KartTest() override;

  // A fresh engine in the scene; one frame runs so that every start has run.
  void load(const std::string& scene, bool versus_computer = false);
  void frames(int n);
  void seconds(double s);
  platform::Engine& engine() { return *engine_; }
  // By name or path, hidden objects too.
  platform::Object& find(const std::string& name);
  template <class T>
  T& component(const std::string& name) {
    T* c = find(name).get_component<T>();
    if (!c) throw std::runtime_error(name + " has no " + T::kClassName);
    return *c;
  }

  // Pointers at screen points or at the centre of an element.
  platform::Vec2 centre(const std::string& name);
  void tap(const std::string& name);
  void press(int pointer, platform::Vec2 at);
  void move(int pointer, platform::Vec2 to);
  void release(int pointer, platform::Vec2 at);

  // Taps a mode button and runs the start sequence to "Go".
  void start_race(const char* mode_button = "button1");
  // Frames until the race is decided, at most max_seconds of game time; whether it was.
  bool run_until_decided(double max_seconds, int frame_rate = 60);

 private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace games::racing::testing
