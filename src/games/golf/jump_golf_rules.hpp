#pragma once
// Jump golf's rules as plain data: its phases and counter slots, the practice
// lines, the pad's rolling and jump vectors, the start point a ball goes back
// to, the match check and the best-time rule.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/math.hpp"

namespace games::golf::jump {

inline constexpr const char* kScene = "JumpGolf";
inline constexpr const char* kBestKey = "JumpGolfScore";
// The match runs slowed down; the best time is in game seconds at this scale.
inline constexpr float kMatchTimeScale = 0.8f;

namespace phase {
inline constexpr uint8_t menu = 0;
inline constexpr uint8_t idle = 50;  // written by the menu's first button; nothing acts on it
inline constexpr uint8_t practice_roll = 55;
inline constexpr uint8_t practice_jump = 56;
inline constexpr uint8_t practice_goal = 57;
inline constexpr uint8_t match = 51;
inline constexpr uint8_t player1_finished = 52;
inline constexpr uint8_t player2_finished = 53;
}  // namespace phase

// Slots of `variable.GamePoint` (10 ints from the start menu).
namespace slot {
inline constexpr int slope1 = 0, slope2 = 1;    // 0 while a ball touches the slope
inline constexpr int holed1 = 2;                // two players: balls "Sphere1" holed
inline constexpr int holed2 = 3;                // two players: balls "Sphere2" holed
inline constexpr int clock_restart = 3;         // one player: the ball went out
inline constexpr int start1 = 6, start2 = 7;    // start point index, or kFinished
inline constexpr int goal1 = 8, goal2 = 9;      // 1 once the practice goal is reached
}  // namespace slot

inline constexpr int kFinished = 50;
inline constexpr int kBallsToWin = 3;
// Start point lists: the practice start, the two-player and one-player match starts.
inline constexpr int kPracticeStart = 3;
inline constexpr int kTwoPlayerStart = 0;
inline constexpr int kOnePlayerStart = 4;

// Entries 0 to 5 for two players, 0 to 4 for one; a language without a row leaves all empty.
std::array<std::string, 10> practice_lines(int language, bool one_player);
inline constexpr const char* kReady = "Are you ready?";

// Pad vectors from v = the knob's rest place minus the knob, in screen pixels:
// world (x, z) velocities before the screen scale.
platform::Vec2 rolling_vector(bool pad1, platform::Vec2 v);
platform::Vec2 jump_vector(bool pad1, platform::Vec2 v);
// 110 inside the high-jump window, else 70 for a short pull and 85 for a long one.
float upward_speed(bool high_jump_window, float pull, float half_travel);

// The start point a ball goes back to after it went out, in a phase: the
// practice start while practising, its match slot's entry in the match; none
// in any other phase and once the slot holds no entry of a list that long.
std::optional<int> return_point(uint8_t game_phase, int match_slot, int list_size);

// A ball dropped into the cup in the two-player match: the new holed count,
// and whether that was the last ball (the count starts again at 0).
struct Holed {
  int holed;
  bool finished;
};
Holed hole(int holed_before);

// The phase after one check of the match: a finished slot ends it; when both
// finished within one check, player 2's test comes second and wins.
uint8_t match_check(uint8_t game_phase, int start1, int start2);

// A run replaces the stored best when there is none, or when it is lower.
bool replaces_best(bool stored, float best, float run);

}  // namespace games::golf::jump
