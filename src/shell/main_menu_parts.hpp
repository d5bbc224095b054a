#pragma once
// The parts of the main menu scene, each built under the menu's root.

#include "platform/core/math.hpp"

namespace platform {
class Object;
class Text;
}  // namespace platform

namespace shell {

struct StartScreen {
  platform::Object* screen;
  platform::Text* progress;  // connect
  platform::Text* message;   // connect1
};

// The black start screen with "Velkarin" and the connection labels.
StartScreen build_start_screen(platform::Object& root);
// The language window with the buttons "0" to "6", hidden.
platform::Object& build_language_window(platform::Object& root);
// The review prompt "rebyu", hidden.
platform::Object& build_review_prompt(platform::Object& root);
// The settings button "Setting" and its system menu window; `menu` hides while it is open.
platform::Object& build_settings(platform::Object& root, platform::Object& menu, platform::Vec2 position);

}  // namespace shell
