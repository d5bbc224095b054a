#pragma once
// A headless engine set up as the app sets it up, with a preferences folder of
// its own named after the running test: a scene loaded, frames stepped, objects
// found by name or path, and pointers pressed through the event system. A text
// cut short by its box in any frame fails the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {
class EventSystem;
}

namespace games::testing {

class SceneTest : public ::testing::Test {
 protected:
  // The folder is named `folder_prefix` and the test's name. A frame_rate of 0 steps
  // frames at the scene's own target rate; another steps them at that fixed rate.
  // The shell's shared state starts as in a fresh run; a game resets its own in its
  // fixture's constructor.
  explicit SceneTest(const std::string& folder_prefix, int frame_rate = 0);
  ~SceneTest() override;

  struct Screen {
    int width;
    int height;
  };
  // A fresh engine on the seed, on a screen of that size if given, in the scene; then
  // `first_frames` frames, so that every start has run unless it is 0.
  void load_scene(const std::string& scene, int first_frames = 1, uint64_t seed = 1,
                  std::optional<Screen> screen = std::nullopt);
  // An empty preferences folder, as on a first run; the engine is gone until the next load.
  void clear_prefs();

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

  // Pointers at screen points or at the centre of an element; each step runs a frame.
  platform::EventSystem& pointers();
  platform::Vec2 centre(const std::string& name);
  void press(int pointer, platform::Vec2 at);
  void move(int pointer, platform::Vec2 to);
  void release(int pointer, platform::Vec2 at);
  // Presses and releases the centre of an active element.
  void tap(const std::string& name);

 private:
  int frame_rate() const;

  int frame_rate_;
  std::filesystem::path folder_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace games::testing
