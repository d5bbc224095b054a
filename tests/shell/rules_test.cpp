// The shell's plain rules: ad-pause ageing, review counting, scrolling
// numbers and the language table.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "shell/ad_pause.hpp"
#include "shell/language_table.hpp"
#include "shell/review_count.hpp"
#include "shell/scroll_rules.hpp"

namespace shell {
namespace {

TEST(AdPause, TimeAwayComesOffTheStoredSeconds) {
  struct Case {
    int stored;
    std::optional<int> tap;
    double now;
    int away, remaining;
  };
  const Case cases[] = {
      {900, 10, 110.0, 100, 800},  // launched at game second 10, back 100 s later
      {900, tap_time(9.2), 109.5, 100, 800},  // taps and returns round up
      {50, 10, 110.0, 100, 0},     // more time away than pause left: 0, never negative
      {900, std::nullopt, 500.0, 0, 900},  // no launch recorded: nothing is taken off
      {0, 3, 3.0, 0, 0},
      // A damaged or hand-edited file: what is read is a pause of 0 to its full length.
      {std::numeric_limits<int>::min(), 10, 15.0, 5, 0},
      {std::numeric_limits<int>::max(), 10, 15.0, 5, kAdPauseSeconds - 5},
      {std::numeric_limits<int>::max(), std::nullopt, 0.0, 0, kAdPauseSeconds},
      {-1, std::nullopt, 0.0, 0, 0},
  };
  for (const Case& c : cases) {
    AgedAdPause aged = age_ad_pause(c.stored, c.tap, c.now);
    EXPECT_EQ(aged.seconds_away, c.away) << c.stored << " " << c.now;
    EXPECT_EQ(aged.remaining, c.remaining) << c.stored << " " << c.now;
  }
}

// Plays n entries of the menu from a fresh install; the entries that prompted.
std::vector<int> prompting_entries(int entries, std::optional<int> stored = std::nullopt, int rate_at = 0) {
  std::vector<int> prompted;
  for (int entry = 1; entry <= entries; ++entry) {
    ReviewEnableStep step = review_on_enable(stored);
    if (step.store) stored = *step.store;
    if (step.show_prompt) prompted.push_back(entry);
    if (entry == rate_at) stored = kReviewRated;
    stored = review_on_start(*stored);
  }
  return prompted;
}

TEST(ReviewCount, PromptsAtThe25thEntryThenEvery24th) {
  EXPECT_EQ(prompting_entries(100), (std::vector<int>{25, 49, 73, 97}));
}

TEST(ReviewCount, ARatingEndsPromptingForGood) {
  EXPECT_EQ(prompting_entries(100, std::nullopt, 25), (std::vector<int>{25}));
  EXPECT_EQ(review_on_start(kReviewRated), kReviewRated);
  EXPECT_FALSE(review_on_enable(kReviewRated).show_prompt);
}

TEST(ReviewCount, OddStoredCountsKeepTheirRulesAndNeverWrap) {
  constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
  EXPECT_EQ(review_on_start(lowest), lowest + 1);  // below 0 counts up from there
  EXPECT_EQ(review_on_start(highest), highest);
  ReviewEnableStep past = review_on_enable(highest);  // past 25 restarts, with the prompt
  EXPECT_EQ(past.store, 0);
  EXPECT_TRUE(past.show_prompt);
  EXPECT_FALSE(review_on_enable(lowest).store);
}

TEST(Scrolling, ThresholdsScaleWithTheScreenHeight) {
  EXPECT_EQ(scaled_threshold(1920, 250), 250);
  EXPECT_EQ(scaled_threshold(1920, 100), 100);
  EXPECT_EQ(scaled_threshold(960, 250), 125);
  EXPECT_EQ(scaled_threshold(1080, 250), 141);  // 140.625 rounds up
}

TEST(Scrolling, FlickGlides) {
  struct Case {
    float d;
    double time;
    int glide;
  };
  const Case cases[] = {
      {150, 0.1, 10},  {-150, 0.1, 10}, {100, 0.1, 0},  {-100, 0.1, 0},  // at most BB: none
      {249, 0.1, 0},   {250, 0.1, 0},   {-249, 0.1, 0}, {-250, 0.1, 0},  // between AA-1 and AA: none
      {248.5f, 0.1, 10}, {251, 0.1, 20}, {-251, 0.1, 20},
      {300, 0.3, 0},   {300, 0.29, 20}, {150, 1.0, 0},                   // slow drags never glide
  };
  for (const Case& c : cases) EXPECT_EQ(flick_glide(c.d, c.time, 250, 100), c.glide) << c.d << " " << c.time;
}

TEST(Scrolling, GlideStepsStopAtTheEnds) {
  EXPECT_EQ(glide_step(100, 10, 0), 110);
  EXPECT_EQ(glide_step(261, 10, 0), 250);  // a drag step can pass 250; the glide puts it back
  EXPECT_EQ(glide_step(240, 10, 0), 250);
  EXPECT_EQ(glide_step(100, 10, 1), 90);
  EXPECT_EQ(glide_step(23, 10, 1), 0);
  EXPECT_EQ(glide_step(24, 20, 1), 4);
  float y = 0;
  for (int i = 10; i >= 2; --i) y = glide_step(y, i, 0);
  EXPECT_EQ(y, 54);
}

TEST(LanguageTable, PlaceholdersStoreEnglishAndParkTheMarkerBelow) {
  EXPECT_EQ(language_button("4")->stored_code, 0);
  EXPECT_EQ(language_button("6")->stored_code, 0);
  EXPECT_EQ(language_button("6")->shown_name, "");
  EXPECT_EQ(language_button("5")->stored_code, 5);
  EXPECT_EQ(language_button("4")->marker_row_y, -173);
  EXPECT_FALSE(language_button("2")->relabels_menu);
  EXPECT_FALSE(language_button("7"));
  EXPECT_FALSE(language_button("10"));
  EXPECT_FALSE(language_button(""));
  EXPECT_EQ(*marker_position(6), (platform::Vec2{65, -173}));
  EXPECT_FALSE(marker_position(7));
  EXPECT_FALSE(marker_position(-1));
}

}  // namespace
}  // namespace shell
