#pragma once
// Baseball's rules as plain functions over the shared counters: the judge's
// verdicts by zone, counts and outs, the end of a half-inning and of the game,
// pitch types, batted-ball velocities, the sticks' choices, the result texts
// and the record comparison. Components call these and act on what they return.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {
class Random;
}

namespace games::baseball {

// Phase codes of `variable.GameStart`.
namespace phase {
constexpr uint8_t menu = 0;
constexpr uint8_t play1_holds = 1;
constexpr uint8_t play2_holds = 2;
constexpr uint8_t play1_pitch_live = 3;
constexpr uint8_t play2_pitch_live = 4;
constexpr uint8_t play1_play_over = 5;
constexpr uint8_t play2_play_over = 6;
constexpr uint8_t tutorial = 20;
constexpr uint8_t game_over = 100;
// 1 to 6: a game is running.
inline bool running(uint8_t p) { return p >= play1_holds && p <= play2_play_over; }
// A banner's first step: a live pitch's play is over.
uint8_t after_banner(uint8_t p);
}  // namespace phase

// Slots of `variable.GamePoint` (10 ints).
namespace item {
constexpr int strikes = 0;
constexpr int outs = 1;
constexpr int points_while_play1_pitches = 2;  // "play2"'s points
constexpr int points_while_play2_pitches = 3;  // "play1"'s points
constexpr int pitch_side = 4;
constexpr int half_innings_done = 5;
constexpr int half_innings_in_game = 6;
constexpr int swing_side = 7;
constexpr int ground_contacts = 8;
constexpr int pitch_type = 9;
constexpr int count = 10;
}  // namespace item

using Counters = std::vector<int>;

// The start menu's fresh counters for a game of that many half-innings.
Counters new_game_counters(int half_innings);

// Running counts of the human side in the versus-computer scene.
struct RecordCounts {
  int homeruns = 0;
  int hits = 0;
  int strikeouts = 0;
};

enum class BallSound { none, on, play, off };

// What the judge does after a zone or the ball at rest.
struct Call {
  enum class Next { none, banner, strike_out, third_out };
  Next next = Next::none;
  std::string banner;         // both sides' play banner (Next::banner)
  int third_out_kind = 0;     // 1 after an out, 0 after a strikeout (Next::third_out)
  bool walk_off_check = false;  // a scoring play: `waitTime` then `sayonara`
  bool trigger_off = false;
  BallSound sound = BallSound::none;
  std::optional<float> drag;
  std::optional<float> angular_drag;
  RecordCounts records;  // added to the running record counts
};

// The ball came to rest (or its wait ran out) in this phase.
Call judge_rest(Counters& c, uint8_t phase, bool vs_computer);
// The judge's trigger entered the collider named zone.
Call judge_zone(Counters& c, uint8_t phase, std::string_view zone, bool vs_computer);

// After the third out, with half-innings done already counted.
enum class InningEnd { side_change, game_end };
InningEnd after_third_out(const Counters& c, int first_pitcher);
// A scoring play in the last half-inning put the side batting last ahead.
bool walk_off(const Counters& c, int first_pitcher);

// "3 - 1": points of "play2" (item 2), then of "play1" (item 3).
std::string score_text(const Counters& c);
// A light: "●" for 1, "● ●" for 2, "" otherwise.
std::string lights_text(int n);
// "WIN", "LOSE" or "Draw" for one side.
std::string outcome_text(const Counters& c, bool is_play1);
// The points banner after a scoring play; empty when there is none.
std::string points_banner(std::string_view play);
// Whether a banner rewrites the scoreboard.
bool rewrites_score(std::string_view play);
// "2 OUT"
std::string outs_text(int outs);
inline constexpr std::string_view kBallgame = "That’s the ballgame";

// Pitches.
struct Pitch {
  platform::Vec3 velocity;
  int side;
};
std::optional<Pitch> pitch_of(int type);
// Change of the z velocity at an angle of the arm's return; 0 when none.
float curve_step(int type, int angle);
// Steps of the pitch clock that a square-on contact counts from.
int timing_base(int type);

// The velocity of a ball the bat meets at that turn angle; empty for a miss.
std::optional<platform::Vec3> batted_velocity(float angle, int type, int timing, platform::Random& random);

// The sticks.
struct StickThresholds {
  float r1, r2, m;
};
StickThresholds stick_thresholds(float radius);
// The pitch type an offset chooses on the pitching stick; empty leaves it as it was.
std::optional<int> pitch_choice(bool joystick1, platform::Vec2 offset, float radius, platform::Random& random);
// The bat offset for a knob offset; on a release before the pitch is live it is 0.05.
std::optional<float> bat_offset(platform::Vec2 offset, bool release_before_live);
enum class Release { none, throw_ball, swing };
Release release_action(bool joystick1, uint8_t phase);
// Who sets the bat offset on a drag: the batting stick in phases 1 to 4.
bool is_batting_stick(bool joystick1, uint8_t phase);
bool is_pitching_stick(bool joystick1, uint8_t phase);

// Records of the versus-computer scene.
struct RecordKind {
  std::string_view key;       // "HISORE_HOMERUN"
  std::string_view name_key;  // "HISORE_HOMERUN_NAME"
  std::string_view label;     // the canvas label that announces it
  std::string_view announce;  // text before the count
  std::string_view unit;      // text after the count
};
const std::vector<RecordKind>& record_kinds();
inline constexpr std::string_view kNoName = "名無し";
// Broken only by a strictly higher count.
inline bool breaks_record(int stored, int count) { return stored < count; }
std::string record_announcement(const RecordKind& kind, int count);
// The record board's label for an object name; empty for other names.
struct StoredRecords {
  int homeruns = 0, hits = 0, strikeouts = 0;
  std::string homerun_name, hit_name, strikeout_name;
};
std::optional<std::string> board_text(std::string_view object_name, const StoredRecords& r);

}  // namespace games::baseball
