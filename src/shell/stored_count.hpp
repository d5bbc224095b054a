#pragma once
// Counts kept in the preferences store. A damaged or hand-edited file may hold any
// int there, the largest included; one more on that stays at it rather than wrapping.

#include <limits>

namespace shell {

constexpr int count_up(int stored) { return stored < std::numeric_limits<int>::max() ? stored + 1 : stored; }

}  // namespace shell
