#pragma once
// Mini golf's rules as plain data: the hole-out caption by strokes against
// par, the turn hand-over and the honour, the set's result words, the light
// and the mini-map view of each hole, and the shot pad's aim and power.

#include <optional>
#include <string>

#include "platform/core/math.hpp"

namespace games::golf {

inline constexpr int kHoles = 10;
inline constexpr int kPlayerObjects = 7;
// Every hole starts from the same tee.
inline constexpr platform::Vec3 kTee{-27, 16, -140};

// The object names of the two players' balls.
inline const char* ball_name(int player) { return player == 2 ? "Ball2" : "Ball1"; }

// "HOLE IN ONE", "ALBATROSS" .. "DOUBLEBOGY", "+3"; empty beyond the table
// (more than par + 3) and for a par outside 3 to 5.
std::string hole_out_caption(int strokes, int par);

// Who plays after a shot of `shooter`: the other player, unless he has holed out.
int next_player(int shooter, bool player1_end, bool player2_end);

// Who plays first on the next hole: fewer strokes over par on the hole just
// finished, then the lower total; on a full tie `current` keeps the honour.
int honour(int this_hole1, int this_hole2, int total1, int total2, int current);

// Holes 4 and 9 end a set.
bool last_hole_of_set(int hole);
// "win", "lose" or "draw" for a player's total against the other's (lower wins).
const char* set_result(int own_total, int other_total);

// The light's Euler angles for holes 1 to 9; empty for other numbers.
std::optional<platform::Vec3> light_euler(int hole);

struct MiniMapView {
  platform::Vec3 position;
  platform::Vec3 euler;
  float size;  // orthographic half-height
};
// The mini-map camera over each hole; empty for other numbers.
std::optional<MiniMapView> mini_map_view(int hole);

// The pad's reach around its rest position.
inline constexpr float kPadRadius = 250;
// The pad's place for a pointer: the rest position plus the pull, at most kPadRadius long.
platform::Vec2 pad_position(platform::Vec2 rest, platform::Vec2 touch);
// The aim heading in degrees for a pull from rest to touch; player 2's is
// turned by 275 degrees, not 270.
float aim_degree(int now_player, platform::Vec2 rest, platform::Vec2 touch);
// The pull's power, 0 to 180: the pull's length less 100; empty when shorter
// than 100 (no stroke).
std::optional<float> pull_power(platform::Vec2 rest, platform::Vec2 touch);
// The impulse of a stroke along ad_force (ground x, z) with power kyori.
platform::Vec3 stroke_impulse(platform::Vec2 ad_force, float kyori);

// A camera slider's knob held within its track: set to 100 beyond 101, to -100 below -101.
float slider_clamp(float v);

}  // namespace games::golf
