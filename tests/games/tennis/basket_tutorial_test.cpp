// The tutorial of "tenis2": its lines by language, the basket's blink, the
// served pair returned by both players, and its end even when its ball never
// reaches the mark it waits for.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "games/tennis/basket_fixture.hpp"
#include "games/tennis/basket_phase.hpp"
#include "games/tennis/goalpost.hpp"
#include "platform/core/object.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/text.hpp"
#include "shell/langini.hpp"
#include "shell/variable.hpp"

namespace games::tennis::testing {
namespace {

using namespace platform;
using shell::variable;

class BasketTutorial : public BasketTest {
 protected:
  void start_tutorial(int lang) {
    shell::Langini::Lang = lang;
    load(false);
    frames(30);
    tap("button0");
    ASSERT_EQ(variable::GameStart, basket_phase::tutorial);
    ASSERT_EQ(variable::GamePoint, (std::vector<int>{0, 0}));
    started_ = engine().time().frame_count;
  }
  // Runs to that many seconds after the tutorial began.
  void until(double s) {
    int64_t target = started_ + static_cast<int64_t>(s * 60);
    while (engine().time().frame_count < target) frames(1);
  }
  std::string line() { return component<Text>("tutorialText1").text; }
  std::string rules(int index) { return component<GOALPOST>("GOAL").TXT.at(index)->text; }
  int hidden_renderers() {
    int hidden = 0;
    for (MeshRenderer* r : find("GOAL").get_components_in_children<MeshRenderer>(true)) hidden += !r->enabled();
    return hidden;
  }
  // Frames until the tutorial reloads the scene (the menu sets the phase 0 again), at most `limit`.
  int run_to_reload(int limit) {
    Object* basket = &find("GOAL");
    int f = 0;
    while (engine().scene().find_any("GOAL") == basket && f < limit) {
      frames(1);
      ++f;
    }
    return f;
  }

 private:
  int64_t started_ = 0;
};

TEST_F(BasketTutorial, IndonesianHasItsOwnTapAndSwipeAndACodeWithoutTextsShowsTheEnglishWordsOnly) {
  struct Case {
    int lang;
    const char* title;
    const char* tap;
    const char* first_swipe;
    const char* release;
  };
  // English and Japanese play to the end in the scenarios.
  const Case cases[] = {
      {2, "turorial", "Keran", "Keran", "Lepaskan jarimu"},
      // No entry: no title, the English words, no release line.
      {4, "", "Tap", "swipe", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    start_tutorial(c.lang);
    until(1);
    EXPECT_EQ(rules(0), c.title);
    EXPECT_EQ(rules(1), c.title);
    until(10);
    EXPECT_EQ(line(), c.tap);
    until(13);
    EXPECT_EQ(line(), c.first_swipe);
    until(18.5);
    EXPECT_EQ(line(), "swipe");
    until(24);
    EXPECT_EQ(line(), c.release);
  }
}

TEST_F(BasketTutorial, TheBasketBlinksShowingEveryRendererAgainAndBothPlayersReturnTheServedPair) {
  start_tutorial(0);
  until(29);
  int most_hidden = 0;
  for (int f = 0; f < 60 * 3; ++f) {
    frames(1);
    most_hidden = std::max(most_hidden, hidden_renderers());
    if (most_hidden) {
      EXPECT_EQ(rules(2), "Place the balls in the central basket");
    }
  }
  EXPECT_GT(most_hidden, 7);
  until(33.2);
  EXPECT_EQ(hidden_renderers(), 0);
  EXPECT_EQ(rules(2), "");
  // Both balls come back from the players into the basket.
  until(39);
  EXPECT_EQ(variable::GamePoint, (std::vector<int>{1, 1}));
  EXPECT_EQ(rules(3), "The one who gets 15 points first wins");
  int left = run_to_reload(60 * 5);
  EXPECT_LT(left, 60 * 5);
  EXPECT_EQ(variable::GameStart, basket_phase::menu);
}

TEST_F(BasketTutorial, ItEndsEvenWhenItsBallNeverReachesTheMarkItStopsAt) {
  start_tutorial(0);
  // Served straight up: ball 0 never gets near the player.
  component<GOALPOST>("GOAL").D = {0, 54, 0};
  until(33);
  int left = run_to_reload(60 * 30);
  EXPECT_LT(left, 60 * 30);
  // The stop waited its 500 frames.
  EXPECT_GT(left, 500);
}

}  // namespace
}  // namespace games::tennis::testing
