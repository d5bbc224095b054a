#pragma once
// The kart race's rules as plain functions: laps over ordered checkpoints and
// the result, the catch-up forces, the race settings a start accepts, the
// course chain, the computer's waypoint order, the kart's drag and engine
// pitch, the wheel angle, and the follow cameras' offsets by heading band.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace games::racing {

// Laps.

// Appends key to a kart's progress in the lap when it is the next key due;
// out of order, passed again or after a full lap nothing changes.
void pass_checkpoint(std::u16string& progress, const std::vector<char16_t>& goal_key, char16_t key);
// The line counts a lap when the progress holds every key in order (an empty key list: always).
bool completes_lap(const std::u16string& progress, const std::vector<char16_t>& goal_key);

struct RaceResult {
  const char* player1;
  const char* player2;
};
// The texts of both halves when a kart completes its deciding lap; laps0 and
// laps1 count "raceCarGreen" and "raceCarGreen1" after that lap.
RaceResult race_result(bool second_kart_finished, int laps0, int laps1);

// Catch-up.

// Laps (items 0 and 1 of the counters) and checkpoints passed in the lap of both karts.
struct Standing {
  int laps0 = 0, laps1 = 0;
  size_t progress0 = 0, progress1 = 0;
};
struct PlayerForces {
  float Speed1;  // the kart steered from "Canvas3D1"
  float Speed2;  // the kart steered from "Canvas3D0"
};
PlayerForces player_forces(const Standing& s);
// The computer's engine force; cnt grows while it trails within a lap and decays while level.
// Empty while it leads within the lap: its force stays as it was.
std::optional<float> computer_force(const Standing& s, float& cnt);

// Race settings.

inline constexpr int kTutorial = 20;
inline constexpr int kTutorialSpin = 21;
// A race (not the tutorial) runs to 2 or 3 laps; anything else left in the
// shared state (the tutorial's 20 or 21, another game's value) means 2.
int race_laps(int match_point);
// Course 1 or 2; anything else left in the shared state means 1.
int race_course(int couse_no);

// The scene the next-race button loads from the running one, if any.
std::optional<std::string_view> next_race(std::string_view running, int couse_no);

// The computer's marker: after waypoint cnt comes the returned index; waypoint
// 0 is never a target and the last one visited (32 of 33 or more, else the
// list's last) leads back to 1. Empty when the list holds no target.
struct WaypointStep {
  int target;  // the waypoint the marker moves to
  int cnt;     // the marker's new count
};
std::optional<WaypointStep> next_waypoint(int cnt, size_t count);
inline constexpr size_t kWaypoints = 33;

// The kart body.

// While the kart is in any trigger.
float kart_drag_inside(bool corner, bool computer);
// Just after it leaves one.
float kart_drag_after_leaving(bool computer);
// The engine sound's pitch at a velocity: silent when standing.
float engine_pitch(platform::Vec3 velocity);

// The wheel's angle in degrees from the touch toward the rest position.
float wheel_degree(platform::Vec2 rest, platform::Vec2 touch);

// Follow cameras.

// The step per frame and the band targets: A the offset in Y while heading
// 0, B in X while heading 90, C in Y while heading 180, D in X while heading 270.
struct FollowTuning {
  float step;
  float ahead_a, ahead_b, ahead_c, ahead_d;
};
inline constexpr FollowTuning kKartFollow{0.03f, 2, 2, -2, -3};
inline constexpr FollowTuning kTopDownFollow{0.005f, 0.25f, 0.25f, -0.25f, -0.25f};
// One frame's step of the offsets toward the band of the heading (degrees,
// 0 to 360); exactly 45, 135, 225 or 315 leave them.
void step_follow_offset(float heading, float& X, float& Y, const FollowTuning& tuning);

}  // namespace games::racing
