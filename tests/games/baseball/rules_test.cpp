/*
 * Checks the baseball rules as plain function calls, with no scene loaded: verdicts on zones and
 * resting balls, the end of a game, texts, pitches, batting, sticks and records. Many of the tests
 * walk a table of cases, set up counters through `counts` or `new_game_counters`, call a rule and
 * compare the result with the row. The judge functions also write to the counters they are given,
 * so those tests look at both the returned call and the counters, and reusing a set carries the
 * earlier calls into the next one. Where a rule draws at random, a seeded generator is passed and
 * ranges are checked instead of exact values.
 */
#include "games/baseball/rules.hpp"

#include <gtest/gtest.h>

#include "platform/core/random.hpp"

namespace games::baseball {
namespace {

using Next = Call::Next;

// What the three arguments do not set keeps its new-game value, so points start at zero and the
// tests can expect fixed totals after a single call.
Counters counts(int strikes, int outs, int ground = 0) {
  Counters c = new_game_counters(6);
  c[item::strikes] = strikes;
  c[item::outs] = outs;
  c[item::ground_contacts] = ground;
  return c;
}

struct ZoneCase {
  const char* zone;
  int strikes, outs, ground;
  uint8_t phase;
  Next next;
  const char* banner;
  // Compared just for rows whose `next` is `third_out`; the 0 in the other rows is filler.
  int third_out_kind;
  int strikes_after, outs_after;
  bool trigger_off;
};

// Phases 3 and 4 are the two live pitches. A third strike clears the strikes and adds an out: 2
// strikes and 0 outs become 0 and 1. With 2 outs already there, the same strike gives 3 outs and
// `third_out` in place of `strike_out`. A home run clears the strikes but leaves the outs, and
// zones that decide nothing leave the trigger on.
TEST(BaseballJudge, VerdictsByZoneAndCount) {
  const ZoneCase cases[] = {
      {"STRIKE", 0, 0, 0, 3, Next::banner, "STRIKE", 0, 1, 0, true},
      {"STRIKE", 2, 0, 0, 3, Next::strike_out, "", 0, 0, 1, true},
      {"STRIKE", 2, 2, 0, 4, Next::third_out, "", 0, 0, 3, true},
      {"FALL", 0, 1, 0, 3, Next::banner, "FOUL", 0, 1, 1, true},
      {"FALL", 2, 1, 0, 3, Next::banner, "FOUL", 0, 2, 1, true},  // a foul never strikes out
      {"OUT", 2, 0, 0, 3, Next::banner, "OUT", 0, 0, 1, true},
      {"OUT", 1, 2, 1, 4, Next::third_out, "", 1, 0, 3, true},
      {"HOMERUN", 1, 1, 0, 3, Next::banner, "HOMERUN", 0, 0, 1, true},
      {"HOMERUN", 1, 1, 2, 3, Next::banner, "DOUBLE", 0, 0, 1, true},  // bounced first
      {"BattingRenge", 1, 1, 0, 3, Next::none, "", 0, 1, 1, false},
      {"earth", 1, 1, 0, 3, Next::none, "", 0, 1, 1, false},
      {"wall", 1, 1, 0, 3, Next::none, "", 0, 1, 1, false},
  };
  for (const ZoneCase& k : cases) {
    SCOPED_TRACE(std::string(k.zone) + " strikes " + std::to_string(k.strikes) + " outs " + std::to_string(k.outs));
    // Fresh counters for each row, since the judge changes them and a shared set would make later
    // rows depend on earlier ones.
    Counters c = counts(k.strikes, k.outs, k.ground);
    Call call = judge_zone(c, k.phase, k.zone, false);
    EXPECT_EQ(call.next, k.next);
    EXPECT_EQ(call.banner, k.banner);
    if (k.next == Next::third_out) {
      EXPECT_EQ(call.third_out_kind, k.third_out_kind);
    }
    EXPECT_EQ(c[item::strikes], k.strikes_after);
    EXPECT_EQ(c[item::outs], k.outs_after);
    EXPECT_EQ(call.trigger_off, k.trigger_off);
  }
}

// In phase 3 "play1" pitches, so the other side's points go to `points_while_play1_pitches`; phase
// 4 is the mirror. A clean home run is worth 3 and one that touched the ground first is worth 2,
// whether it bounced once or three times. In phase 5 no points are added, yet the walk-off check
// is still asked for.
TEST(BaseballJudge, PointsGoToTheBattingSideByPitchingPhase) {
  struct Case {
    const char* zone;
    int ground;
    uint8_t phase;
    int item2, item3;
    bool walk_off_check;
  } cases[] = {
      {"HOMERUN", 0, 3, 3, 0, true}, {"HOMERUN", 0, 4, 0, 3, true}, {"HOMERUN", 1, 3, 2, 0, true},
      {"HOMERUN", 3, 4, 0, 2, true}, {"HOMERUN", 0, 5, 0, 0, true},  // a play already judged scores nothing
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.zone) + " phase " + std::to_string(k.phase));
    Counters c = counts(0, 0, k.ground);
    Call call = judge_zone(c, k.phase, k.zone, false);
    EXPECT_EQ(c[item::points_while_play1_pitches], k.item2);
    EXPECT_EQ(c[item::points_while_play2_pitches], k.item3);
    EXPECT_EQ(call.walk_off_check, k.walk_off_check);
  }
}

TEST(BaseballJudge, BallAtRestIsAHitOnlyWhileThePitchIsLive) {
  for (uint8_t p : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{5}, uint8_t{6}, uint8_t{20}, uint8_t{100}}) {
    Counters c = counts(2, 1);
    EXPECT_EQ(judge_rest(c, p, true).next, Next::none) << int(p);
    // Comparing with a newly built set shows that no counter moved, not merely that no verdict
    // came back.
    EXPECT_EQ(c, counts(2, 1));
  }
  Counters c = counts(2, 1);
  Call call = judge_rest(c, 3, true);
  EXPECT_EQ(call.banner, "HIT");
  EXPECT_TRUE(call.walk_off_check);
  // The hit wipes the two strikes and scores one point for the batting side.
  EXPECT_EQ(c[item::strikes], 0);
  EXPECT_EQ(c[item::points_while_play1_pitches], 1);
  EXPECT_EQ(call.records.hits, 1);
  c = counts(0, 0);
  call = judge_rest(c, 4, true);
  EXPECT_EQ(c[item::points_while_play2_pitches], 1);
  EXPECT_EQ(call.records.hits, 0);  // the computer batted
}

// The same counters run through the whole table, so the order of the rows matters: contact 1 asks
// for drag 0.1, contact 2 for 0.5, contact 3 for 1.0 and angular drag 50. From contact 4 on the
// drags are left unset and the sound goes off.
TEST(BaseballJudge, GroundContactsSlowTheBallAndThenSilenceIt) {
  Counters c = counts(0, 0);
  struct Step {
    std::optional<float> drag, angular;
    BallSound sound;
  } steps[] = {{0.1f, {}, BallSound::play}, {0.5f, {}, BallSound::play}, {1.0f, 50.0f, BallSound::play},
               {{}, {}, BallSound::off}, {{}, {}, BallSound::off}};
  for (const Step& s : steps) {
    Call call = judge_zone(c, 3, "earth", false);
    EXPECT_EQ(call.drag, s.drag);
    EXPECT_EQ(call.angular_drag, s.angular);
    EXPECT_EQ(call.sound, s.sound);
    EXPECT_FALSE(call.trigger_off);
  }
  EXPECT_EQ(c[item::ground_contacts], 5);
  // The five contacts counted above still stand here; unlike a late ground contact, the fence does
  // set a drag.
  Call other = judge_zone(c, 3, "fence", false);
  EXPECT_EQ(other.drag, 1.0f);
  EXPECT_EQ(other.sound, BallSound::off);
}

// The last argument marks a game against the computer. The human then bats in phase 3, where home
// runs and hits count, and pitches in phase 4, where strikeouts count. A clean home run adds to
// both the home run and the hit record.
TEST(BaseballJudge, RecordCountsOnlyForTheHumanSideAgainstTheComputer) {
  Counters c = counts(0, 0);
  EXPECT_EQ(judge_zone(c, 3, "HOMERUN", true).records.homeruns, 1);
  // These counters already hold the first home run's points, which has no effect on what the
  // record gets.
  EXPECT_EQ(judge_zone(c, 3, "HOMERUN", true).records.hits, 1);
  c = counts(0, 0, 1);
  EXPECT_EQ(judge_zone(c, 3, "HOMERUN", true).records.homeruns, 0);  // a double counts for none
  c = counts(0, 0);
  EXPECT_EQ(judge_zone(c, 4, "HOMERUN", true).records.homeruns, 0);
  c = counts(0, 0);
  EXPECT_EQ(judge_zone(c, 3, "HOMERUN", false).records.homeruns, 0);
  c = counts(2, 0);
  EXPECT_EQ(judge_zone(c, 4, "STRIKE", true).records.strikeouts, 1);
  c = counts(2, 0);
  EXPECT_EQ(judge_zone(c, 3, "STRIKE", true).records.strikeouts, 0);
  c = counts(1, 0);
  EXPECT_EQ(judge_zone(c, 4, "STRIKE", true).records.strikeouts, 0);
}

// `done` includes the half inning that has just ended. The game ends when it reaches `length`, or
// one half earlier if the side still to bat already leads. With length 6, done 5 and `first` 1,
// "play1" has the last half; its points are `item3`, so 1-2 ends the game and 2-1 goes on. At done
// 6 the game ends whatever the score, and that does not count as a walk-off.
TEST(BaseballInnings, EndOfGameByLengthAndEarlyEnd) {
  struct Case {
    int length, done, item2, item3, first;
    InningEnd end;
    bool walk_off;
  } cases[] = {
      {6, 1, 0, 0, 1, InningEnd::side_change, false},
      {6, 5, 0, 0, 1, InningEnd::side_change, false},  // a tie goes on
      {6, 5, 1, 2, 1, InningEnd::game_end, true},      // "play1" bats last and leads
      {6, 5, 2, 1, 1, InningEnd::side_change, false},
      {6, 5, 2, 1, 2, InningEnd::game_end, true},      // "play2" bats last and leads
      {6, 5, 1, 2, 2, InningEnd::side_change, false},
      {6, 6, 0, 0, 1, InningEnd::game_end, false},
      {6, 6, 4, 1, 2, InningEnd::game_end, false},
      {10, 5, 1, 2, 1, InningEnd::side_change, false},
      {10, 9, 1, 2, 1, InningEnd::game_end, true},
      {10, 10, 1, 1, 2, InningEnd::game_end, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.length << " " << k.done << " " << k.item2 << "-" << k.item3 << " first " << k.first);
    Counters c = new_game_counters(k.length);
    c[item::half_innings_done] = k.done;
    c[item::points_while_play1_pitches] = k.item2;
    c[item::points_while_play2_pitches] = k.item3;
    EXPECT_EQ(after_third_out(c, k.first), k.end);
    EXPECT_EQ(walk_off(c, k.first), k.walk_off);
  }
}

TEST(BaseballTexts, ScoreLightsOutcomeAndBanners) {
  Counters c = new_game_counters(6);
  c[item::points_while_play1_pitches] = 3;
  c[item::points_while_play2_pitches] = 1;
  EXPECT_EQ(score_text(c), "3 - 1");
  // The 3 points were scored while "play1" pitched, so they belong to "play2"; true therefore asks
  // for the outcome as "play1" sees it.
  EXPECT_EQ(outcome_text(c, true), "LOSE");
  EXPECT_EQ(outcome_text(c, false), "WIN");
  c[item::points_while_play2_pitches] = 3;
  EXPECT_EQ(outcome_text(c, true), "Draw");
  EXPECT_EQ(outcome_text(c, false), "Draw");
  EXPECT_EQ(lights_text(0), "");
  EXPECT_EQ(lights_text(1), "●");
  EXPECT_EQ(lights_text(2), "● ●");
  // Three gives no lights, just as zero does.
  EXPECT_EQ(lights_text(3), "");
  EXPECT_EQ(points_banner("HOMERUN"), "3 POINT");
  EXPECT_EQ(points_banner("HIT"), "1 POINT");
  // A double has no points banner, although it does make the score be rewritten.
  EXPECT_EQ(points_banner("DOUBLE"), "");
  EXPECT_TRUE(rewrites_score("DOUBLE"));
  EXPECT_FALSE(rewrites_score("2 OUT"));
  EXPECT_EQ(outs_text(2), "2 OUT");
}

TEST(BaseballPitch, TypesCurvesAndTimingBases) {
  EXPECT_EQ(pitch_of(0)->velocity, (platform::Vec3{160, 15, 6.5f}));
  EXPECT_EQ(pitch_of(3)->side, 2);
  EXPECT_FALSE(pitch_of(6));
  EXPECT_FALSE(pitch_of(-1));
  for (auto [type, start, end] : {std::tuple{2, -5.0f, 15.0f}, {5, 5.0f, -15.0f}, {1, 5.0f, 5.0f}}) {
    float z = start;
    // The 19 steps from 180 down to 0 add up to the whole sideways drift: +20 for type 2, -20 for
    // type 5 and nothing for type 1.
    for (int angle = 180; angle >= 0; angle -= 10) z += curve_step(type, angle);
    EXPECT_FLOAT_EQ(z, end) << type;
  }
  EXPECT_EQ(timing_base(0), 33);
  EXPECT_EQ(timing_base(4), 40);
  EXPECT_EQ(timing_base(5), 42);
}

// At 180 degrees the timing decides: type 0 has base 33 and connects at 33 and 37 but misses at 32
// and 38. The other angles that connect do so even with timing 0, and one degree off is enough to
// miss, as 219 and 221 do around 220.
TEST(BaseballBat, BandsAndTimingWindows) {
  // One generator serves all rows, so the values drawn depend on the row order; the limits do not.
  platform::Random random(7);
  struct Case {
    float angle;
    int type, timing;
    bool hit;
    float vx_min = 0, vx_max = 0, vy_min = 0, vy_max = 0, vz_min = 0, vz_max = 0;
  } cases[] = {
      {220, 0, 0, true, -60, -50, 50, 60, 30, 35},     {200, 0, 0, true, -60, -50, 50, 80, 25, 35},
      {160, 0, 0, true, -60, -50, 50, 80, -35, -25},   {135, 0, 0, true, -60, -50, 50, 60, -35, -30},
      {180, 0, 33, true, -120, -120, 50, 50, -40, -35}, {180, 3, 34, true, -120, -120, 50, 50, -35, -20},
      {180, 1, 42, true, -110, -110, 85, 85, -20, 20},  {180, 4, 43, true, -120, -120, 50, 50, 20, 35},
      {180, 0, 37, true, -120, -120, 50, 50, -40, -35}, {180, 2, 43, true, -120, -120, 50, 50, 0, 30},
      {180, 5, 44, true, -110, -110, 85, 85, 10, 20},   {180, 2, 46, true, -120, -120, 50, 50, 35, 40},
      {180, 0, 38, false},                               {180, 0, 32, false},
      {180, 2, 41, false},                               {221, 0, 0, false},
      {219, 0, 0, false},                                {141, 0, 0, false},
      {129, 0, 0, false},                                {240, 0, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.angle << " type " << k.type << " timing " << k.timing);
    auto v = batted_velocity(k.angle, k.type, k.timing, random);
    // An assertion, because the checks below read the velocity and must not run on an empty
    // result.
    ASSERT_EQ(v.has_value(), k.hit);
    if (!v) continue;
    EXPECT_GE(v->x, k.vx_min); EXPECT_LE(v->x, k.vx_max);
    EXPECT_GE(v->y, k.vy_min); EXPECT_LE(v->y, k.vy_max);
    EXPECT_GE(v->z, k.vz_min); EXPECT_LE(v->z, k.vz_max);
  }
}

// The second stick mirrors the first on both axes: {-20, 20} on one and {20, -20} on the other
// both choose type 2. The random draw sits at {0, -30} for the first and at {0, 26} for the
// second.
TEST(BaseballStick, PitchChoiceByDirection) {
  platform::Random random(3);
  const float R = 30;  // r1 12.5, r2 25, m 24.225
  struct Case {
    bool joystick1;
    platform::Vec2 offset;
    int type;  // -1: unchanged, -2: random
  } cases[] = {
      {true, {0, 0}, -1},     {true, {30, 0}, 1},    {true, {-30, 0}, 4},   {true, {0, -30}, -2},
      {true, {-20, 20}, 2},   {true, {-20, -20}, 3}, {true, {20, 20}, 5},   {true, {20, -20}, 0},
      {true, {24.5f, 0}, 1},  {false, {24.5f, 0}, -1},  // the far stick's far side starts at r2
      {false, {-26, 0}, 1},   {false, {26, 0}, 4},   {false, {0, 26}, -2},  {false, {0, -30}, -1},
      {false, {-20, 20}, 0},  {false, {-20, -20}, 5}, {false, {20, 20}, 3}, {false, {20, -20}, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.joystick1 << " " << k.offset.x << "," << k.offset.y);
    auto type = pitch_choice(k.joystick1, k.offset, R, random);
    if (k.type == -1) {
      EXPECT_FALSE(type);
    } else if (k.type == -2) {
      ASSERT_TRUE(type);
      EXPECT_GE(*type, 0);
      EXPECT_LT(*type, 6);
    } else {
      EXPECT_EQ(type, k.type);
    }
  }
}

TEST(BaseballStick, DownAndALittleAsideChoosesAFixedType) {
  // Both offsets have a size beyond 12.5, just like {20, -20} in the table above, and the answer
  // is the same type 0.
  platform::Random random(3);
  // Straight down would draw at random; the inner rule comes later and wins.
  EXPECT_EQ(pitch_choice(true, {20, -29}, 30, random), 0);
}

TEST(BaseballStick, BatOffsetAndReleaseByPhase) {
  // The offset has the opposite sign to the stick's x, and a push with no sideways part gives no
  // offset.
  EXPECT_EQ(bat_offset({5, 0}, false), -0.07f);
  EXPECT_EQ(bat_offset({-5, 0}, false), 0.07f);
  EXPECT_EQ(bat_offset({-5, 0}, true), 0.05f);
  EXPECT_FALSE(bat_offset({0, 9}, false));
  // While the ball is held, the pitcher's stick throws and the batter's swings. Once the pitch is
  // live, the pitcher's stick does nothing and the batter can still swing. In the other phases
  // tested, letting go does nothing.
  struct Case {
    uint8_t phase;
    Release j1, j2;
  } cases[] = {
      {1, Release::throw_ball, Release::swing}, {2, Release::swing, Release::throw_ball},
      {3, Release::none, Release::swing},       {4, Release::swing, Release::none},
      {0, Release::none, Release::none},        {5, Release::none, Release::none},
      {20, Release::none, Release::none},       {100, Release::none, Release::none},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(release_action(true, k.phase), k.j1) << int(k.phase);
    EXPECT_EQ(release_action(false, k.phase), k.j2) << int(k.phase);
  }
}

TEST(BaseballRecords, StrictlyHigherBreaksAndTextsAndKeys) {
  EXPECT_FALSE(breaks_record(3, 3));
  EXPECT_TRUE(breaks_record(3, 4));
  // An equal score is not enough, so a game with no successes does not break an empty record of 0.
  EXPECT_FALSE(breaks_record(0, 0));
  const auto& kinds = record_kinds();
  ASSERT_EQ(kinds.size(), 3u);
  EXPECT_EQ(kinds[0].key, "HISORE_HOMERUN");
  EXPECT_EQ(kinds[1].name_key, "HISORE_HIT_NAME");
  EXPECT_EQ(kinds[2].label, "SANSIN");
  EXPECT_EQ(record_announcement(kinds[0], 2), "記録が更新されました！\u3000ホームラン\u30002 本");
  EXPECT_EQ(record_announcement(kinds[2], 11), "記録が更新されました！\u3000脱三振\u300011 k");
  EXPECT_EQ(kNoName, "名無し");
  // The three values come first, then the three names in the same order; the middle name is the
  // placeholder, which the board shows as it is.
  StoredRecords r{4, 7, 9, "Aki", "名無し", "Bo"};
  EXPECT_EQ(board_text("HOMERUN", r), "ホームラン 4本");
  EXPECT_EQ(board_text("HIT", r), "最多安打 7本");
  EXPECT_EQ(board_text("SANSIN", r), "奪三振 9K");
  EXPECT_EQ(board_text("HITNAME", r), "名無し");
  EXPECT_EQ(board_text("SANSINNAME", r), "Bo");
  EXPECT_FALSE(board_text("Title", r));
}

}  // namespace
}  // namespace games::baseball
