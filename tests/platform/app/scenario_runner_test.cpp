/*
 * Plays whole scripts through ScenarioRunner on small scenes registered here, then checks the
 * returned status and the printed report. The scenes hide an object that door_opener shows after
 * one second of game time, so a script can tell whether time has passed. Status 0 means the script
 * held, 1 that a step or expectation failed, and 2 that a line was refused. Each play has its own
 * engine, but the beep counter is a global that outlives them, so play() resets it first.
 */
#include "platform/app/scenario_runner.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/engine.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/state_registry.hpp"
#include "platform/render/text_fit_check.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace platform {
namespace {

int g_beeps = 0;
REGISTER_STATE("fixture.beeps", g_beeps);

// Shows "door" one second of game time after the scene starts.
class door_opener : public Component {
  COMPONENT_CLASS(door_opener)
 public:
  // Set by the scene builder right after the component is added; open() uses it unchecked once its
  // second is over.
  Object* door = nullptr;
  void start() override { start_routine("open", open()); }
  // Suspends at the wait and goes on in a later frame. The object is shown and the beep counted in
  // the same step, so a script that waits for the one can expect the other at once.
  Routine open() {
    co_await wait_seconds(1.0);
    door->set_active(true);
    ++g_beeps;
  }
};

void build_fixture(Scene& scene) {
  Object& hall = scene.create("hall");
  Object& door = hall.create_child("door");
  door.set_active(false);
  door.transform().set_local_position({10, -20, 0});
  hall.create_child("lamp").set_tag("light");
  hall.add_component<door_opener>().door = &door;
}
REGISTER_SCENE("runnerFixture", build_fixture);
REGISTER_SCENE("runnerFixture2", [](Scene& s) { s.create("other"); });

// A banner whose box is lower than its font's line, shown after a second.
void build_cut_banner(Scene& scene) {
  // The text's line is 131 px high at this font size and the box only 120, so not even one line
  // fits.
  Object& canvas = scene.create("Canvas");
  canvas.add_component<Canvas>();
  Object& banner = scene.create("banner", &canvas);
  banner.add_component<RectTransform>().set_size_delta({1000, 120});
  Text& text = banner.add_component<Text>();
  text.text = "CHANGE";
  text.font_size = 90;
  banner.set_active(false);
  // The same component reveals the banner here, which keeps the first second of the scene free of
  // any cut text.
  canvas.add_component<door_opener>().door = &banner;
}
REGISTER_SCENE("runnerCutBanner", build_cut_banner);

struct Outcome {
  int status;
  std::string output;
};

// The output is copied out before the engine and its scene are destroyed on return, so an Outcome
// can be kept freely.
Outcome play(const std::string& script, const char* scene = "runnerFixture") {
  g_beeps = 0;
  Engine engine;
  // This engine gets no other module by hand; without this one a cut text would go unreported and
  // the banner test would see status 0.
  engine.add_module<TextFitCheck>();
  EXPECT_TRUE(engine.load_scene_now(scene));
  std::ostringstream out;
  ScenarioRunner runner(engine, out);
  int status = runner.run(script, "test.scn");
  return {status, out.str()};
}

TEST(ScenarioRunner, PlaysAFixtureSceneThroughAScript) {
  // 30 frames are less than the door's second, and the until line then waits at most 2 s for it to
  // open. The script names objects by name, by path (hall/door), by tag (#light) and by component
  // (@door_opener).
  Outcome r = play(R"(# the door opens after one second of game time
expect door inactive
frames 30
expect door inactive
until door active 2
expect door active
expect hall/door position 10 -20
expect #light active
expect @door_opener active
expect state fixture.beeps 1
scene runnerFixture2
expect scene runnerFixture2
expect other active
)");
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST(ScenarioRunner, SecondsRunRealTimeAtTheTargetFrameRate) {
  // The door must still be shut after 1 s and open by 1.05 s, so the clock is held from both
  // sides: one running 10% slow would reach only 0.945 s and leave it shut.
  Outcome r = play("seconds 1\nexpect door inactive\nseconds 0.05\nexpect door active\n");
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST(ScenarioRunner, FailedExpectationsNameTheLineWhatWasExpectedAndWhatWasFound) {
  struct Case {
    std::string script;
    std::string line;
    std::string expected;
    std::string found;
  };
  // Each script fails at its last line, and the number in front must be that line's. A position
  // given as 1 2 is reported as 1 2 0, with z filled in. The until case allows 0.2 s, far less
  // than the second the door needs.
  const Case cases[] = {
      {"frames 1\nexpect door active", "test.scn:2: expect door active", "door active", "inactive"},
      {"frames 70\nexpect hall/door position 1 2", "test.scn:2:", "hall/door at 1 2 0", "10 -20 0"},
      {"expect nobody active", "test.scn:1:", "nobody active", "no such object"},
      {"expect scene elsewhere", "test.scn:1:", "scene elsewhere", "scene runnerFixture"},
      {"expect state fixture.beeps 3", "test.scn:1:", "fixture.beeps = 3", "0"},
      {"expect state no.such 3", "test.scn:1:", "no.such = 3", "no state registered under no.such"},
      {"until door active 0.2", "test.scn:1:", "door active within 0.2 s", "inactive"},
      {"scene nowhere", "test.scn:1:", "a scene named nowhere", "no such scene"},
  };
  for (const Case& c : cases) {
    Outcome r = play(c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_NE(r.output.find(c.line), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("expected: " + c.expected), std::string::npos) << r.output;
    // The spaces after "found:" line its value up with the one after "expected: ", and they are
    // part of what is matched.
    EXPECT_NE(r.output.find("found:    " + c.found), std::string::npos) << r.output;
  }
}

TEST(ScenarioRunner, ATextCutShortByItsBoxFailsTheLineThatShowedIt) {
  Outcome r = play("frames 30\nexpect banner inactive\nseconds 2\nexpect banner active\n", "runnerCutBanner");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("test.scn:3: seconds 2"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("expected: every text fits its box"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("found:    Canvas/banner in runnerCutBanner: \"CHANGE\" is cut: 0 of its 1 line at 90 px"),
            std::string::npos)
      << r.output;
}

TEST(ScenarioRunner, MalformedLinesEndTheRunWithTheirLineNumber) {
  // The limit on time is a day of 86400 s, so 86401 is just over it. 1e308 is still a finite
  // double, so only the limit on length can refuse it.
  const std::pair<std::string, std::string> cases[] = {
      {"frames 1\njump high", "test.scn:2: jump high"},
      {"frames many", "\"many\" is not a whole number"},
      {"frames -3", "not negative"},
      {"frames", "expected: frames N"},
      {"expect door \"open", "line 1: a quoted word has no closing quote"},
      {"expect door ajar", "expect NAME active|inactive"},
      // Steps that would run for virtual years, looking like a hang.
      {"frames 2147483647", "2147483647 frames is more than a day of virtual time"},
      {"seconds 1e308", "1e+308 s is more than a day of virtual time"},
      {"seconds 86401", "more than a day of virtual time"},
      {"until door active 1e308", "a wait of 1e+308 s is more than a day of virtual time"},
  };
  for (auto& [script, message] : cases) {
    Outcome r = play(script);
    // 2 sets a line that cannot be carried out as written apart from an expectation that failed,
    // which gives 1.
    EXPECT_EQ(r.status, 2) << script;
    EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
  }
}

TEST(ScenarioRunner, PrintsTheTreeAnObjectAndTheState) {
  // No command here lets time pass, so the door is still hidden and the counter still 0.
  Outcome r = play("print tree\nprint door\nprint state");
  EXPECT_EQ(r.status, 0);
  // Each level is indented by two spaces, and components, hidden objects and tags are marked
  // behind the name.
  EXPECT_NE(r.output.find("hall @door_opener\n  door (hidden)\n  lamp #light\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("local position 10 -20 0"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("fixture.beeps = 0"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace platform
