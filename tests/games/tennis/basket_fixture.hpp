#pragma once
// An engine set up as the app sets it up, with a fresh preferences file, in
// the scene "tenis2"; a start through its menu, taps and drags on its pads,
// and a ball dropped into the basket.

#include <cstdint>
#include <string>

#include "games/scene_test.hpp"

namespace games::tennis::testing {

class BasketTest : public games::testing::SceneTest {
 protected:
  BasketTest();

  // A fresh engine on the seed, in "tenis2" as one or two players, after its first frame.
  void load(bool one_player, uint64_t seed = 1);
  // Presses a pad, moves it by dx over `frames` frames and lets go.
  void drag(const std::string& pad, float dx, int frames);
  // "button1", then the rules: the match serves its first pair 3.7 s later.
  void start_match();
  // Puts the ball above the basket's middle, falling: it lands in the scoring trigger.
  void drop_in_basket(platform::Object& ball);
  // The ball of that index of the basket's list.
  platform::Object& ball(int index);
};

}  // namespace games::tennis::testing
