// The tutorial of "tenis2": its lines by language, read whole and clear of the
// scores, the basket's blink, the served pair returned by both players, and its
// end even when its ball never reaches the mark it waits for.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "games/tennis/basket_fixture.hpp"
#include "games/tennis/basket_phase.hpp"
#include "games/tennis/goalpost.hpp"
#include "games/tennis/goalpost_texts.hpp"
#include "platform/core/object.hpp"
#include "platform/render/font_file.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/text_raster.hpp"
#include "platform/ui/rect.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/screen_space.hpp"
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

// What a label draws, as the screen shows it: the rectangle its ink covers, in
// screen pixels, and whether a line was left out for want of room.
struct Drawn {
  Rect ink;
  bool cut = false;
};

Drawn drawn(const Text& label) {
  static TextRasterizer raster(find_cjk_font());
  const RectTransform& rect = *label.object().get_component<RectTransform>();
  Rect box = rect.rect();
  Vec2 corner = *local_to_screen(rect, box.min), across = *local_to_screen(rect, {box.max().x, box.min.y});
  float scale = (across - corner).length() / box.size.x;  // pixels per canvas unit
  TextRequest request = text_request(label, scale, box.size * scale);
  TextBitmap shown = raster.rasterize(request);
  request.vertical = VerticalWrap::overflow;
  Drawn out;
  out.cut = raster.rasterize(request).image.height > shown.image.height;
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (int y = 0; y < shown.image.height; ++y)
    for (int x = 0; x < shown.image.width; ++x)
      if (shown.image.at(x, y)[3] > 0) {
        // From the box's lower-left corner in pixels, to the label's own units, to the screen.
        Vec2 local = box.min + Vec2{shown.left + static_cast<float>(x), shown.bottom + static_cast<float>(y)} / scale;
        for (Vec2 d : {Vec2{0, 0}, Vec2{1, 1}}) {
          Vec2 at = *local_to_screen(rect, local + d / scale);
          lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
          hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
        }
      }
  out.ink = {lo, hi - lo};
  return out;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

// Every line the tutorial writes under the pads, in every language, on both screens
// and in both modes: drawn whole, and its ink clear of every score, two-digit ones too.
TEST_F(BasketTutorial, ItsLinesReadWholeAndClearOfTheScoresInEveryLanguage) {
  for (Screen screen : {Screen{1080, 1920}, Screen{540, 960}})
    for (bool one_player : {false, true}) {
      SCOPED_TRACE(std::to_string(screen.height) + (one_player ? " one player" : " two players"));
      variable::VSCOM = one_player;
      load_scene("tenis2", 1, 1, screen);
      std::vector<std::pair<std::string, Rect>> scores;
      for (const char* score : {"point1", "point2", "other1", "other2"}) {
        component<Text>(score).text = "15";
        scores.push_back({score, drawn(component<Text>(score)).ink});
      }
      for (int lang : {0, 1, 2, 3, 5}) {
        const std::array<std::string, 5> lines{tap_word(lang), first_swipe_word(lang), kSecondSwipeWord,
                                               std::string(*shell::localized(kReleaseText, lang)),
                                               std::string(*shell::localized(kSwingText, lang))};
        for (const std::string& line : lines)
          for (const char* name : {"tutorialText1", "tutorialText2"}) {
            SCOPED_TRACE(line);
            Text& label = component<Text>(name);
            label.text = line;
            Drawn text = drawn(label);
            EXPECT_FALSE(text.cut) << name;
            for (const auto& [score, ink] : scores) EXPECT_FALSE(overlap(text.ink, ink)) << name << " over " << score;
          }
      }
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
