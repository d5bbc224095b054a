/*
 * Holds mini golf's scoring, turn order, per-hole views and shot arithmetic as functions without
 * state. A shot runs from the pointer through pad_position to aim_degree for its heading and
 * pull_power for its strength, which stroke_impulse turns into a push along the ground. Hole
 * numbers count from 0.
 */
#include "games/golf/mini_golf_rules.hpp"

#include <algorithm>
#include <cmath>

namespace games::golf {

using platform::Vec2;
using platform::Vec3;

std::string hole_out_caption(int strokes, int par) {
  if (par < 3 || par > 5 || strokes < 1) return "";
  // Tested before the difference to par, since a single stroke on a par 3 would otherwise read as
  // -2, an EAGLE.
  if (strokes == 1) return "HOLE IN ONE";
  switch (strokes - par) {
    case -3: return "ALBATROSS";
    case -2: return "EAGLE";
    case -1: return "BARDIE";
    case 0: return "PAR";
    case 1: return "BOGY";
    case 2: return "DOUBLEBOGY";
    case 3: return "+3";
    default: return "";
  }
}

// The shooter's own flag is not looked at: with both players holed out the shooter is returned, so
// the end of the hole must be tested separately.
int next_player(int shooter, bool player1_end, bool player2_end) {
  if (shooter == 1) return player2_end ? 1 : 2;
  return player1_end ? 2 : 1;
}

int honour(int this_hole1, int this_hole2, int total1, int total2, int current) {
  if (this_hole1 != this_hole2) return this_hole1 < this_hole2 ? 1 : 2;
  if (total1 != total2) return total1 < total2 ? 1 : 2;
  return current;
}

bool last_hole_of_set(int hole) { return hole == 4 || hole == 9; }

const char* set_result(int own_total, int other_total) {
  if (own_total < other_total) return "win";
  if (own_total > other_total) return "lose";
  return "draw";
}

std::optional<Vec3> light_euler(int hole) {
  switch (hole) {
    case 1: case 4: case 5: return Vec3{35, -100, 0};
    case 2: case 3: case 9: return Vec3{35, 100, 0};
    case 6: return Vec3{35, -150, 0};
    case 7: case 8: return Vec3{35, 0, 0};
    default: return std::nullopt;
  }
}

std::optional<MiniMapView> mini_map_view(int hole) {
  // The course builder also takes each hole's ground centre and directions from position and
  // euler, so editing those moves the hole itself; size does not affect it.
  static const MiniMapView kViews[kHoles] = {
      {{-125, -400, -65}, {90, 0, 140}, 110}, {{-55, -400, -75}, {90, 0, 90}, 70},
      {{-135, -400, -125}, {90, 90, 90}, 110}, {{-135, -400, -125}, {90, 90, 90}, 70},
      {{-100, -400, -85}, {90, 90, 90}, 95},   {{-60, -400, -65}, {90, 0, 90}, 110},
      {{-90, -400, -80}, {90, 0, 0}, 110},     {{15, -400, -225}, {90, 0, -45}, 95},
      {{45, -400, -110}, {90, 0, 0}, 80},      {{-195, -400, -160}, {90, 0, 180}, 95},
  };
  if (hole < 0 || hole >= kHoles) return std::nullopt;
  return kViews[hole];
}

Vec2 pad_position(Vec2 rest, Vec2 touch) {
  Vec2 pull = touch - rest;
  float length = pull.length();
  if (length > kPadRadius) pull = pull * (kPadRadius / length);
  return rest + pull;
}

float aim_degree(int now_player, Vec2 rest, Vec2 touch) {
  Vec2 v = rest - touch;
  float a = -std::atan2(v.y, v.x) * platform::kRad2Deg;
  return (now_player == 2 ? 275.0f : 90.0f) + a;
}

std::optional<float> pull_power(Vec2 rest, Vec2 touch) {
  // A pull of exactly 100 gives power 0, not empty. A touch already limited by pad_position is at
  // most 250 away, so it yields at most 150.
  float kyori = (touch - rest).length() - 100;
  if (kyori < 0) return std::nullopt;
  return std::min(kyori, 180.0f);
}

Vec3 stroke_impulse(Vec2 ad_force, float kyori) { return {ad_force.x * kyori * 1.6f, 0, ad_force.y * kyori * 1.6f}; }

float slider_clamp(float v) {
  if (v > 101) return 100;
  if (v < -101) return -100;
  return v;
}

}  // namespace games::golf
