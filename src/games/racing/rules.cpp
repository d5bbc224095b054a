/*
 * Decides the race's outcomes and per-frame numbers from plain arguments. Nothing is stored here:
 * progress, cnt and the camera offsets belong to the caller and are changed through references, so
 * the caller must pass the same variables again on the next call.
 */
#include "games/racing/rules.hpp"

#include <algorithm>
#include <cmath>

namespace games::racing {

void pass_checkpoint(std::u16string& progress, const std::vector<char16_t>& goal_key, char16_t key) {
  // Also keeps the index below within the key list, including an empty one.
  if (progress.size() >= goal_key.size()) return;
  if (goal_key[progress.size()] == key) progress.push_back(key);
}

bool completes_lap(const std::u16string& progress, const std::vector<char16_t>& goal_key) {
  return progress == std::u16string(goal_key.begin(), goal_key.end());
}

RaceResult race_result(bool second_kart_finished, int laps0, int laps1) {
  // On equal laps the kart that has just finished loses, as the other was there already: with 2 to
  // 2, a finish by the second kart gives player 1 the win.
  bool first_wins = second_kart_finished ? !(laps0 < laps1) : laps1 < laps0;
  return first_wins ? RaceResult{"WIN", "LOSE"} : RaceResult{"LOSE", "WIN"};
}

PlayerForces player_forces(const Standing& s) {
  // The trailing kart gets the stronger force. With laps0 ahead, Speed1 is -222 and Speed2 -208.
  if (s.laps0 != s.laps1) return s.laps0 > s.laps1 ? PlayerForces{-222, -208} : PlayerForces{-208, -222};
  if (s.progress0 > s.progress1) return {-222, -208};
  if (s.progress0 < s.progress1) return {-208, -222};
  return {-210, -210};
}

std::optional<float> computer_force(const Standing& s, float& cnt) {
  // Laps are compared first, and a lap difference leaves cnt untouched.
  if (s.laps1 < s.laps0) return -370.0f;
  if (s.laps0 < s.laps1) return -305.5f;
  if (s.progress1 < s.progress0) {
    // Grows per call: from cnt 3 it becomes 4.5 and the force -379.5.
    cnt += 1.5f;
    return -375 - cnt;
  }
  if (s.progress0 == s.progress1) {
    cnt = cnt > 0 ? cnt - 0.5f : 0;
    return -306.5f - cnt;
  }
  return std::nullopt;
}

int race_laps(int match_point) { return match_point == 2 || match_point == 3 ? match_point : 2; }

int race_course(int couse_no) { return couse_no == 1 || couse_no == 2 ? couse_no : 1; }

std::optional<std::string_view> next_race(std::string_view running, int couse_no) {
  if (running == "cart3Dver1.0") {
    if (couse_no == 1) return "cart3DEasy2";
    if (couse_no == 2) return "cart3Dpart2";
    return std::nullopt;
  }
  if (running == "cart3DEasy2") return "cart3DEasy3";
  if (running == "cart3Dpart2") return "cart3Dpart3";
  return std::nullopt;
}

std::optional<WaypointStep> next_waypoint(int cnt, size_t count) {
  if (count < 2) return std::nullopt;
  // At most 33 waypoints count, so a longer list still ends at index 32.
  int last = static_cast<int>(std::min(count, kWaypoints) - 1);
  int target = cnt + 1 > last || cnt < 0 ? 1 : cnt + 1;
  // Reaching the last one returns count 0, so the next call targets 1. With 33 waypoints, 31 gives
  // target 32 and count 0.
  return WaypointStep{target, target == last ? 0 : target};
}

float kart_drag_inside(bool corner, bool computer) {
  if (computer) return corner ? 1.3f : 1.0f;
  return corner ? 1.5f : 0.6f;
}

float kart_drag_after_leaving(bool computer) { return computer ? 1.3f : 1.5f; }

float engine_pitch(platform::Vec3 velocity) {
  // Vertical speed is ignored: x 10 and z -5 give 15 * 0.08 = 1.2.
  return (std::abs(velocity.x) + std::abs(velocity.z)) * 0.1f * 0.8f;
}

float wheel_degree(platform::Vec2 rest, platform::Vec2 touch) {
  platform::Vec2 d = rest - touch;
  // The factor turns radians into degrees, from -180 to 180. A touch straight below the rest
  // position gives 90.
  return std::atan2(d.y, d.x) * 57.29578f;
}

namespace {

void x_toward_zero(float& X, float d) {
  if (X > 0.01f) X -= d;
  if (X < 0.01f) X += d;
}

// The same around -0.01, the mirrored threshold.
void y_toward_zero(float& Y, float d) {
  if (Y > -0.01f) Y -= d;
  if (Y < -0.01f) Y += d;
}

}  // namespace

void step_follow_offset(float h, float& X, float& Y, const FollowTuning& t) {
  const float d = t.step;
  // This band wraps past 0, hence the "or": headings 350 and 10 both belong to it.
  if (h > 315 || h < 45) {
    x_toward_zero(X, d);
    // Tested before the step, so the offset can pass its target by less than one step.
    if (Y < t.ahead_a) Y += d;
  } else if (h > 45 && h < 135) {
    if (X < t.ahead_b) X += d;
    y_toward_zero(Y, d);
  } else if (h > 135 && h < 225) {
    x_toward_zero(X, d);
    if (Y > t.ahead_c) Y -= d;
  } else if (h > 225 && h < 315) {
    if (X > t.ahead_d) X -= d;
    y_toward_zero(Y, d);
  }
}

}  // namespace games::racing
