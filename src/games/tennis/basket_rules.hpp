#pragma once
// Basket tennis's rules as plain functions: counting a basket and the phase it
// leads to, the serve's lateral table and velocities, the racket's angle table
// and contact factor, the computer's aimed return and its steps along the
// baseline. Components call these and act on what they return.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {
class Random;
}

namespace games::tennis::basket {

// Slots of variable::GamePoint: the baskets of the balls named "Sphere"
// (returned by "play2") and "Sphere1" (returned by "play1").
enum Side { sphere = 0, sphere1 = 1 };
constexpr int kSides = 2;
constexpr int kSweepAt = 10;
constexpr int kWinAt = 15;

// Adds a basket of the side and moves the phase (to the sweep at 10 from a
// still basket, to that side's win at 15 from the sweep). False, with nothing
// changed, when the side has already won or the counters were never allocated.
bool count_basket(Side side, uint8_t& phase, std::vector<int>& points);

// The lateral speed of a pair served before the sweep, by a draw in [0, 8).
float serve_lateral(platform::Random& random);
// The serve of the pair's first ball, from D's first two items and the lateral;
// the second ball flies mirrored (-x, same y, -z). None when D is too short.
std::optional<platform::Vec3> serve_velocity(const std::vector<float>& D, float lateral);
inline platform::Vec3 mirrored(platform::Vec3 v) { return {-v.x, v.y, -v.z}; }

struct RacketAim {
  float lateral;
  float vertical;
};
// The racket's table by the turn angle's text (angle_key); any other text aims straight at 80.
RacketAim racket_aim(std::string_view angle);
// "player1"'s factor on the lateral by where the ball meets the racket (its local x).
float contact_factor(float local_x);
// The velocity a racket gives the ball: "player1" sends it toward +x, "player2" toward -x.
platform::Vec3 player1_return(RacketAim aim, float factor, float ball_x);
platform::Vec3 player2_return(RacketAim aim, float ball_x);
// The computer's return of a "Sphere1" by the ball's z; none below its reach (the ball flies on).
std::optional<platform::Vec3> computer_return(float ball_z, platform::Random& random);

// The computer's push along z (a velocity change) for a ball at ball_x that is
// dz = ball z - player z away; none when it makes none this pass.
std::optional<float> computer_push(float ball_x, float dz, float player_local_z);

}  // namespace games::tennis::basket
