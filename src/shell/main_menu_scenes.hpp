#pragma once
// The main menu's game buttons: the scene each loads and the key that unlocks it.

#include <string_view>

namespace shell {

struct GameButton {
  std::string_view button;
  std::string_view scene;
  std::string_view unlock_key;  // empty: never locked
};

inline constexpr GameButton kGameButtons[] = {
    {"button1", "Baseball", ""},   {"button2", "cart3Dver1.0", ""}, {"button3", "3dBallGame", ""},
    {"button4", "speed", ""},      {"button5", "Pazul", ""},        {"button6", "tenis2", "unlock1"},
    {"button7", "Reflexes", ""},   {"button8", "JumpGolf", "unlock2"}, {"button9", "OnshotGolf", "unlock3"},
};

// The entry of a button name, or null.
const GameButton* game_button(std::string_view name);

}  // namespace shell
