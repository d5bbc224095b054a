// Every game's pads, sticks, wheels, cards and tiles, held through a pause of 10 s: while the
// window is open the finger moves on, and nothing it controls moves; at the
// resume it stands where it stood, and from then on it goes exactly as in a run
// with no pause where the same finger goes down at the resume's place and
// makes the same moves.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "games/baseball/menuball3d.hpp"
#include "games/golf/game_master.hpp"
#include "games/racing/handl3d.hpp"
#include "games/racing/race_sin.hpp"
#include "games/scene_test.hpp"
#include "games/tennis/court_rules.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::testing {
namespace {

using namespace platform;
using shell::variable;

constexpr int kFinger = 1;
constexpr int kPauseFrames = 600;  // 10 s at 60 frames a second; 20 s in the duels' 30

class PauseFreeze : public SceneTest {
 public:
  PauseFreeze() : SceneTest("pause-freeze-") {}

  using SceneTest::centre;
  using SceneTest::find;
  using SceneTest::frames;
  using SceneTest::load_scene;
  using SceneTest::seconds;
  using SceneTest::tap;
  using SceneTest::engine;
  using SceneTest::Screen;

  // Frames until the condition holds; fails after `limit` frames.
  void until(const std::function<bool()>& condition, int limit = 3000) {
    for (int i = 0; i < limit && !condition(); ++i) frames(1);
    ASSERT_TRUE(condition());
  }
};

// Into play: each game's menus chosen and its start run, as a player would.
void court(PauseFreeze& t) {
  t.load_scene("3dBallGame", 2);
  t.find("button1").get_component<baseball::menuball3D>()->on_pointer_down({});
  variable::GameStart = tennis::court::phase::rally;
  t.frames(1);
}

void basket(PauseFreeze& t) {
  t.load_scene("tenis2", 30);
  t.tap("button1");
  t.seconds(5.2);
}

void baseball(PauseFreeze& t) {
  t.load_scene("Baseball", 10);
  t.tap("button1");
  t.seconds(4);
}

void kart(PauseFreeze& t) {
  variable::MatchPoint = variable::CouseNo = 0;
  variable::GamePoint.clear();
  t.load_scene("cart3Dver1.0");
  t.tap("button1");
  t.until([] { return racing::handl3D::Acsel; });
  t.frames(30);
}

void top_down(PauseFreeze& t) {
  t.load_scene("topDownRace");
  t.until([] { return racing::race_sin::raceStart; });
}

void duel(PauseFreeze& t, const char* scene) { t.load_scene(scene, 1, 1, PauseFreeze::Screen{1080, 1920}); }

void jump_golf(PauseFreeze& t) {
  t.load_scene("JumpGolf", 1);
  t.tap("button1");
  t.tap("skip1");
  t.tap("skip2");
  t.until([] { return variable::GameStart == 51; });
  Text& message = *t.find("Player1/Text").get_component<Text>();
  t.until([&] { return message.text == "Start"; });
  t.until([&] { return message.text.empty(); });
}

void one_shot_golf(PauseFreeze& t) {
  t.load_scene("OnshotGolf", 1);
  t.tap("button1");
  t.frames(5);
  t.tap("Panel1/Skip");
  t.tap("Panel2/Skip");
  t.seconds(2);
}

void mini_golf(PauseFreeze& t) {
  golf::GameMaster::NewSet();
  golf::GameMaster::cousNo = 0;
  golf::GameMaster::parshotNum = 0;
  t.load_scene("miniGolf");
  t.tap("button1");
  t.seconds(5);
}

void speed(PauseFreeze& t) {
  t.load_scene("speed", 2);
  t.tap("StartPanel/1");
  t.seconds(7);
}

void puzzle(PauseFreeze& t) {
  t.load_scene("Pazul", 30);
  t.tap("button1");
  t.seconds(2);
  t.tap("bt1");
  t.seconds(8);
  // The tiles are all "SVG Image": the one on cell01 is named so the table can watch it.
  const Vec3 cell = t.find("Canvas1/Frame/cell01").transform().position();
  for (Transform* tile : t.find("Canvas1").transform().children())
    if (tile->object().name() == "SVG Image" && tile->position() == cell) tile->object().set_name("tile01");
}

struct Move {
  Vec2 to;  // from the control's centre
  bool release = false;
};

struct Case {
  const char* name;
  std::function<void(PauseFreeze&)> setup;
  const char* control;
  std::vector<const char*> watched;
  Vec2 held;                // the finger at the resume, from the control's centre
  std::vector<Move> after;  // a move a frame from the resume on
  int frames;               // from the resume to the comparison
};

struct Pose {
  Vec3 position;
  Quat rotation;
};

std::vector<Pose> poses(PauseFreeze& t, const Case& c) {
  std::vector<Pose> out;
  for (const char* name : c.watched) {
    Transform& at = t.find(name).transform();
    out.push_back({at.position(), at.rotation()});
  }
  return out;
}

void expect_same(const std::vector<Pose>& a, const std::vector<Pose>& b, const Case& c, const char* when) {
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(std::string(c.watched[i]) + " " + when);
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].rotation, b[i].rotation);
  }
}

// The moves after the resume, then frames up to `c.frames` from it.
void play_after(PauseFreeze& t, const Case& c, Vec2 centre) {
  EventSystem& events = *EventSystem::current();
  int n = 0;
  for (const Move& m : c.after) {
    if (m.release) events.pointer_up(kFinger, centre + m.to);
    else events.pointer_move(kFinger, centre + m.to);
    t.frames(1);
    ++n;
  }
  t.frames(c.frames - n);
}

std::vector<Pose> paused_run(PauseFreeze& t, const Case& c) {
  c.setup(t);
  EventSystem& events = *EventSystem::current();
  const Vec2 centre = t.centre(c.control);
  const Vec2 pause = t.centre("PauseButton");
  // The finger goes down on the control, and the pause opens, in one frame.
  events.pointer_down(kFinger, centre);
  events.pointer_down(0, pause);
  events.pointer_up(0, pause);
  t.frames(1);
  EXPECT_TRUE(variable::TIMESTOP);
  const std::vector<Pose> at_pause = poses(t, c);
  // Meanwhile the finger pulls the control about, lets go, presses it again, pulls
  // it about again and ends at `held`, as a shot, a drive or a putt would.
  for (int i = 1; i <= kPauseFrames; ++i) {
    const float turn = static_cast<float>(i) / 40;
    const Vec2 wander = Vec2{std::cos(turn), std::sin(turn)} * 120;
    if (i == kPauseFrames / 2) events.pointer_up(kFinger, centre + wander);
    else if (i == kPauseFrames / 2 + 10) events.pointer_down(kFinger, centre);
    else events.pointer_move(kFinger, centre + (i > kPauseFrames - 60 ? c.held : wander));
    t.frames(1);
  }
  expect_same(poses(t, c), at_pause, c, "during the pause");
  const Vec2 resume = t.centre("return Game");
  events.pointer_down(0, resume);
  events.pointer_up(0, resume);
  t.frames(1);
  EXPECT_FALSE(variable::TIMESTOP);
  expect_same(poses(t, c), at_pause, c, "at the resume");
  play_after(t, c, centre);
  return poses(t, c);
}

// The same frames with no finger at all.
std::vector<Pose> untouched_run(PauseFreeze& t, const Case& c) {
  c.setup(t);
  t.frames(1 + c.frames);
  return poses(t, c);
}

std::vector<Pose> unpaused_run(PauseFreeze& t, const Case& c) {
  c.setup(t);
  const Vec2 centre = t.centre(c.control);
  EventSystem::current()->pointer_down(kFinger, centre + c.held);
  t.frames(1);
  play_after(t, c, centre);
  return poses(t, c);
}

TEST_F(PauseFreeze, AControlHeldThroughThePauseActsFromTheResumeOnAsAFreshPress) {
  // A pull of the finger from `held` to `to` over four frames.
  auto pull = [](Vec2 held, Vec2 to, bool release) {
    std::vector<Move> m;
    for (int i = 1; i <= 4; ++i) m.push_back({held + (to - held) * (static_cast<float>(i) / 4)});
    if (release) m.push_back({to, true});
    return m;
  };
  const Case cases[] = {
      {"court tennis", court, "joystick", {"play2"}, {30, 0}, pull({30, 0}, {60, -20}, false), 60},
      {"basket tennis", basket, "joystick", {"play2"}, {40, 0}, pull({40, 0}, {90, 0}, false), 60},
      {"baseball", baseball, "joystick1", {"Sphere"}, {0, 5}, pull({0, 5}, {0, -30}, true), 60},
      {"kart race", kart, "Canvas3D0/handl", {"raceCarGreen"}, {10, 10}, pull({10, 10}, {60, 40}, false), 90},
      {"top-down race", top_down, "handl", {"car1"}, {5, 5}, pull({5, 5}, {-60, 30}, false), 60},
      {"shooting duel", [](PauseFreeze& t) { duel(t, "shootingDuel"); }, "stick1", {"barrel1", "bullet1"},
       {5, 0}, pull({5, 0}, {20, -40}, true), 15},
      {"slingshot tug", [](PauseFreeze& t) { duel(t, "slingshotTug"); }, "stick3", {"stick3_arrow", "bullet3"},
       {0, -5}, pull({0, -5}, {-15, -40}, true), 15},
      {"paddle ball, paddle", [](PauseFreeze& t) { duel(t, "paddleBall"); }, "stick5", {"paddle1"}, {5, 5},
       pull({5, 5}, {40, 20}, false), 15},
      {"paddle ball, flipper", [](PauseFreeze& t) { duel(t, "paddleBall"); }, "stick6",
       {"stick5_bar (1)", "stick5_bar (1)/smash"}, {5, 0}, pull({5, 0}, {40, 0}, false), 15},
      {"jump golf", jump_golf, "joystick1", {"Sphere1"}, {5, 0}, pull({5, 0}, {-60, 40}, true), 60},
      {"one-shot golf", one_shot_golf, "joystick1", {"Sphere1"}, {0, -5}, pull({0, -5}, {0, -45}, true), 60},
      {"mini golf", mini_golf, "club", {"Ball1"}, {5, 5}, pull({5, 5}, {60, 120}, true), 60},
      {"parkour", [](PauseFreeze& t) { t.load_scene("Parkuiu"); }, "joystick", {"Player"}, {45, 0},
       pull({45, 0}, {0, 100}, false), 60},
      {"speed", speed, "1", {"1"}, {5, 5}, pull({5, 5}, {60, -200}, false), 30},
      {"puzzle", puzzle, "Canvas1/Frame/cell01", {"tile01"}, {5, 0}, pull({5, 0}, {-80, 0}, true),
       60},
      {"human figure", [](PauseFreeze& t) { t.load_scene("humanFigure"); }, "Pad", {"Human"}, {20, 0},
       pull({20, 0}, {-200, 0}, false), 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Pose> paused = paused_run(*this, c);
    const std::vector<Pose> unpaused = unpaused_run(*this, c);
    expect_same(paused, unpaused, c, "after the resume");
    // The finger did move something: the runs compare play, not stillness.
    const std::vector<Pose> untouched = untouched_run(*this, c);
    bool moved = false;
    for (size_t i = 0; i < untouched.size(); ++i)
      moved = moved || !(untouched[i].position == unpaused[i].position) || !(untouched[i].rotation == unpaused[i].rotation);
    EXPECT_TRUE(moved);
  }
}

// As seen before the freeze: a court player held to the side through a pause left
// the court on the resume, and a basket player went through the side wall.
TEST_F(PauseFreeze, APlayerRunningWhenThePauseOpensStopsWhereThePauseFoundIt) {
  struct Run {
    const char* name;
    std::function<void(PauseFreeze&)> setup;
  };
  const Run runs[] = {{"court tennis", court}, {"basket tennis", basket}};
  for (const Run& r : runs) {
    SCOPED_TRACE(r.name);
    r.setup(*this);
    EventSystem& events = *EventSystem::current();
    const Vec2 rest = centre("joystick");
    events.pointer_down(kFinger, rest);
    for (int i = 1; i <= 4; ++i) {
      events.pointer_move(kFinger, rest + Vec2{25.0f * static_cast<float>(i), 0});
      frames(1);
    }
    frames(20);
    Transform& player = find("play2").transform();
    const Vec3 running = player.position();
    tap("PauseButton");
    const Vec3 paused = player.position();
    EXPECT_GT(std::abs(paused.z - running.z), 0.1f);  // still running as the window opened
    frames(kPauseFrames);
    const Vec2 resume = centre("return Game");
    events.pointer_down(0, resume);
    events.pointer_up(0, resume);
    frames(30);
    // The finger, far off the knob now, presses nothing; the player stopped at its first step.
    EXPECT_NEAR(player.position().z, paused.z, 0.01f);
    events.pointer_up(kFinger, rest + Vec2{100, 0});
  }
}

}  // namespace
}  // namespace games::testing
