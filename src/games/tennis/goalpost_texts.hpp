#pragma once
// The texts GOALPOST shows: the rules before a match, and the tutorial's lines.

#include "shell/localized.hpp"

namespace games::tennis {

inline constexpr shell::Localized kRulesText{"The one who gets 15 points first wins", "15点先に取ったほうが勝ちです",
                                             "Orang yang mendapat 15 poin pertama menang", "先得15分的人获胜",
                                             "15 점을 앞서 딴 쪽이 이깁니다"};

inline constexpr shell::Localized kTutorialTitle{"turorial", "チュートリアル", "turorial", "turorial", "지도 시간"};
inline constexpr shell::Localized kReleaseText{"Release the tap", "タップをはなすと", "Lepaskan jarimu",
                                               "当您将手指从虚拟控制器上移开时", "탭을 떼면"};
inline constexpr shell::Localized kSwingText{"Swing the raket", "スイングします", "Kocok raket", "挥棒", "스윙한다"};
inline constexpr shell::Localized kGoalText{"Place the balls in the central basket", "球を打ち返し,中央にあるバケツに入れます",
                                            "Pukul bola kembali dan taruh di ember tengah", "将球击回并放入中央桶中",
                                            "공을 되받아 중앙에있는 물통에 넣습니다"};

// The tap and swipe words: Indonesian has its own, every other code shows the English word.
inline const char* tap_word(int lang) { return lang == 2 ? "Keran" : "Tap"; }
inline const char* first_swipe_word(int lang) { return lang == 2 ? "Keran" : "swipe"; }
inline constexpr const char* kSecondSwipeWord = "swipe";

}  // namespace games::tennis
