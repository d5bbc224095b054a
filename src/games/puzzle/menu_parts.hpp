#pragma once
// Scene parts the puzzle and the reflex race build alike around their
// start menus: the backdrop, the title, menu buttons and the countdown labels.

#include <string>

#include "platform/core/math.hpp"

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform

namespace games::puzzle {

// The menu backdrop over the boards; it fades out when play begins and takes no hits.
platform::Image& add_backdrop(platform::Object& canvas);
// The game's title above the menu, sliding with it.
platform::Object& add_title(platform::Object& canvas, const std::string& name, const std::string& caption);
// A menu button that slides in from the left when shown; the caller adds its menu component.
platform::Object& add_menu_button(platform::Object& canvas, const std::string& name, const std::string& caption,
                                  platform::Vec2 position);
// A player's countdown label `gap` units off the screen's middle line, on
// the player's side, hidden until play begins; player 1's reads turned by
// 180 degrees. Player 0's sound counts down, player 1's calls the start.
platform::Object& add_countdown_label(platform::Object& canvas, int player, float gap, int font_size,
                                      platform::Text*& label);

}  // namespace games::puzzle
