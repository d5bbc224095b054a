#pragma once
// The names the top-down race's components branch on.

namespace games::racing {

inline constexpr const char* kTopDownRace = "topDownRace";
inline constexpr const char* kCar1 = "car1";
inline constexpr const char* kCar2 = "car2";
inline constexpr const char* kCanvasLower = "Canvas1";  // player 1's half
inline constexpr const char* kCanvasUpper = "Canvas2";  // player 2's half: push and heading turned round

}  // namespace games::racing
