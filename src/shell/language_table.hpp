#pragma once
// The language window's seven buttons ("0" to "6"): the name each shows, the
// code it stores and where the marker goes.

#include <optional>
#include <string_view>

#include "platform/core/math.hpp"

namespace shell {

struct LanguageButton {
  std::string_view shown_name;
  int stored_code;     // 4 and 6 are placeholders and store English
  float marker_row_y;  // 0 upper row, -173 lower row
  bool relabels_menu;  // the menu captions change at once
};

// The button named "0" to "6", or empty for any other name.
std::optional<LanguageButton> language_button(std::string_view name);

// The marker's local position for a code 0..6; empty outside that range.
std::optional<platform::Vec2> marker_position(int code);

}  // namespace shell
