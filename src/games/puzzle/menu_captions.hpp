#pragma once
// The own captions of the start menus of the puzzle and the reflex race, by
// language code: the titles, the difficulty buttons between "Tutorial" and
// "Back", the match lengths and their heading. The shared buttons take
// shell's common captions.

#include "shell/localized.hpp"

namespace games::puzzle::menu_captions {

inline constexpr shell::Localized kPuzzleTitle{"Colour Puzzle", "カラーパズル", "Teka-teki Warna", "色彩拼图", "컬러 퍼즐"};
inline constexpr shell::Localized kNormal{"Normal", "ふつう", "Sedang", "普通", "보통"};
inline constexpr shell::Localized kHard{"Hard", "むずかしい", "Sulit", "困难", "어려움"};
inline constexpr shell::Localized kMatchLength{"Match length", "試合の長さ", "Panjang laga", "比赛长度", "경기 길이"};
inline constexpr shell::Localized kOnePuzzle{"1 Puzzle", "1問勝負", "1 Teka-teki", "1 个拼图", "퍼즐 1개"};
inline constexpr shell::Localized kThreePuzzles{"3 Puzzles", "3問勝負", "3 Teka-teki", "3 个拼图", "퍼즐 3개"};

inline constexpr shell::Localized kReflexesTitle{"Reflexes", "反射神経", "Refleks", "反应力", "반사 신경"};

}  // namespace games::puzzle::menu_captions
