#pragma once
// Scene-building helpers for game scenes: the pause button with its system
// menu, and a generic scene button.

#include <string>

#include "platform/core/math.hpp"

namespace platform {
class Object;
class Scene;
}  // namespace platform

namespace shell {

// Places the pause button "PauseButton" (component PauseButton) at
// button_position (anchored position on the canvas) and its hidden window
// "SystemMenu" centred on the canvas, with the buttons "return Game" and "HOME"
// (component SytemMenu). Returns the pause button's object; the window is its
// sibling, reached as canvas.find_child("SystemMenu").
platform::Object& add_pause_menu(platform::Scene& scene, platform::Object& canvas, platform::Vec2 button_position);

// A button carrying `button` with GameName = scene_name and a caption label
// "Text", at position (anchored) with the given size, under parent.
platform::Object& add_scene_button(platform::Object& parent, std::string name, std::string caption,
                                   std::string scene_name, platform::Vec2 position, platform::Vec2 size);

}  // namespace shell
