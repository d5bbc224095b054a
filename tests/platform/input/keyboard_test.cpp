/*
 * Key changes enter through set(), which updates the held state and marks a press or release for
 * the current frame. When the keyboard is an engine module, engine.frame() clears those marks
 * while held keys stay held. Tests that need no frame to pass use a bare Keyboard. Key names are
 * looked up separately, by a function that returns nullopt for an unknown name.
 */
#include "platform/input/keyboard.hpp"

#include <gtest/gtest.h>

#include "platform/core/engine.hpp"

namespace platform {
namespace {

TEST(Keyboard, PressIsSeenForOneFrameAndHeldUntilRelease) {
  Engine engine;
  Keyboard& keys = engine.add_module<Keyboard>();
  keys.set(Key::space, true);
  EXPECT_TRUE(keys.held(Key::space));
  EXPECT_TRUE(keys.pressed_this_frame(Key::space));
  engine.frame(1.0 / 60);
  EXPECT_TRUE(keys.held(Key::space));
  EXPECT_FALSE(keys.pressed_this_frame(Key::space));
  keys.set(Key::space, true);  // key repeat is no new press
  EXPECT_FALSE(keys.pressed_this_frame(Key::space));
  keys.set(Key::space, false);
  EXPECT_FALSE(keys.held(Key::space));
  EXPECT_TRUE(keys.released_this_frame(Key::space));
  EXPECT_FALSE(keys.held(Key::escape));
}

TEST(Keyboard, TapBetweenTwoFramesCountsAsPressAndRelease) {
  Keyboard keys;
  keys.set(Key::up, true);
  // No frame passes between the two calls, so the release must not wipe out the press mark.
  keys.set(Key::up, false);
  EXPECT_TRUE(keys.pressed_this_frame(Key::up));
  EXPECT_TRUE(keys.released_this_frame(Key::up));
  EXPECT_FALSE(keys.held(Key::up));
}

TEST(Keyboard, ReleaseAllLeavesNoKeyStuck) {
  Keyboard keys;
  keys.set(Key::left, true);
  keys.set(Key::down, true);
  keys.release_all();
  EXPECT_FALSE(keys.held(Key::left));
  EXPECT_FALSE(keys.held(Key::down));
  EXPECT_TRUE(keys.released_this_frame(Key::left));
}

TEST(Keyboard, NamesMatchInAnyCase) {
  EXPECT_EQ(key_from_name("SPACE"), Key::space);
  EXPECT_EQ(key_from_name("escape"), Key::escape);
  EXPECT_EQ(key_from_name("Return"), Key::enter);
  EXPECT_EQ(key_from_name("RIGHT"), Key::right);
  // The whole name has to match; starting with "SPACE" is not enough.
  EXPECT_EQ(key_from_name("SPACEBAR"), std::nullopt);
  EXPECT_EQ(key_from_name(""), std::nullopt);
}

}  // namespace
}  // namespace platform
