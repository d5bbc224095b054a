#pragma once
// The puzzle's pictures, drawn as vector shapes: colour and digit tiles, the
// goal tile, its lock and the tutorial's pointing hand.

#include "platform/ui/color.hpp"
#include "platform/ui/sprite.hpp"

namespace games::puzzle {

platform::SpriteRef colour_tile(const char* name, platform::Color color);
// A light tile with the digit in seven segments.
platform::SpriteRef digit_tile(int digit);
platform::SpriteRef goal_tile();
platform::SpriteRef lock_icon();
// A hand pointing up; its fingertip is at kFingertip in the unit box.
platform::SpriteRef pointing_hand();
inline constexpr platform::Vec2 kFingertip{0.25f, 0.93f};

namespace palette {
inline constexpr platform::Color red{0.90f, 0.22f, 0.21f};
inline constexpr platform::Color blue{0.16f, 0.42f, 0.87f};
inline constexpr platform::Color yellow{0.98f, 0.80f, 0.18f};
inline constexpr platform::Color green{0.22f, 0.70f, 0.34f};
inline constexpr platform::Color board{0.20f, 0.22f, 0.28f};
inline constexpr platform::Color backdrop{0.12f, 0.14f, 0.20f};
}  // namespace palette

}  // namespace games::puzzle
