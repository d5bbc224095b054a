#pragma once
// What the start menu shared by basket tennis, the golf scenes and the parkour
// scene writes and hides, per scene and button. A scene that carries the menu
// adds its row to tenis2_menu_rows().

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace games::tennis {

struct Tenis2MenuChoice {
  std::optional<uint8_t> game_start;           // the phase written; none: left as it is
  std::optional<std::vector<int>> game_point;  // the counters allocated; none: left as they are
  std::string_view hidden_text;                // a label of the panel hidden; empty: none
  bool fingers_off = false;                    // the tutorial's finger pointers hidden
  bool first_course_off = false;               // the course pointer's first course hidden
  std::vector<std::string_view> cameras_off;   // the objects tagged "1Pcamera" of these names hidden
};

struct Tenis2MenuRow {
  std::string_view scene;
  // "button0"; none where it would start nothing that plays: it is not shown there.
  std::optional<Tenis2MenuChoice> tutorial;
  // "button1", and with variable::VSCOM set where the one-player game differs.
  Tenis2MenuChoice start;
  std::optional<Tenis2MenuChoice> start_vscom;
};

const std::vector<Tenis2MenuRow>& tenis2_menu_rows();

// The choice of "button0" or "button1" in a scene; null for a button that has
// none there (it is not shown), an unknown scene and any other button.
const Tenis2MenuChoice* tenis2_menu_choice(std::string_view scene, std::string_view button, bool vscom);

}  // namespace games::tennis
