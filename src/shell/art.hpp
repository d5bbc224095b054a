#pragma once
// The shell's pictures, drawn in code as vector shapes.

#include <string_view>

#include "platform/ui/sprite.hpp"

namespace shell::art {

platform::SpriteRef rounded_panel(platform::Color color, float corner = 0.12f);
platform::SpriteRef pause_icon();
platform::SpriteRef gear_icon();
platform::SpriteRef globe_icon();
platform::SpriteRef star_icon();
platform::SpriteRef lock_icon();
platform::SpriteRef close_icon();
platform::SpriteRef knob();
// The icon of a main-menu game button ("button1" to "button9"); null for other names.
platform::SpriteRef game_icon(std::string_view button_name);

}  // namespace shell::art
