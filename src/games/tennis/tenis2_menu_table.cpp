/*
 * Keeps one row per scene that shares the start menu and answers what a button press writes and
 * hides there. The helpers each fill in a choice, so that a row reads as one line.
 * tenis2_menu_rows() builds the table on its first call and keeps it, which is why
 * tenis2_menu_choice() can hand out pointers into it.
 */
#include "games/tennis/tenis2_menu_table.hpp"

#include "games/tennis/basket_phase.hpp"

namespace games::tennis {

namespace {

Tenis2MenuChoice writes(std::optional<uint8_t> phase, std::optional<std::vector<int>> points,
                        std::string_view hidden_text) {
  Tenis2MenuChoice choice;
  choice.game_start = phase;
  choice.game_point = std::move(points);
  choice.hidden_text = hidden_text;
  return choice;
}

Tenis2MenuChoice basket_match() {
  Tenis2MenuChoice choice = writes(basket_phase::rules, std::vector<int>{0, 0}, "Text");
  choice.fingers_off = true;
  return choice;
}

// Jump golf's counters: slots 6 and 7 hold both balls' start point; one player
// starts further on, with the first course and the two-player cameras hidden.
Tenis2MenuChoice jump_golf_match(bool one_player) {
  std::vector<int> points(10, 0);
  // With one_player the ten counters are 0 0 0 0 0 0 4 4 0 0; otherwise they are all 0.
  points[6] = points[7] = one_player ? 4 : 0;
  Tenis2MenuChoice choice = writes(55, std::move(points), "TextJumpGolf");
  choice.fingers_off = true;
  choice.first_course_off = one_player;
  if (one_player)
    choice.cameras_off = {"Camera (2)", "Camera (3)"};
  else
    choice.cameras_off = {"Camera (1)"};
  return choice;
}

Tenis2MenuRow row(std::string_view scene, std::optional<Tenis2MenuChoice> tutorial, Tenis2MenuChoice start,
                  std::optional<Tenis2MenuChoice> start_vscom = std::nullopt) {
  return {scene, std::move(tutorial), std::move(start), std::move(start_vscom)};
}

}  // namespace

const std::vector<Tenis2MenuRow>& tenis2_menu_rows() {
  static const std::vector<Tenis2MenuRow> rows = {
      row("tenis2", writes(basket_phase::tutorial, std::vector<int>{0, 0}, "Text"), basket_match()),
      // "button0" would only write 50, which nothing there acts on.
      row("JumpGolf", std::nullopt, jump_golf_match(false), jump_golf_match(true)),
      row("OnshotGolf", std::nullopt, writes(60, std::vector<int>(10, 0), "Text")),
      row("Parkuiu", std::nullopt, writes(std::nullopt, std::nullopt, "Text")),
  };
  return rows;
}

const Tenis2MenuChoice* tenis2_menu_choice(std::string_view scene, std::string_view button, bool vscom) {
  for (const Tenis2MenuRow& row : tenis2_menu_rows()) {
    if (row.scene != scene) continue;
    if (button == "button0") return row.tutorial ? &*row.tutorial : nullptr;
    // A row without a one-player choice falls back to its ordinary start: with vscom set,
    // "JumpGolf" gives jump_golf_match(true), while "OnshotGolf" gives the same choice as without
    // it.
    if (button == "button1") return vscom && row.start_vscom ? &*row.start_vscom : &row.start;
    return nullptr;
  }
  return nullptr;
}

}  // namespace games::tennis
