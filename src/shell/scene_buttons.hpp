#pragma once
// The main menu's row of generic scene buttons, for the scenes that no code
// loads by name.

#include <string_view>
#include <vector>

namespace shell {

struct SceneButtonEntry {
  std::string_view object_name;
  std::string_view caption;
  std::string_view scene;
};

std::vector<SceneButtonEntry> scene_button_entries();

}  // namespace shell
