#pragma once
// The main menu's row of generic scene buttons, for the scenes that no code
// loads by name.

#include <string_view>
#include <vector>

#include "shell/localized.hpp"

namespace shell {

struct SceneButtonEntry {
  std::string_view object_name;
  Localized caption;
  std::string_view scene;
};

const std::vector<SceneButtonEntry>& scene_button_entries();

}  // namespace shell
