/*
 * Decides pitches, contact, verdicts and endings from the values passed in, and hands the results
 * back for the caller to carry out. The caller's Counters hold the game: judge_zone and judge_rest
 * change them, while the ending and text functions only read them. A type from pitch_choice feeds
 * pitch_of, then curve_step, and finally batted_velocity, which measures the pitch clock against
 * timing_base. Nothing here raises half_innings_done or clears outs and ground_contacts in running
 * counters, so the caller must do that for later verdicts to hold.
 */
#include "games/baseball/rules.hpp"

#include "platform/core/random.hpp"

namespace games::baseball {

using platform::Random;
using platform::Vec2;
using platform::Vec3;

// Phases other than the two live ones pass through unchanged, so applying this twice gives the
// same result as once.
uint8_t phase::after_banner(uint8_t p) {
  if (p == play1_pitch_live) return play1_play_over;
  if (p == play2_pitch_live) return play2_play_over;
  return p;
}

Counters new_game_counters(int half_innings) {
  Counters c(item::count, 0);
  c[item::half_innings_in_game] = half_innings;
  return c;
}

namespace {

Call banner(std::string text) {
  Call call;
  call.next = Call::Next::banner;
  call.banner = std::move(text);
  return call;
}

// Grows a short vector before indexing so that a write lands in range, while get reads a missing
// slot as 0. Slots must be 0 to 9.
int& at(Counters& c, int slot) {
  if (c.size() < item::count) c.resize(item::count, 0);
  return c[slot];
}

int get(const Counters& c, int slot) { return slot < static_cast<int>(c.size()) ? c[slot] : 0; }

}  // namespace

// Only a live pitch scores; in other phases the counters stay untouched and the Call is empty. The
// point goes to the batting side, so play1_pitch_live adds to slot 2, which is play2's score.
Call judge_rest(Counters& c, uint8_t p, bool vs_computer) {
  int slot;
  if (p == phase::play1_pitch_live) slot = item::points_while_play1_pitches;
  else if (p == phase::play2_pitch_live) slot = item::points_while_play2_pitches;
  else return {};
  at(c, item::strikes) = 0;
  at(c, slot) += 1;
  Call call = banner("HIT");
  call.walk_off_check = true;
  call.sound = BallSound::on;
  if (vs_computer && p == phase::play1_pitch_live) call.records.hits = 1;
  return call;
}

Call judge_zone(Counters& c, uint8_t p, std::string_view zone, bool vs_computer) {
  if (zone == "BattingRenge") return {};
  if (zone == "OUT") {
    at(c, item::strikes) = 0;
    Call call;
    // The test is for equality and outs stay at 3 afterwards, so they must be back at 0 before the
    // next half-inning or its third out would go unnoticed.
    if (++at(c, item::outs) == 3) {
      call.next = Call::Next::third_out;
      call.third_out_kind = 1;
    } else {
      // This replaces the whole Call, so sound and trigger_off have to be set after it.
      call = banner("OUT");
    }
    call.sound = BallSound::on;
    call.trigger_off = true;
    return call;
  }
  if (zone == "FALL") {
    // A foul never strikes out.
    if (++at(c, item::strikes) == 3) at(c, item::strikes) = 2;
    Call call = banner("FOUL");
    call.sound = BallSound::on;
    call.trigger_off = true;
    return call;
  }
  if (zone == "STRIKE") {
    Call call;
    // The third strike clears the count and becomes an out, which may in turn be the third out.
    // With 2 strikes and 2 outs, one more strike leaves 0 strikes and 3 outs.
    if (++at(c, item::strikes) == 3) {
      at(c, item::strikes) = 0;
      if (++at(c, item::outs) == 3) {
        call.next = Call::Next::third_out;
        call.third_out_kind = 0;
      } else {
        call.next = Call::Next::strike_out;
      }
      // "play2" pitched: in the versus-computer scene that is the human side.
      if (vs_computer && (p == phase::play2_pitch_live || p == phase::play2_play_over)) call.records.strikeouts = 1;
    } else {
      call = banner("STRIKE");
    }
    call.sound = BallSound::on;
    call.trigger_off = true;
    return call;
  }
  if (zone == "earth") {
    Call call;
    // Contacts 1, 2 and 3 raise the drag to 0.1, 0.5 and 1. From the fourth on only the sound is
    // switched off and both drags stay empty. trigger_off is not set, so the ball can still reach
    // another zone.
    int n = ++at(c, item::ground_contacts);
    if (n >= 4) {
      call.sound = BallSound::off;
      return call;
    }
    call.sound = BallSound::play;
    call.drag = n == 3 ? 1.0f : n == 2 ? 0.5f : 0.1f;
    if (n == 3) call.angular_drag = 50;
    return call;
  }
  if (zone == "HOMERUN") {
    // An earlier ground contact turns the home run into a double worth 2 points instead of 3, so
    // ground_contacts must start each pitch at 0.
    bool bounced = get(c, item::ground_contacts) > 0;
    Call call = banner(bounced ? "DOUBLE" : "HOMERUN");
    int points = bounced ? 2 : 3;
    if (p == phase::play1_pitch_live) at(c, item::points_while_play1_pitches) += points;
    if (p == phase::play2_pitch_live) at(c, item::points_while_play2_pitches) += points;
    // A home run also counts as a hit in the records.
    if (!bounced && vs_computer && p == phase::play1_pitch_live) call.records = {1, 1, 0};
    call.walk_off_check = true;
    at(c, item::strikes) = 0;
    call.trigger_off = true;
    call.sound = BallSound::on;
    return call;
  }
  // Other colliders do not count as ground contacts; they only repeat the settled drag and silence
  // once four contacts have been made.
  Call call;
  if (get(c, item::ground_contacts) >= 4) {
    call.drag = 1;
    call.angular_drag = 50;
    call.sound = BallSound::off;
  } else {
    call.sound = BallSound::play;
  }
  return call;
}

bool walk_off(const Counters& c, int first_pitcher) {
  // True only while the last half-inning is under way and not yet counted: in a game of 6,
  // half_innings_done must be 5.
  if (get(c, item::half_innings_done) != get(c, item::half_innings_in_game) - 1) return false;
  int p2 = get(c, item::points_while_play1_pitches), p1 = get(c, item::points_while_play2_pitches);
  // The side that pitched first bats last.
  return (first_pitcher == 1 && p2 < p1) || (first_pitcher == 2 && p1 < p2);
}

InningEnd after_third_out(const Counters& c, int first_pitcher) {
  if (get(c, item::half_innings_done) == get(c, item::half_innings_in_game)) return InningEnd::game_end;
  // With one half-inning left, walk_off tells whether the side due to bat last already leads,
  // which makes that half needless. In a game of 6 with 5 done and play1 pitching first, play1
  // leading 4 to 2 ends the game; a tie changes sides.
  return walk_off(c, first_pitcher) ? InningEnd::game_end : InningEnd::side_change;
}

std::string score_text(const Counters& c) {
  return std::to_string(get(c, item::points_while_play1_pitches)) + " - " +
         std::to_string(get(c, item::points_while_play2_pitches));
}

std::string lights_text(int n) { return n == 1 ? "●" : n == 2 ? "● ●" : ""; }

std::string outcome_text(const Counters& c, bool is_play1) {
  // The names cross over: each side's points are stored under the other side's pitching.
  int p2 = get(c, item::points_while_play1_pitches), p1 = get(c, item::points_while_play2_pitches);
  if (p1 == p2) return "Draw";
  bool wins = is_play1 ? p2 < p1 : p1 < p2;
  return wins ? "WIN" : "LOSE";
}

std::string points_banner(std::string_view play) {
  if (play == "HOMERUN") return "3 POINT";
  if (play == "HIT") return "1 POINT";
  return "";
}

bool rewrites_score(std::string_view play) { return play == "HOMERUN" || play == "HIT" || play == "DOUBLE"; }

std::string outs_text(int outs) { return std::to_string(outs) + " OUT"; }

// Types 0 to 2 belong to side 1, and 3 to 5 are the same pitches for side 2 with z mirrored.
std::optional<Pitch> pitch_of(int type) {
  switch (type) {
    case 0: return Pitch{{160, 15, 6.5f}, 1};
    case 1: return Pitch{{130, 28, 5}, 1};
    case 2: return Pitch{{130, 28, -5}, 1};
    case 3: return Pitch{{160, 15, -6.5f}, 2};
    case 4: return Pitch{{130, 28, -5}, 2};
    case 5: return Pitch{{130, 28, 5}, 2};
    default: return std::nullopt;
  }
}

float curve_step(int type, int angle) {
  // A type 2 pitch leaves with z at -5; if the arm passes 130, 120 and 100 once each, the steps
  // add 20 and bend it to 15. Type 5 mirrors this.
  float step = angle == 130 || angle == 120 ? 5.0f : angle == 100 ? 10.0f : 0.0f;
  if (type == 2) return step;
  if (type == 5) return -step;
  return 0;
}

int timing_base(int type) {
  switch (type) {
    case 0: case 3: return 33;
    case 1: case 4: return 40;
    default: return 42;
  }
}

namespace {

bool within(float angle, float low, float high) { return angle > low && angle < high; }

Vec3 draw(Random& random, Vec2 x, Vec2 y, Vec2 z) {
  // Separate statements fix the draw order as x, y, z, so the same random sequence gives the same
  // velocity. Some callers pass the larger bound first.
  float vx = random.range(x.x, x.y);
  float vy = random.range(y.x, y.y);
  float vz = random.range(z.x, z.y);
  return {vx, vy, vz};
}

std::optional<Vec3> square_on(int type, int timing, Random& random) {
  if (type < 0 || type > 5) return std::nullopt;
  // Contact counts only from 0 to 4 steps past the base. A type 0 pitch met at timing 35 has base
  // 33, so s is 2 and the ball leaves at -110, 85 with z between -20 and 20.
  int s = timing - timing_base(type);
  bool breaking = type == 2 || type == 5;
  switch (s) {
    case 0: return Vec3{-120, 50, random.range(-35.0f, -40.0f)};
    case 1: return Vec3{-120, 50, breaking ? random.range(0.0f, 30.0f) : random.range(-20.0f, -35.0f)};
    case 2: return Vec3{-110, 85, breaking ? random.range(10.0f, 20.0f) : random.range(-20.0f, 20.0f)};
    case 3: return Vec3{-120, 50, random.range(20.0f, 35.0f)};
    // The straight pitches repeat s = 0 here.
    case 4: return Vec3{-120, 50, breaking ? random.range(35.0f, 40.0f) : random.range(-35.0f, -40.0f)};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Vec3> batted_velocity(float angle, int type, int timing, Random& random) {
  // The windows exclude their ends and do not overlap, so their order is free. Only the one around
  // 180 depends on pitch type and timing; the others hit at whatever time contact comes.
  if (within(angle, 129, 141)) return draw(random, {-50, -60}, {50, 60}, {-35, -30});
  if (within(angle, 219, 221)) return draw(random, {-50, -60}, {50, 60}, {35, 30});
  if (within(angle, 179, 181)) return square_on(type, timing, random);
  if (within(angle, 159, 161)) return draw(random, {-50, -60}, {50, 80}, {-35, -25});
  if (within(angle, 199, 201)) return draw(random, {-50, -60}, {50, 80}, {35, 25});
  return std::nullopt;
}

StickThresholds stick_thresholds(float radius) {
  // For a radius of 120 this gives r1 = 50, r2 = 100 and m = 96.9, so m lies just inside r2.
  float r1 = radius / 2.4f;
  return {r1, 2 * r1, 0.85f * (0.95f * radius)};
}

std::optional<int> pitch_choice(bool joystick1, Vec2 o, float radius, Random& random) {
  auto [r1, r2, m] = stick_thresholds(radius);
  std::optional<int> type;
  // Each later rule overrides an earlier one.
  if (joystick1) {
    // With radius 120, an offset of (-60, -100) first draws a random type, then the diagonal rule
    // below replaces it with 3.
    if (o.x > m) type = 1;
    if (o.x < -m) type = 4;
    if (o.y < -m) type = random.range(0, 6);
    if (o.x > -r2 && o.x < -r1) {
      if (o.y > r1) type = 2;
      if (o.y < -r1) type = 3;
    }
    if (o.x > r1 && o.x < r2) {
      if (o.y > r1) type = 5;
      if (o.y < -r1) type = 0;
    }
  } else {
    // The second stick reads the diagonals turned half round: (70, -60) gives type 2 here, as
    // (-70, 60) does on the first.
    if (o.x < -r2) type = 1;
    if (o.x > r2) type = 4;
    if (o.y > r2) type = random.range(0, 6);
    if (o.x > -r2 && o.x < -r1) {
      if (o.y > r1) type = 0;
      if (o.y < -r1) type = 5;
    }
    if (o.x > r1 && o.x < r2) {
      if (o.y > r1) type = 3;
      if (o.y < -r1) type = 2;
    }
  }
  return type;
}

std::optional<float> bat_offset(Vec2 o, bool release_before_live) {
  float size = release_before_live ? 0.05f : 0.07f;
  // The bat moves against the knob's x sign; y is ignored, and an x of exactly 0 gives no offset.
  if (o.x > 0) return -size;
  if (o.x < 0) return size;
  return std::nullopt;
}

bool is_pitching_stick(bool joystick1, uint8_t p) {
  return joystick1 ? p == phase::play1_holds : p == phase::play2_holds;
}

bool is_batting_stick(bool joystick1, uint8_t p) {
  if (joystick1) return p == phase::play2_holds || p == phase::play2_pitch_live;
  return p == phase::play1_holds || p == phase::play1_pitch_live;
}

Release release_action(bool joystick1, uint8_t p) {
  // The two tests never hold together for one stick, as a side bats only in phases of the other's
  // pitch. Phases 5 and 6 give none.
  if (is_pitching_stick(joystick1, p)) return Release::throw_ball;
  if (is_batting_stick(joystick1, p)) return Release::swing;
  return Release::none;
}

const std::vector<RecordKind>& record_kinds() {
  // Built on the first call and kept for the program's life, so callers may hold the reference.
  static const std::vector<RecordKind> kinds = {
      {"HISORE_HOMERUN", "HISORE_HOMERUN_NAME", "HOMERUN", "記録が更新されました！　ホームラン　", " 本"},
      {"HISORE_HIT", "HISORE_HIT_NAME", "HIT", "記録が更新されました！　ヒット　", " 本"},
      {"HISORE_SANSIN", "HISORE_SANSIN_NAME", "SANSIN", "記録が更新されました！　脱三振　", " k"},
  };
  return kinds;
}

std::string record_announcement(const RecordKind& kind, int count) {
  return std::string(kind.announce) + std::to_string(count) + std::string(kind.unit);
}

std::optional<std::string> board_text(std::string_view name, const StoredRecords& r) {
  if (name == "HOMERUN") return "ホームラン " + std::to_string(r.homeruns) + "本";
  if (name == "HIT") return "最多安打 " + std::to_string(r.hits) + "本";
  if (name == "SANSIN") return "奪三振 " + std::to_string(r.strikeouts) + "K";
  // A stored name that is empty still comes back as a value, unlike the nullopt for an unknown
  // object.
  if (name == "HOMERUNNAME") return r.homerun_name;
  if (name == "HITNAME") return r.hit_name;
  if (name == "SANSINNAME") return r.strikeout_name;
  return std::nullopt;
}

}  // namespace games::baseball
