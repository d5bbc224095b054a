// Laps, the result and the catch-up forces in the first course: checkpoints
// passed by the karts' own colliders, the line, both halves' texts and the
// reload 6 s after the race is decided.

#include <gtest/gtest.h>

#include "games/racing/cart3d_cpu.hpp"
#include "games/racing/check_point.hpp"
#include "games/racing/couse1.hpp"
#include "games/racing/golflag.hpp"
#include "games/racing/kart_fixture.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::racing::testing {
namespace {

using namespace platform;
using shell::variable;

class KartLapsInScene : public KartTest {
 protected:
  void SetUp() override {
    load("cart3Dver1.0");
    find("couse").set_active(true);
    frames(1);
    variable::MatchPoint = 2;
    course = &component<couse1>("couse");
    line = &component<golflag>("couse/golflag");
    for (Transform* t : find("couse").transform().children())
      if (auto* c = t->object().get_component<checkPoint>()) gates.push_back(c);
  }
  Collider& kart(int k) { return component<BoxCollider>(k == 0 ? "raceCarGreen" : "raceCarGreen1"); }
  // Passes the gates of the keys given (a and b), then the line.
  void pass(int k, std::u16string keys, bool then_line = true) {
    for (char16_t key : keys) gates[key - u'a']->on_trigger_enter(kart(k));
    if (then_line) line->on_trigger_enter(kart(k));
  }
  void lap(int k) { pass(k, u"ab"); }
  std::vector<int> laps() { return {variable::GamePoint[0], variable::GamePoint[1]}; }
  std::string text(const char* name) { return component<Text>(name).text; }

  couse1* course = nullptr;
  golflag* line = nullptr;
  std::vector<checkPoint*> gates;
};

TEST_F(KartLapsInScene, ALapNeedsEveryCheckpointInOrder) {
  ASSERT_EQ(gates.size(), 2u);
  EXPECT_EQ(variable::GamePoint, (std::vector<int>{0, 0, 0, 0, 0}));
  line->on_trigger_enter(kart(0));  // the first crossing at the start counts nothing
  pass(0, u"ba");
  EXPECT_EQ(laps(), (std::vector<int>{0, 0}));
  EXPECT_EQ(course->GOALSTRING, u"a");  // a partial progress is kept over the line
  pass(0, u"b");
  EXPECT_EQ(laps(), (std::vector<int>{1, 0}));
  EXPECT_EQ(course->GOALSTRING, u"");
  pass(1, u"a");
  EXPECT_EQ(laps(), (std::vector<int>{1, 0}));
  // Other colliders are nobody's.
  gates[1]->on_trigger_enter(component<BoxCollider>("raceCarGreen1/wheelBackLeft"));
  line->on_trigger_enter(component<BoxCollider>("raceCarGreen1/wheelBackLeft"));
  EXPECT_EQ(course->GOALSTRING1, u"a");
}

TEST_F(KartLapsInScene, TheFirstToTheMatchPointWinsAndTheFirstCourseReloadsSixSecondsLater) {
  lap(1);
  // A lap of the second kart short of the match point writes the unshown panels.
  EXPECT_EQ(component<Text>("PANEL2/Text1").text, "YOU WIN");
  EXPECT_EQ(component<Text>("PANEL1/Text1").text, "YOU LOSE");
  lap(0);
  EXPECT_FALSE(course->goal);
  lap(0);
  EXPECT_TRUE(course->goal);
  EXPECT_EQ(text("Text 1"), "WIN");
  EXPECT_EQ(text("Text2"), "LOSE");
  EXPECT_EQ(component<Text>("Text 1").color.a, 1);
  // Checkpoints stop recording once decided.
  pass(1, u"ab", false);
  EXPECT_EQ(course->GOALSTRING1, u"");
  frames(40);
  EXPECT_TRUE(component<UiAnimation>("Text 1/nextRace").shown());
  seconds(5.2);
  EXPECT_EQ(text("Text 1"), "WIN");
  seconds(0.2);
  EXPECT_EQ(component<Text>("Text 1").text, "");
  EXPECT_EQ(variable::GamePoint, (std::vector<int>{0, 0, 0}));  // the mode menu is back
  EXPECT_FALSE(find("couse").active_self());
}

TEST_F(KartLapsInScene, TheSecondKartWinsOnItsOwnFinalLap) {
  lap(0);
  lap(1);
  lap(1);
  EXPECT_EQ(text("Text 1"), "LOSE");
  EXPECT_EQ(text("Text2"), "WIN");
}

TEST_F(KartLapsInScene, ALapAlreadyCompleteWhenDecidedStillCountsAndEndsTheRaceToo) {
  pass(1, u"ab", false);
  lap(0);
  lap(0);
  ASSERT_TRUE(course->goal);
  seconds(3);
  line->on_trigger_enter(kart(1));
  EXPECT_EQ(laps(), (std::vector<int>{2, 1}));
  EXPECT_TRUE(line->routine_running("afterGoal"));
  seconds(3.1);
  EXPECT_EQ(variable::GamePoint, (std::vector<int>{0, 0, 0}));
}

TEST_F(KartLapsInScene, EveryFrameTheKartBehindIsPushedHarder) {
  frames(1);
  EXPECT_EQ(course->Speed1, -210);
  EXPECT_EQ(course->Speed2, -210);
  pass(0, u"a", false);
  frames(1);
  EXPECT_EQ(course->Speed1, -222);  // player 2, behind
  EXPECT_EQ(course->Speed2, -208);
  lap(1);
  frames(1);
  EXPECT_EQ(course->Speed1, -208);
  EXPECT_EQ(course->Speed2, -222);
}

TEST_F(KartLapsInScene, TheComputersForceGrowsOnlyInOnePlayerMode) {
  auto& cpu = component<cart3DCPU>("CPU");
  float before = cpu.speed;
  pass(0, u"ab", false);
  frames(10);
  EXPECT_EQ(cpu.speed, before);  // the marker is hidden in two-player mode
  load("cart3Dver1.0", true);
  find("couse").set_active(true);
  frames(1);
  course = &component<couse1>("couse");
  gates.clear();
  for (Transform* t : find("couse").transform().children())
    if (auto* c = t->object().get_component<checkPoint>()) gates.push_back(c);
  pass(0, u"a", false);
  frames(10);
  EXPECT_FLOAT_EQ(component<cart3DCPU>("CPU").speed, -375 - 1.5f * 10);
}

// The second course of each chain leads on to the third; the third has no next race.
TEST_F(KartLapsInScene, TheNextRaceButtonOfTheSecondCourseLeadsToTheThird) {
  const std::pair<const char*, const char*> chains[] = {{"cart3DEasy2", "cart3DEasy3"}, {"cart3Dpart2", "cart3Dpart3"}};
  for (auto [second, third] : chains) {
    SCOPED_TRACE(second);
    load(second);
    variable::MatchPoint = 2;
    line = &component<golflag>("couse/golflag");
    gates.clear();
    for (Transform* t : find("couse").transform().children())
      if (auto* c = t->object().get_component<checkPoint>()) gates.push_back(c);
    std::u16string all;
    for (size_t i = 0; i < gates.size(); ++i) all += static_cast<char16_t>(u'a' + i);
    pass(0, all);
    pass(0, all);
    ASSERT_TRUE(component<couse1>("couse").goal);
    frames(40);
    tap("Text 1/nextRace");
    EXPECT_EQ(engine().scene().name(), third);
    EXPECT_THROW(find("nextRace"), std::runtime_error);
  }
}

}  // namespace
}  // namespace games::racing::testing
