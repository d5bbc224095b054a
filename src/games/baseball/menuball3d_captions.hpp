#pragma once
// The own captions of the ball-game start menu in baseball and court tennis,
// by language code: the titles and the match lengths "button1" and "button2";
// "button0" and "button3" take shell's common captions.

#include "shell/localized.hpp"

namespace games::baseball::menuball3d_captions {

inline constexpr shell::Localized kBaseball{"BASEBALL", "野球", "BISBOL", "棒球", "야구"};
inline constexpr shell::Localized kBaseballVsCom{"BASEBALL  1P vs COM", "野球  1P 対 COM", "BISBOL  1P lawan COM",
                                                 "棒球  1P 对 COM", "야구  1P 대 COM"};
inline constexpr shell::Localized kShortGame{"Short game (3 innings)", "短い試合（3イニング）", "Laga pendek (3 inning)",
                                             "短赛（3局）", "짧은 경기 (3이닝)"};
inline constexpr shell::Localized kLongGame{"Long game (5 innings)", "長い試合（5イニング）", "Laga panjang (5 inning)",
                                            "长赛（5局）", "긴 경기 (5이닝)"};
// The two-player menu's way into the game against the computer.
inline constexpr shell::Localized kVersusComputer{"1P vs COM", "1P 対 COM", "1P lawan COM", "1P 对 COM", "1P 대 COM"};

inline constexpr shell::Localized kTennis{"TENNIS", "テニス", "TENIS", "网球", "테니스"};
inline constexpr shell::Localized kTennisVsCom{"TENNIS  1P vs COM", "テニス  1P 対 COM", "TENIS  1P lawan COM",
                                               "网球  1P 对 COM", "테니스  1P 대 COM"};
inline constexpr shell::Localized kShortMatch{"Short match (7 points)", "短い試合（7点）", "Laga pendek (7 poin)",
                                              "短赛（7分）", "짧은 경기 (7점)"};
inline constexpr shell::Localized kLongMatch{"Long match (10 points)", "長い試合（10点）", "Laga panjang (10 poin)",
                                             "长赛（10分）", "긴 경기 (10점)"};

}  // namespace games::baseball::menuball3d_captions
