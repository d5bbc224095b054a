#pragma once
// The names the kart race's components branch on, and the shared counters as
// the race uses them.

#include <vector>

#include "shell/variable.hpp"

namespace games::racing {

inline constexpr const char* kFirstCourse = "cart3Dver1.0";
// Compared with and never loaded: the course that no longer exists.
inline constexpr const char* kRetiredCourse = "cart3D";
inline constexpr const char* kKart0 = "raceCarGreen";   // player 1
inline constexpr const char* kKart1 = "raceCarGreen1";  // player 2 or the computer
inline constexpr const char* kCanvas0 = "Canvas3D0";
inline constexpr const char* kCanvas1 = "Canvas3D1";

// Items 0 and 1 count the laps of kKart0 and kKart1; grown if another game left the array shorter.
inline std::vector<int>& lap_counters() {
  auto& c = shell::variable::GamePoint;
  if (c.size() < 2) c.resize(2, 0);
  return c;
}

}  // namespace games::racing
