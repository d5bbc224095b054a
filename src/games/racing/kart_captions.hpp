#pragma once
// The kart race's own captions: its start menu's title, laps and courses, the
// start marker and the next-race button, by language code.

#include "shell/localized.hpp"

namespace games::racing::kart_captions {

inline constexpr shell::Localized kTitle{"KART RACE", "カートレース", "BALAP GOKAR", "卡丁车比赛", "카트 레이스"};
inline constexpr shell::Localized kTwoLaps{"Race: 2 laps", "レース：2周", "Balapan: 2 putaran", "比赛：2圈", "레이스: 2바퀴"};
inline constexpr shell::Localized kThreeLaps{"Race: 3 laps", "レース：3周", "Balapan: 3 putaran", "比赛：3圈", "레이스: 3바퀴"};
inline constexpr shell::Localized kCourse1{"Course 1", "コース1", "Sirkuit 1", "赛道1", "코스 1"};
inline constexpr shell::Localized kCourse2{"Course 2", "コース2", "Sirkuit 2", "赛道2", "코스 2"};
inline constexpr shell::Localized kLastCourse{"Last course", "最終コース", "Sirkuit akhir", "最终赛道", "마지막 코스"};
// Under the arrow that points at the start line.
inline constexpr shell::Localized kStart{"START", "スタート", "MULAI", "起点", "출발"};
inline constexpr shell::Localized kNextRace{"NEXT RACE", "次のレース", "LANJUT", "下一场", "다음 레이스"};

}  // namespace games::racing::kart_captions
