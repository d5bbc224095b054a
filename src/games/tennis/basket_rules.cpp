/*
 * Holds the scoring and the ball's flight values as free functions. count_basket() changes the
 * phase and points passed to it; the others return a value, two of them with a random draw.
 * racket_aim() supplies the aim that the two player returns turn into a velocity, and an empty
 * optional means there is nothing to apply.
 */
#include "games/tennis/basket_rules.hpp"

#include <utility>

#include "games/tennis/basket_phase.hpp"
#include "platform/core/random.hpp"

namespace games::tennis::basket {

using platform::Vec3;

bool count_basket(Side side, uint8_t& phase, std::vector<int>& points) {
  const uint8_t won = side == sphere ? basket_phase::sphere_won : basket_phase::sphere1_won;
  if (phase == won || points.size() < kSides) return false;
  int count = ++points[side];
  if (count == kSweepAt && phase == basket_phase::play) phase = basket_phase::sweep;
  // A win needs the sweep phase, so once one side has won, the other can still count but not take
  // the win over.
  if (count == kWinAt && phase == basket_phase::sweep) phase = won;
  return true;
}

float serve_lateral(platform::Random& random) {
  // 15 is listed twice, which doubles its chance.
  static constexpr float kLaterals[] = {0, 5, 10, 15, 15, -10, -15, -20};
  return kLaterals[random.range(0, 8)];
}

std::optional<Vec3> serve_velocity(const std::vector<float>& D, float lateral) {
  if (D.size() < 2) return std::nullopt;
  return Vec3{D[0], D[1], lateral};
}

RacketAim racket_aim(std::string_view angle) {
  // The rows repeat after half a turn: "20" and "200" share one aim. Text without a row, such as
  // "20.5", gets the straight {0, 80}.
  static constexpr std::pair<std::string_view, RacketAim> kTable[] = {
      {"20", {-18, 84}},  {"40", {-12, 83}},  {"60", {-6, 82}},  {"80", {0, 80}},   {"100", {0, 80}},
      {"120", {6, 82}},   {"140", {12, 83}},  {"160", {18, 84}}, {"200", {-18, 84}}, {"220", {-12, 83}},
      {"240", {-6, 82}},  {"260", {0, 80}},   {"280", {0, 80}},  {"300", {6, 82}},  {"320", {12, 83}},
      {"340", {18, 84}},
  };
  for (auto& [text, aim] : kTable)
    if (text == angle) return aim;
  return {0, 80};
}

float contact_factor(float x) {
  if (x < -0.4f) return 1.15f;
  if (x > -0.4f && x < -0.3f) return 1.1f;
  if (x > -0.3f && x < -0.2f) return 1.05f;
  if (x > 0.2f && x < 0.3f) return 1.1f;
  if (x > 0.3f && x < 0.4f) return 1.2f;
  if (x > 0.4f) return 1.3f;
  return 1;
}

Vec3 player1_return(RacketAim aim, float factor, float ball_x) {
  // The factor scales only the sideways part: aim {18, 84} with factor 1.1 at ball_x 100 gives
  // {70, 84, -19.8}.
  return {ball_x < 78 ? 50.0f : 70.0f, aim.vertical, -factor * aim.lateral};
}

Vec3 player2_return(RacketAim aim, float ball_x) { return {ball_x > 318 ? -85.0f : -70.0f, aim.vertical, aim.lateral}; }

std::optional<Vec3> computer_return(float z, platform::Random& random) {
  if (z < -245) return std::nullopt;
  // The bands send the ball back across: z -240 draws 12 to 20, z -200 draws -20 to -12.
  std::pair<float, float> band = z < -235 ? std::pair{12.0f, 20.0f}
                                 : z < -225 ? std::pair{3.0f, 12.0f}
                                 : z < -215 ? std::pair{-3.0f, 3.0f}
                                 : z < -205 ? std::pair{-12.0f, -3.0f}
                                            : std::pair{-20.0f, -12.0f};
  return Vec3{70, 80, random.range(band.first, band.second)};
}

std::optional<float> computer_push(float ball_x, float dz, float player_local_z) {
  if (ball_x > 135 && ball_x < 165) {
    if (dz > 0 && dz < 13) return -80.0f;
    if (dz < 0 && dz > -13) return 80.0f;
    if ((dz > 13 && dz < 15) || (dz < -13 && dz > -15)) return dz;
    // Left for a dz of 0, of 13 either way, and from 15 outward: 20 gives 100.
    return 5 * dz;
  }
  if (ball_x > 70 && ball_x < 135) {
    if (dz > 0 && dz < 13) return -20.0f;
    if (dz < 0 && dz > -13) return 20.0f;
    if (dz > 13 && dz < 15) return 30.0f;
    if (dz < -13 && dz > -15) return -30.0f;
    return 5 * dz;
  }
  // Here dz no longer counts: the push opposes the sign of the player's own offset, and within
  // 0.01 of zero there is none.
  if (ball_x < 70) {
    if (player_local_z > 0.01f) return -30.0f;
    if (player_local_z < -0.01f) return 30.0f;
  }
  return std::nullopt;
}

}  // namespace games::tennis::basket
