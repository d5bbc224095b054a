#pragma once
// An engine set up as the app sets it up, with a fresh preferences file, in
// the scene "tenis2"; a start through its menu, taps and drags on its pads,
// and a ball dropped into the basket.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/math.hpp"

namespace platform {
class Object;
}

namespace games::tennis::testing {

class BasketTest : public ::testing::Test {
 protected:
  BasketTest();
  ~BasketTest() override;

  // A fresh engine on the seed, in "tenis2" as one or two players, after its first frame.
  void load(bool one_player, uint64_t seed = 1);
  void frames(int n);
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  platform::Engine& engine() { return *engine_; }
  platform::Object& find(const std::string& name);
  template <class T>
  T& component(const std::string& name) {
    T* c = find(name).get_component<T>();
    if (!c) throw std::runtime_error(name + " has no " + T::kClassName);
    return *c;
  }

  // Presses and releases the centre of an active UI element.
  void tap(const std::string& name);
  // Presses a pad, moves it by dx over `frames` frames and lets go.
  void drag(const std::string& pad, float dx, int frames);
  // "button1", then the rules: the match serves its first pair 3.7 s later.
  void start_match();
  // Puts the ball above the basket's middle, falling: it lands in the scoring trigger.
  void drop_in_basket(platform::Object& ball);
  // The ball of that index of the basket's list.
  platform::Object& ball(int index);

 private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace games::tennis::testing
