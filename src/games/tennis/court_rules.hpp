#pragma once
// Court tennis's rules as plain functions: the phase codes and ball statuses,
// the guarded counter slots, the referee's verdicts on racket hits, bounces
// and the ball leaving the court, the calls and the next server, the score
// and result texts, the racket's return by angle, height and depth, the
// player's push and half limits, and the computer's runs. Components call
// these and act on what they return.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace games::tennis::court {

// Phase codes of `variable.GameStart`.
namespace phase {
constexpr uint8_t menu = 0;
constexpr uint8_t serve_ready = 1;
constexpr uint8_t tossed = 2;
constexpr uint8_t rally = 3;
constexpr uint8_t point_over = 4;
constexpr uint8_t tutorial = 10;
constexpr uint8_t tutorial_rally = 11;
constexpr uint8_t tutorial_angle = 12;
constexpr uint8_t tutorial_angle_done = 13;
constexpr uint8_t tutorial_between = 14;
constexpr uint8_t tutorial_high = 15;
constexpr uint8_t tutorial_high_done = 16;
}  // namespace phase

// `ballcollider.ballStatus`.
namespace status {
constexpr uint8_t play2_serving = 0;
constexpr uint8_t play2_hit = 1;
constexpr uint8_t play1_hit = 2;
constexpr uint8_t play1_serving = 3;
constexpr uint8_t over = 4;
}  // namespace status

// Slots of `variable.GamePoint` in a match (the tutorial has only slot 0).
namespace item {
constexpr int points_to_win = 0;
constexpr int play1_points = 1;
constexpr int play2_points = 2;
}  // namespace item

using Counters = std::vector<int>;
// A slot's value, empty when the array is too short to hold it.
std::optional<int> slot(const Counters& c, int index);
// Adds one to a slot that exists; a short array is left alone.
void add_point(Counters& c, int index);

enum class Side { play1, play2 };

// --- The referee ---

// What the referee keeps between contacts.
struct Rally {
  uint8_t ballStatus = status::play2_serving;
  uint8_t ballBounsCount = 0;
  int Serve = 1;
  bool balltachwait = false;
};

enum class Ending { none, out, in, two_bounce, own_half };

struct Verdict {
  Ending ending = Ending::none;
  int scorer = 0;            // the counter slot that gains a point (1 or 2), 0 for none
  std::string_view half;     // the half of a second bounce ("open1" or "open2")
  bool sound = false;        // the bounce sound plays
  bool serve_hit = false;    // the serve was hit: the rally starts (phase 3)
  bool toss_fell_back = false;  // serve ready again where the ball lies, no point
};

// The ball entered the trigger of that name.
Verdict on_trigger(Rally& r, std::string_view trigger);
// The ball touched the collider of that name.
Verdict on_bounce(Rally& r, std::string_view collider);
// The ball left the court's volume "out", or lay dead for too long.
Verdict on_leave_court(Rally& r);

// The two players' calls ("Text1" of each canvas) and the next server, set as a point ends.
struct Calls {
  std::string canvs1, canvs2;
};
Calls end_point(Rally& r, Ending ending, std::string_view half);

// The score as each side reads it: its own points first. Empty without the slots.
std::optional<std::string> score_line(const Counters& c, Side side);
enum class MatchState { playing, match_point, won };
MatchState match_state(const Counters& c);
// "W I N" or "L O S E" for one side once the match is won.
std::string result_text(const Counters& c, Side side);

// Where the serve starts and its ball status, by the next server.
inline uint8_t serving_status(int serve) { return serve == 1 ? status::play2_serving : status::play1_serving; }

// --- The racket ---

// `kakudo` by the turn angle's text; 0 for any text not in the table.
float kakudo(Side side, std::string_view angle_text);

struct HeightBand {
  float f, d, e;  // speed, drop, lateral factor
};
// By the ball's height in the trigger's space.
HeightBand height_band(float h);

struct DepthBand {
  float g;               // lift cut
  float kakudo_factor;   // 1.2 near the net, 1.1 near the baseline
  float speed_factor;    // on f
};
// By the player's local x (toward the net is larger for "play1", smaller for "play2").
DepthBand depth_band(Side side, float x);

struct Return {
  platform::Vec3 velocity;
  float pitch;  // of the hit sound
  float kakudo;
};
// The ball's new velocity: the angle's text, the height h, the player's local x, and the
// serve aim when one is being given (the pad's `Y`), else the angle table decides.
Return racket_return(Side side, std::string_view angle_text, float h, float x, std::optional<float> serve_aim);
// The hit sound's pitch by the speed f.
float hit_pitch(float f);
// The fixed return of a tutorial ball in phases 10 to 12; empty in other phases or for other names.
std::optional<platform::Vec3> tutorial_return(uint8_t phase, std::string_view ball);

// --- The player ---

inline constexpr float kMostPadPush = 22;
// The push from the pad's direction, each part clamped to [-22, 22]: (across the net, along the baseline).
platform::Vec2 pad_push(platform::Vec2 houkou);
// The part of a frame's push (a velocity change) that a player takes, in both courts, given
// what still waits for the body's next physics step: each axis of the waiting push is held
// within two frames of the pad's most. At 60 frames and 50 steps a second no step meets
// more, so play is untouched; frames with no step cannot pile pushes up into a leap
// through the court's walls.
platform::Vec3 bounded_push(platform::Vec3 push, platform::Vec3 waiting, float most);
// The local x a player is put back to when it crossed its half limit; empty inside the half.
std::optional<float> half_limit(Side side, float local_x);
// How a swing turns: "left" the positive way, "light" the negative way, anything else not at all.
int turn_sign(std::string_view LR);
// The side of a normal swing by the world z of player and ball; `LR` kept when they are equal.
std::string swing_side(Side side, float player_z, float ball_z, const std::string& LR);
// The tutorial swing's side by phase; `LR` kept in other phases.
std::string tutorial_swing_side(uint8_t phase, const std::string& LR);

// --- The pad ---

// The knob's offset from its rest position toward the touch, no longer than the radius.
platform::Vec2 knob_offset(platform::Vec2 touch, platform::Vec2 rest, float radius);
// Whether a tap on the pad of that name tosses the ball.
bool tosses(std::string_view pad, uint8_t phase, uint8_t ball_status);

// --- The computer ("play1") ---

// One frame's velocity changes while running at an incoming ball: a first push (depth, 0, lateral)
// while the ball is on the computer's side, then a second lateral push; empty when none.
struct Chase {
  std::optional<platform::Vec3> first, second;
};
Chase chase_push(platform::Vec3 ball, platform::Vec3 player);
// One frame's velocity changes while the computer goes back after its own hit.
Chase reposition_push(platform::Vec3 ball, platform::Vec3 player, float human_x);

}  // namespace games::tennis::court
