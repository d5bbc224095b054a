/*
 * Decides court tennis without keeping any state: the caller owns the Rally and the counters and
 * passes them in. A racket hit records the last hitter in ballStatus, and a bounce or the ball
 * leaving the court is judged against it. The resulting Verdict only names the scorer; adding the
 * point is left to the caller. end_point reads the last hitter from ballStatus too, so it has to
 * run before that status becomes `over`.
 */
#include "games/tennis/court_rules.hpp"

#include <algorithm>
#include <utility>

namespace games::tennis::court {

using platform::Vec2;
using platform::Vec3;

std::optional<int> slot(const Counters& c, int index) {
  if (index < 0 || index >= static_cast<int>(c.size())) return std::nullopt;
  return c[index];
}

void add_point(Counters& c, int index) {
  if (index >= 0 && index < static_cast<int>(c.size())) ++c[index];
}

// --- The referee ---

Verdict on_trigger(Rally& r, std::string_view trigger) {
  Verdict v;
  // Only the player whose turn it is changes anything: after play2's hit, "player2" is ignored
  // until "player1" has returned the ball. A return clears the bounce count, while a serve hit
  // leaves it as it was.
  if (r.ballStatus == status::play2_serving && trigger == "player2") {
    r.ballStatus = status::play2_hit;
    v.serve_hit = true;
  } else if (r.ballStatus == status::play1_serving && trigger == "player1") {
    r.ballStatus = status::play1_hit;
    v.serve_hit = true;
  } else if (r.ballStatus == status::play2_hit && trigger == "player1") {
    r.ballStatus = status::play1_hit;
    r.ballBounsCount = 0;
  } else if (r.ballStatus == status::play1_hit && trigger == "player2") {
    r.ballStatus = status::play2_hit;
    r.ballBounsCount = 0;
  }
  return v;
}

Verdict on_bounce(Rally& r, std::string_view collider) {
  Verdict v;
  auto fell_back = [&](int serve) {
    r.Serve = serve;
    r.ballBounsCount = 0;
    v.toss_fell_back = true;
  };
  // The hitter's shot on the receiver's half, or back on its own half.
  auto rally = [&](std::string_view receiver_half, std::string_view own_half, int hitter_slot, int receiver_slot) {
    if (collider == receiver_half) {
      v.sound = true;
      // The first bounce only counts; the second gives the hitter the point. The count is then
      // cleared but ballStatus still names the hitter, so unless the caller moves it to `over`,
      // the ball leaving the court would be judged again, as an out.
      if (++r.ballBounsCount == 2) {
        r.ballBounsCount = 0;
        v.scorer = hitter_slot;
        v.ending = Ending::two_bounce;
        // The view is taken from the literal passed to `rally`, not from `collider`, whose text
        // may not outlive the call.
        v.half = receiver_half;
      }
    } else if (collider == own_half && r.balltachwait) {
      v.sound = true;
      r.ballBounsCount = 0;
      v.scorer = receiver_slot;
      v.ending = Ending::own_half;
    }
  };
  switch (r.ballStatus) {
    // A toss landing on the server's own half keeps the same server: Serve 1 stands for play2 and
    // 2 for play1, as in serving_status.
    case status::play2_serving:
      if (collider == "open1") fell_back(1);
      break;
    case status::play1_serving:
      if (collider == "open2") fell_back(2);
      break;
    case status::play2_hit:
      rally("open2", "open1", item::play2_points, item::play1_points);
      break;
    case status::play1_hit:
      rally("open1", "open2", item::play1_points, item::play2_points);
      break;
    default:
      break;
  }
  return v;
}

Verdict on_leave_court(Rally& r) {
  Verdict v;
  if (r.ballBounsCount > 1 || r.ballStatus == status::over) return v;
  // One bounce means the shot landed in and was not returned, so the hitter scores; none means it
  // went out and the other player scores. During a serve the ending is still set, but the scorer
  // stays 0 and end_point gives no calls.
  bool bounced = r.ballBounsCount == 1;
  v.ending = bounced ? Ending::in : Ending::out;
  if (r.ballStatus == status::play2_hit) v.scorer = bounced ? item::play2_points : item::play1_points;
  if (r.ballStatus == status::play1_hit) v.scorer = bounced ? item::play1_points : item::play2_points;
  return v;
}

Calls end_point(Rally& r, Ending ending, std::string_view half) {
  // In each case that gives calls, the winner of the point serves next: an out by play2 sets Serve
  // to 2, which is play1's serve. The first text is for play1, the second for play2.
  bool by_play2 = r.ballStatus == status::play2_hit;
  bool by_play1 = r.ballStatus == status::play1_hit;
  switch (ending) {
    case Ending::out:
      if (!by_play1 && !by_play2) return {};
      r.Serve = by_play2 ? 2 : 1;
      return {"O U T", "O U T"};
    case Ending::in:
      if (!by_play1 && !by_play2) return {};
      r.Serve = by_play2 ? 1 : 2;
      return {"I N", "I N"};
    case Ending::own_half:
      if (by_play2) {
        r.Serve = 2;
        return {"I N", "miss"};
      }
      if (by_play1) {
        r.Serve = 1;
        return {"miss", "I N"};
      }
      return {};
    case Ending::two_bounce:
      if (half == "open2") {
        r.Serve = 1;
        return {"2 Bound", "I N"};
      }
      r.Serve = 2;
      return {"I N", "2 Bound"};
    case Ending::none:
      break;
  }
  return {};
}

std::optional<std::string> score_line(const Counters& c, Side side) {
  auto mine = slot(c, side == Side::play1 ? item::play1_points : item::play2_points);
  auto theirs = slot(c, side == Side::play1 ? item::play2_points : item::play1_points);
  if (!mine || !theirs) return std::nullopt;
  return std::to_string(*mine) + "   -   " + std::to_string(*theirs);
}

MatchState match_state(const Counters& c) {
  auto to_win = slot(c, item::points_to_win);
  auto p1 = slot(c, item::play1_points);
  auto p2 = slot(c, item::play2_points);
  if (!to_win || !p1 || !p2) return MatchState::playing;
  // The win is tested before match point, so with 5 to win a score of 5 to 4 is won. The tests are
  // for equality, so the state has to be read after each point; a count past the target matches
  // neither.
  if (*p1 == *to_win || *p2 == *to_win) return MatchState::won;
  if (*p1 == *to_win - 1 || *p2 == *to_win - 1) return MatchState::match_point;
  return MatchState::playing;
}

std::string result_text(const Counters& c, Side side) {
  // Call this only once match_state says won: if play1 is not at the target, play2 is taken as the
  // winner, and two empty slots compare equal.
  bool play1_won = slot(c, item::play1_points) == slot(c, item::points_to_win);
  return play1_won == (side == Side::play1) ? "W I N" : "L O S E";
}

// --- The racket ---

float kakudo(Side side, std::string_view angle_text) {
  struct Row {
    std::string_view angle;
    float play1, play2;
  };
  static constexpr Row kRows[] = {
      {"20", 36, -16},  {"40", 24, -8},   {"60", 12, -4},   {"80", 0, 0},     {"100", 0, 0},
      {"120", -15, 15}, {"140", -30, 30}, {"160", -45, 45}, {"200", 45, -45}, {"220", 30, -30},
      {"240", 15, -15}, {"260", 0, 0},    {"280", 0, 0},    {"300", -12, 4},  {"320", -24, 8},
      {"340", -36, 16},
  };
  // The text must match exactly, so "20.5" or "180" gives 0, a straight shot.
  for (const Row& row : kRows)
    if (row.angle == angle_text) return side == Side::play1 ? row.play1 : row.play2;
  return 0;
}

HeightBand height_band(float h) {
  // The high limits are tested from the top down and the first match wins, so their order matters:
  // 0.42 takes the 0.4 row. From -0.2 to 0.35 the hit is neutral.
  if (h < -0.2f) return {5, -15, 0.7f};
  if (h > 0.5f) return {55, 50, 1.25f};
  if (h > 0.45f) return {50, 45, 1.22f};
  if (h > 0.4f) return {45, 40, 1.2f};
  if (h > 0.35f) return {40, 35, 1.1f};
  return {0, 0, 1};
}

DepthBand depth_band(Side side, float x) {
  struct Row {
    float play1_above, play2_below;
    DepthBand band;
  };
  static constexpr Row kRows[] = {
      {0.88f, 2.2f, {30, 1.2f, 1}},  {0.78f, 2.3f, {25, 1, 1}},    {0.68f, 2.4f, {20, 1, 1}},
      {0.58f, 2.5f, {16, 1, 1}},     {0.48f, 2.6f, {14, 1, 1}},    {0.38f, 2.7f, {12, 1, 1}},
      {0.28f, 2.8f, {10, 1, 1}},     {0.18f, 2.9f, {5, 1, 1}},     {0.08f, 3.0f, {3, 1, 1.1f}},
      {-0.18f, 3.1f, {2, 1, 1.13f}}, {-0.38f, 3.3f, {0, 1.1f, 1.16f}},
  };
  // Play1's limits fall while play2's rise, so the first match is the row nearest the net for
  // both: play1 at 0.5 and play2 at 2.55 both get lift cut 14.
  for (const Row& row : kRows)
    if (side == Side::play1 ? x > row.play1_above : x < row.play2_below) return row.band;
  return {0, 1, 1};
}

float hit_pitch(float f) {
  if (f > 55) return 1.2f;
  if (f > 50) return 1.15f;
  if (f > 45) return 1.1f;
  if (f > 40) return 1.05f;
  return 1;
}

Return racket_return(Side side, std::string_view angle_text, float h, float x, std::optional<float> serve_aim) {
  HeightBand height = height_band(h);
  DepthBand depth = depth_band(side, x);
  float angle = kakudo(side, angle_text) * depth.kakudo_factor;
  float f = height.f * depth.speed_factor;
  // A serve aim replaces the angle and the height's lateral factor in z, but the returned kakudo
  // still comes from the table. Without one, play1 at "20", h 0.42 and x 0.5 gets (120, 21, 43.2)
  // and pitch 1.05.
  float z = serve_aim ? *serve_aim * 1.5f : height.e * angle;
  float forward = 75 + f;
  Vec3 v{side == Side::play1 ? forward : -forward, 75 - depth.g - height.d, z};
  return {v, hit_pitch(f), angle};
}

std::optional<Vec3> tutorial_return(uint8_t p, std::string_view ball) {
  // The second ball flies the first one's path mirrored in x and z; a sign of 0 marks any other
  // name.
  float sign = ball == "tutorialBall1" ? 1.0f : ball == "tutorialBall2" ? -1.0f : 0.0f;
  if (sign == 0) return std::nullopt;
  switch (p) {
    case phase::tutorial: return Vec3{-75 * sign, 45, -19 * sign};
    case phase::tutorial_rally: return Vec3{75 * sign, 48, 0};
    case phase::tutorial_angle: return Vec3{-78 * sign, 50, 30 * sign};
    default: return std::nullopt;
  }
}

// --- The player ---

Vec2 pad_push(Vec2 houkou) {
  // The pad's axes are swapped and its vertical one negated: (10, 30) becomes (-22, 10).
  return {std::clamp(-houkou.y, -kMostPadPush, kMostPadPush), std::clamp(houkou.x, -kMostPadPush, kMostPadPush)};
}

Vec3 bounded_push(Vec3 push, Vec3 waiting, float most) {
  auto axis = [limit = 2 * most](float push, float waiting) {
    // With `most` 22 the limit is 44: 30 waiting plus a push of 22 takes only 14, while a push of
    // -22 is taken whole.
    float taken = std::clamp(waiting + push, -limit, limit) - waiting;
    // A push never turns into a pull on what already waits.
    return taken * push > 0 ? taken : 0.0f;
  };
  return {axis(push.x, waiting.x), axis(push.y, waiting.y), axis(push.z, waiting.z)};
}

std::optional<float> half_limit(Side side, float local_x) {
  // The player is put back 0.01 inside the limit, so the same test does not fire again on the
  // corrected position.
  if (side == Side::play2 && local_x < 1.8f) return 1.81f;
  if (side == Side::play1 && local_x > 1.3f) return 1.29f;
  return std::nullopt;
}

int turn_sign(std::string_view LR) { return LR == "left" ? 1 : LR == "light" ? -1 : 0; }

std::string swing_side(Side side, float player_z, float ball_z, const std::string& LR) {
  if (player_z == ball_z) return LR;
  bool ball_above = player_z < ball_z;
  if (side == Side::play1) return ball_above ? "left" : "light";
  return ball_above ? "light" : "left";
}

std::string tutorial_swing_side(uint8_t p, const std::string& LR) {
  if (p == phase::tutorial || p == phase::tutorial_rally || p == phase::tutorial_high) return "light";
  if (p == phase::tutorial_angle) return "left";
  return LR;
}

// --- The pad ---

Vec2 knob_offset(Vec2 touch, Vec2 rest, float radius) {
  Vec2 offset = touch - rest;
  // Only an offset longer than the radius is normalized, so a touch exactly at rest never is. With
  // radius 25, (30, 40) becomes (15, 20).
  if (offset.length() > radius) offset = offset.normalized() * radius;
  return offset;
}

bool tosses(std::string_view pad, uint8_t p, uint8_t ball_status) {
  // Once the phase has moved on from serve_ready, a second tap tosses nothing.
  if (p != phase::serve_ready) return false;
  return (pad == "joystick" && ball_status == status::play2_serving) ||
         (pad == "joystick1" && ball_status == status::play1_serving);
}

// --- The computer ---

namespace {
std::optional<Vec3> follow_sideways(Vec3 ball, Vec3 player) {
  if (ball.x >= 220) return std::nullopt;
  return Vec3{0, 0, std::clamp(ball.z - player.z, -25.0f, 25.0f)};
}
}  // namespace

Chase chase_push(Vec3 ball, Vec3 player) {
  Chase c;
  if (ball.x < 175) {
    // The two parts can add up: a ball at x below 155 and y between -70 and -64 gives -35.
    float depth = (ball.y > -70 && ball.x < 155 ? -20.0f : 0.0f) + (ball.y + 94 < 30 ? -15.0f : 0.0f);
    if (player.x > 80) depth = 0;
    float dz = ball.z - player.z;
    // The run aims 15 beside the ball, not at it: dz 20 pushes +25 toward it, dz 10 pushes -25
    // away, and only exactly 15 gives none.
    float beside = dz < 0 ? dz + 15 : dz - 15;
    float lateral = beside > 0 ? 25.0f : beside < 0 ? -25.0f : 0.0f;
    c.first = Vec3{depth, 0, lateral};
  }
  // This push goes straight for the ball and adds to the first: at dz 10 the two sum to -15. For
  // ball x from 175 up to 220 it is the only one.
  c.second = follow_sideways(ball, player);
  return c;
}

Chase reposition_push(Vec3 ball, Vec3 player, float human_x) {
  Chase c;
  if (ball.x > 170) {
    float push;
    // A human far back draws the computer forward and one near the net sends it back; otherwise it
    // heads for x 115. With the human at 220 and the computer at 120 the push is -20.
    if (human_x > 250 && player.x < 160) push = 25;
    else if (human_x < 200 && player.x > 90) push = -25;
    else push = 115 - player.x > 0 ? 20.0f : 115 - player.x < 0 ? -20.0f : 0.0f;
    c.first = Vec3{push, 0, 0};
  }
  c.second = follow_sideways(ball, player);
  return c;
}

}  // namespace games::tennis::court
