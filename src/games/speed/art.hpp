#pragma once
// Speed's pictures, drawn in code: the blank card "0Sprite", a face for each
// rank 1 to 13 and the tutorial's pointing finger.

#include <array>

#include "platform/core/math.hpp"
#include "platform/ui/sprite.hpp"

namespace games::speed {

// Every card is drawn and laid out at this size (canvas units).
inline constexpr platform::Vec2 kCardSize{136, 194};
inline constexpr platform::Vec2 kFingerSize{120, 200};

// [0] the blank card, [v] the face of rank v.
std::array<platform::SpriteRef, 14> card_sprites();
platform::SpriteRef card_face(int rank);
platform::SpriteRef blank_card();
// The table under the cards, for a canvas of the reference size.
platform::SpriteRef table_felt();
// Points up, its tip at the top centre of its box.
platform::SpriteRef finger();

}  // namespace games::speed
