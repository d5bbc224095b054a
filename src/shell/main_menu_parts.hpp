#pragma once
// The parts of the main menu scene, each built under the menu's root.

#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "shell/localized.hpp"
#include "shell/ui_kit.hpp"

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

// The menu's own captions, listed for the splash's relabelling.
using MenuCaptions = std::vector<CaptionedLabel>;

// A label showing its caption in the stored language, added to `captions`.
platform::Text& menu_caption(MenuCaptions& captions, platform::Object& parent, std::string name,
                             const Localized& texts, platform::Vec2 position, platform::Vec2 size, LabelStyle style);

// The black start screen with "Velkarin" and the connection labels.
StartScreen build_start_screen(platform::Object& root);
// The language window with the buttons "0" to "6", hidden.
platform::Object& build_language_window(platform::Object& root, MenuCaptions& captions);
// The review prompt "rebyu", hidden.
platform::Object& build_review_prompt(platform::Object& root, MenuCaptions& captions);
// The settings button "Setting" and its system menu window; `menu` hides while it is open.
platform::Object& build_settings(platform::Object& root, platform::Object& menu, platform::Vec2 position,
                                 MenuCaptions& captions);

}  // namespace shell
