// The match in the scene "tenis2": baskets to 15 with the sweep after 10 and
// the result, the serve loop, what is ignored instead of crashing (a basket
// before the menu, a short serve), and the end of a match against the
// computer with random pad input for many seeds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "games/tennis/basket_fixture.hpp"
#include "games/tennis/basket_phase.hpp"
#include "games/tennis/goalpost.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::tennis::testing {
namespace {

using namespace platform;
using shell::variable;

class BasketMatch : public BasketTest {
 protected:
  std::string text(const std::string& label) { return component<Text>(label).text; }
  float basket_z() { return find("GOAL").transform().local_position().z; }
  // Drops the ball in until it counts: a serve may take it back on its way down.
  void score(int index) {
    auto counted = [] { return variable::GamePoint.at(0) + variable::GamePoint.at(1); };
    int before = counted();
    for (int tries = 0; tries < 3 && counted() == before; ++tries) drop_in_basket(ball(index));
    ASSERT_EQ(counted(), before + 1) << "ball " << index;
  }
};

TEST_F(BasketMatch, FifteenBasketsWinTheBasketSweepingAfterTenAndTheResultWaitsForTheSweepsPause) {
  load(false);
  start_match();
  for (int k = 1; k <= 9; ++k) score(k % 3);
  EXPECT_EQ(variable::GamePoint, (std::vector<int>{9, 0}));
  EXPECT_EQ(variable::GameStart, basket_phase::play);
  EXPECT_EQ(text("point2"), "9");
  EXPECT_EQ(text("other2"), "9");
  float still = basket_z();
  seconds(4);
  EXPECT_FLOAT_EQ(basket_z(), still);

  score(4);
  EXPECT_EQ(variable::GamePoint, (std::vector<int>{9, 1}));
  EXPECT_EQ(text("point1"), "1");
  EXPECT_EQ(text("other1"), "1");
  score(0);
  EXPECT_EQ(variable::GameStart, basket_phase::sweep);
  seconds(1);
  EXPECT_GT(basket_z(), still);

  // During the sweep the pairs leave from the basket's moving serve points, straight.
  const GOALPOST& post = component<GOALPOST>("GOAL");
  seconds(5);
  EXPECT_EQ(post.D.at(2), 0);

  for (int k = 11; k <= 15; ++k) score(k % 3);
  EXPECT_EQ(variable::GamePoint, (std::vector<int>{15, 1}));
  EXPECT_EQ(variable::GameStart, basket_phase::sphere_won);
  // "Sphere1" baskets still count once "Sphere" has won.
  score(5);
  EXPECT_EQ(variable::GamePoint, (std::vector<int>{15, 2}));
  drop_in_basket(ball(1));
  EXPECT_EQ(variable::GamePoint, (std::vector<int>{15, 2}));

  auto* verdict = find("result2Text").get_component<UiAnimation>();
  int waited = 0;
  while (!verdict->shown() && waited < 60 * 12) {
    frames(1);
    ++waited;
  }
  ASSERT_TRUE(verdict->shown());
  EXPECT_EQ(text("result2Text"), "WIN");
  EXPECT_EQ(text("result1Text"), "LOSE");
  seconds(7.8);
  EXPECT_EQ(text("result2Text"), "WIN");
  seconds(0.4);
  EXPECT_EQ(engine().scene().find("Menu")->get_component<UiAnimation>()->state(), UiAnimationState::shown);
  EXPECT_EQ(text("result2Text"), "");
  EXPECT_EQ(variable::GameStart, basket_phase::menu);
}

TEST_F(BasketMatch, ABasketBeforeTheMenuChoiceIsIgnored) {
  load(false);
  Object& sphere = ball(0);
  drop_in_basket(sphere);
  EXPECT_TRUE(variable::GamePoint.empty());
  EXPECT_EQ(text("point2"), "0");
  // Not parked: it lies in the bucket.
  EXPECT_TRUE(sphere.get_component<Rigidbody>()->use_gravity());
}

TEST_F(BasketMatch, PairsAreServedMirroredEveryThreeAndASeventhSeconds) {
  load(false);
  start_match();
  const GOALPOST& post = component<GOALPOST>("GOAL");
  std::vector<std::pair<int, int>> serves;  // frame, pair
  std::vector<bool> shown(6, false);
  for (int f = 0; f < 60 * 12; ++f) {
    frames(1);
    for (int i = 0; i < 3; ++i) {
      Vec3 v = ball(i).get_component<Rigidbody>()->velocity();
      Vec3 w = ball(i + 3).get_component<Rigidbody>()->velocity();
      bool fresh = ball(i).active_self() && ball(i).transform().position().x > 219.9f &&
                   ball(i).transform().position().x < 221.5f && v.x > 0;
      if (fresh && (serves.empty() || serves.back().second != i)) {
        serves.push_back({f, i});
        EXPECT_FLOAT_EQ(w.x, -v.x);
        EXPECT_FLOAT_EQ(w.y, v.y);
        EXPECT_FLOAT_EQ(w.z, -v.z);
        EXPECT_EQ(v.z, post.D.at(2));
      }
    }
  }
  ASSERT_EQ(serves.size(), 3u);
  EXPECT_EQ(serves[0].second, 0);
  EXPECT_EQ(serves[1].second, 1);
  EXPECT_EQ(serves[2].second, 2);
  EXPECT_NEAR(serves[1].first - serves[0].first, 222, 2);
  EXPECT_NEAR(serves[2].first - serves[1].first, 222, 2);
}

TEST_F(BasketMatch, AServeWithTooShortADServesNothingAndTheMatchGoesOn) {
  load(false);
  component<GOALPOST>("GOAL").D = {60};
  start_match();
  seconds(8);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(ball(i).active_self()) << i;
  EXPECT_EQ(variable::GameStart, basket_phase::play);
}

// Seen from above at both ends of its sweep, every part of the basket stays
// between the court's side lines and left of the pause button, on both screens.
TEST_F(BasketMatch, TheSweepingBasketStaysInsideTheCourtAndClearOfThePauseButton) {
  for (Screen screen : {Screen{1080, 1920}, Screen{540, 960}}) {
    SCOPED_TRACE(screen.width);
    variable::VSCOM = false;
    load_scene("tenis2", 1, 1, screen);
    start_match();
    variable::GamePoint = {9, 0};
    score(0);
    ASSERT_EQ(variable::GameStart, basket_phase::sweep);
    const Camera& eye = *Camera::main();
    auto screen_x = [&](Vec3 world) { return eye.world_to_screen_point(world).x; };
    // The side lines lie on the floor, at z -280 and -170.
    float floor_y = find("Court/ground").transform().position().y;
    float line_a = screen_x({200, floor_y, -280}), line_b = screen_x({200, floor_y, -170});
    float court_left = std::min(line_a, line_b), court_right = std::max(line_a, line_b);
    float pause_left = component<RectTransform>("PauseButton").world_bounds().min.x;
    ASSERT_LT(court_right, pause_left);
    float left = 1e9f, right = -1e9f, near = 1e9f, far = -1e9f;
    std::vector<MeshRenderer*> parts = find("GOAL").get_components_in_children<MeshRenderer>();
    for (int f = 0; f < 60 * 20; ++f) {
      frames(1);
      float z = basket_z();
      near = std::min(near, z);
      far = std::max(far, z);
      for (MeshRenderer* part : parts) {
        Bounds b = part->bounds();
        for (int corner = 0; corner < 8; ++corner) {
          Vec3 local{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y, corner & 4 ? b.max.z : b.min.z};
          float x = screen_x(part->transform().transform_point(local));
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    // Both ends of the sweep were reached.
    EXPECT_NEAR(near, 0.7f, 0.01f);
    EXPECT_NEAR(far, 1.4f, 0.01f);
    EXPECT_GT(left, court_left);
    EXPECT_LT(right, court_right);
    EXPECT_LT(right, pause_left);
  }
}

// While the basket stands still the computer scores about half of its balls,
// over seeds 1 to 10 with the person idle. Balls served too late to come back
// before the sweep starts are not counted.
TEST_F(BasketMatch, TheComputerScoresAboutHalfItsBallsWhileTheBasketIsStill) {
  // From its serve, a ball needs about 3.2 s to be returned into the basket.
  constexpr int kFlight = 60 * 33 / 10;
  int served = 0, scored = 0;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    load(true, seed);
    start_match();
    std::vector<int> serves;  // frames
    std::vector<bool> at_serve_point(3, false);
    int frame = 0, seed_scored = 0;
    while (variable::GameStart == basket_phase::play && frame < 60 * 60 * 4) {
      int before = variable::GamePoint.at(1);
      frames(1);
      ++frame;
      for (int i = 3; i < 6; ++i) {
        Vec3 at = ball(i).transform().position();
        bool fresh = ball(i).active_self() && at.x > 178.4f && at.x < 180.1f &&
                     ball(i).get_component<Rigidbody>()->velocity().x < 0;
        if (fresh && !at_serve_point[i - 3]) serves.push_back(frame);
        at_serve_point[i - 3] = fresh;
      }
      seed_scored += variable::GamePoint.at(1) - before;
    }
    ASSERT_EQ(variable::GameStart, basket_phase::sweep) << "seed " << seed;
    int counted = static_cast<int>(std::count_if(serves.begin(), serves.end(), [&](int f) { return frame - f > kFlight; }));
    std::printf("seed %d: %d of %d\n", static_cast<int>(seed), seed_scored, counted);
    scored += seed_scored;
    served += counted;
  }
  double share = static_cast<double>(scored) / served;
  std::printf("the computer scored %d of its %d balls (%.0f%%) while the basket stood still\n", scored, served,
              share * 100);
  EXPECT_GT(share, 0.4);
  EXPECT_LT(share, 0.6);
}

// A match against the computer always ends, whatever the person does.
class BasketMatchEnds : public BasketTest, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(BasketMatchEnds, AgainstTheComputerWithRandomPadInput) {
  load(true, GetParam());
  start_match();
  Random input(GetParam() * 7919);
  const int limit = 60 * 60 * 8;  // eight minutes of play
  int played = 0;
  bool won = false;
  while (variable::GameStart != basket_phase::menu && played < limit) {
    int wait = input.range(1, 40), steps = input.range(2, 30);
    frames(wait);
    drag("joystick", input.range(-150.0f, 150.0f), steps);
    played += wait + steps + 2;
    won = won || variable::GameStart == basket_phase::sphere_won || variable::GameStart == basket_phase::sphere1_won;
  }
  EXPECT_TRUE(won) << "no result after " << played / 60 << " s";
  EXPECT_EQ(variable::GameStart, basket_phase::menu);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BasketMatchEnds, ::testing::Range<uint64_t>(1, 11));

}  // namespace
}  // namespace games::tennis::testing
