// Order of the lifecycle hooks at scene load and within a frame.

#include <algorithm>

#include "platform/core/time.hpp"
#include "platform/core/core_fixture.hpp"

namespace platform::testing {
namespace {

class Lifecycle : public CoreTest {
 protected:
  // Writes to the same log as the recorders, so module phases and component hooks can be compared
  // in one sequence.
  Lifecycle() { engine.add_module<PhaseLogger>(log); }
  Recorder& add(Object& o, const std::string& id) { return o.add_component<Recorder>(log, id); }
};

TEST_F(Lifecycle, SceneLoadWakesEverythingBeforeAnyStartAndStepsPhysicsBeforeTheFirstUpdate) {
  load([&](Scene& s) {
    Object& x = s.create("x");
    add(x, "x");
    add(s.create("y"), "y");
    add(s.create("z", &x), "z");  // created after y, but comes before it in the hierarchy
    // Hidden before the builder returns, so none of its hooks may appear, neither at load nor in
    // the frame.
    Object& hidden = s.create("hidden");
    add(hidden, "hidden");
    hidden.set_active(false);
    // A disabled component on an active object still wakes, but gets no on_enable, start or
    // updates.
    add(s.create("d"), "d").set_enabled(false);
  });
  EXPECT_EQ(log, (Lines{"scene_unloading", "x.awake", "x.on_enable", "z.awake", "z.on_enable", "y.awake", "y.on_enable", "d.awake",
                        "scene_loaded"}));
  log.clear();
  frames(1);
  // Starts follow the hierarchy (x, its child z, y), while the update hooks follow creation order
  // (x, y, z).
  EXPECT_EQ(log, (Lines{"x.start", "z.start", "y.start",                                 //
                        "x.fixed_update", "y.fixed_update", "z.fixed_update", "physics_step",  //
                        "pointer_phase",                                               //
                        "x.update", "y.update", "z.update",                            //
                        "x.late_update", "y.late_update", "z.late_update",             //
                        "animate_phase", "render_phase"}));
}

TEST_F(Lifecycle, PhasesOfAFrameWithRoutines) {
  load([&](Scene& s) {
    Recorder& a = add(s.create("a"), "a");
    a.actions["start"] = [&] {
      // The log comes in as a parameter because the coroutine keeps its parameters, while captures
      // would die with this temporary lambda.
      a.start_routine("tick", [](Lines& out) -> Routine {
        while (true) {
          co_await wait_frames(1);
          out.push_back("routine");
        }
      }(log));
    };
  });
  // Runs start, which begins the routine and takes it to its first wait. Clearing the log then
  // leaves one steady frame to compare.
  frames(1);
  log.clear();
  frames(1, Time::kFixedDelta);  // exactly one fixed step
  // The routine resumes after the updates and before the late updates.
  EXPECT_EQ(log, (Lines{"a.fixed_update", "physics_step", "pointer_phase", "a.update", "routine", "a.late_update",
                        "animate_phase", "render_phase"}));
}

TEST_F(Lifecycle, StartRunsAtTheFirstActivationOfAnObjectThatStartsHidden) {
  Object* shown_in_start = nullptr;
  Object* shown_in_update = nullptr;
  load([&](Scene& s) {
    Recorder& a = add(s.create("a"), "a");
    shown_in_start = &s.create("b");
    add(*shown_in_start, "b");
    shown_in_update = &s.create("c");
    add(*shown_in_update, "c");
    // Both are hidden while the scene is still being built, so the load wakes neither of them.
    shown_in_start->set_active(false);
    shown_in_update->set_active(false);
    a.actions["start"] = [&] { shown_in_start->set_active(true); };
    a.actions["update"] = [&] {
      if (engine.time().frame_count == 2) shown_in_update->set_active(true);
    };
  });
  log.clear();
  frames(1);
  // b wakes inside a.start and starts before anything's first fixed_update.
  EXPECT_EQ(Lines(log.begin(), log.begin() + 5), (Lines{"a.start", "b.awake", "b.on_enable", "b.start", "a.fixed_update"}));
  log.clear();
  frames(1);
  // c wakes at once inside a.update, but its start is held back, and without it there is no update
  // or late_update in this frame. At 1/60 s the second frame has no fixed step either.
  EXPECT_EQ(log, (Lines{"pointer_phase", "a.update", "c.awake", "c.on_enable", "b.update", "a.late_update",
                        "b.late_update", "animate_phase", "render_phase"}));
  log.clear();
  frames(1);
  // The start left over from the previous frame runs before anything else in this one.
  EXPECT_EQ(log[0], "c.start");
}

TEST_F(Lifecycle, AnObjectThatDestroysItselfInAwakeNeverStarts) {
  load([&](Scene& s) {
    Object& doomed = s.create("doomed");
    add(doomed, "doomed").actions["awake"] = [&] { scene().destroy(doomed); };
  });
  frames(2);
  // Waking already happened, so the object still gets its on_destroy, once, but the destroy
  // request keeps start from running in either frame.
  EXPECT_EQ(std::count(log.begin(), log.end(), "doomed.start"), 0) << ::testing::PrintToString(log);
  EXPECT_EQ(std::count(log.begin(), log.end(), "doomed.on_destroy"), 1);
}

TEST_F(Lifecycle, HooksOfAShownOrHiddenSubtreeSeeItInItsNewState) {
  Object* top = nullptr;
  load([&](Scene& s) {
    top = &s.create("top");
    Recorder& r = add(*top, "top");
    add(top->create_child("kid"), "kid");
    // find() sees active objects only, so the line it logs tells whether the kid's state had
    // already changed when the hook of its parent ran.
    auto note_kid = [&] { log.push_back(scene().find("top/kid") ? "kid found" : "kid not found"); };
    r.actions["on_enable"] = note_kid;
    r.actions["on_disable"] = note_kid;
    top->set_active(false);
  });
  top->set_active(true);
  top->set_active(false);
  // The whole subtree switches state before the first hook: the kid is found before its own awake,
  // and is no longer found in top.on_disable although its own on_disable is still to come.
  EXPECT_EQ(log, (Lines{"scene_unloading", "scene_loaded", "top.awake", "top.on_enable", "kid found", "kid.awake",
                        "kid.on_enable", "top.on_disable", "kid not found", "kid.on_disable"}));
}

// on_enable and on_disable come in pairs and start runs once, whatever the hooks switch.
TEST(LifecyclePairs, EnableAndDisableStayPaired) {
  // in_awake runs while the scene load wakes r; between_load_and_frame runs after the load but
  // before the first frame, so before any start. Either may be empty.
  struct Case {
    const char* name;
    std::function<void(Recorder&, Lines&)> in_awake;
    std::function<void(Recorder&)> between_load_and_frame;
    Lines expected;  // per-frame hooks left out
  };
  // What a hook wakes goes through awake and on_enable before the hook returns. That is why kid
  // and sib come between r.awake and r.on_enable, and also start ahead of r.
  const Case cases[] = {
      {"disables itself in awake, enabled later", [](Recorder& r, Lines&) { r.set_enabled(false); },
       [](Recorder& r) { r.set_enabled(true); }, {"r.awake", "r.on_enable", "r.start"}},
      {"switches itself off and on in awake",
       [](Recorder& r, Lines&) {
         // on_enable has not run yet at this point, so the switch off has no on_disable to bring,
         // and only the final state counts.
         r.set_enabled(false);
         r.set_enabled(true);
       },
       {}, {"r.awake", "r.on_enable", "r.start"}},
      {"creates a child in awake",
       [](Recorder& r, Lines& log) { r.object().create_child("kid").add_component<Recorder>(log, "kid"); }, {},
       {"r.awake", "kid.awake", "kid.on_enable", "r.on_enable", "kid.start", "r.start"}},
      {"shows a hidden sibling in awake",
       [](Recorder& r, Lines&) { r.scene().find_any("sib")->set_active(true); }, {},
       {"r.awake", "sib.awake", "sib.on_enable", "r.on_enable", "sib.start", "r.start"}},
      {"hidden and shown twice", {},
       [](Recorder& r) {
         // Each round adds one on_disable and one on_enable, yet start waits for the frame and
         // runs once.
         for (int i = 0; i < 2; ++i) {
           r.object().set_active(false);
           r.object().set_active(true);
         }
       },
       {"r.awake", "r.on_enable", "r.on_disable", "r.on_enable", "r.on_disable", "r.on_enable", "r.start"}},
      {"disabled while hidden, then shown, then enabled", {},
       [](Recorder& r) {
         // Hiding already brought the on_disable, so disabling adds none. Showing the object
         // brings no on_enable while the component is disabled; the last call does.
         r.object().set_active(false);
         r.set_enabled(false);
         r.object().set_active(true);
         r.set_enabled(true);
       },
       {"r.awake", "r.on_enable", "r.on_disable", "r.on_enable", "r.start"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    Lines log;
    Recorder* r = nullptr;
    ASSERT_TRUE(engine.load_scene_now(add_scene([&](Scene& s) {
      r = &s.create("r").add_component<Recorder>(log, "r");
      // Set inside the builder, since the load wakes r as soon as the builder is done. By then the
      // sibling created below exists too.
      if (c.in_awake) r->actions["awake"] = [&] { c.in_awake(*r, log); };
      Object& sib = s.create("sib");
      sib.add_component<Recorder>(log, "sib");
      sib.set_active(false);
    })));
    if (c.between_load_and_frame) c.between_load_and_frame(*r);
    engine.frame(1.0 / 60);
    // The suffix also matches fixed_update and late_update, so only the hooks that must pair up or
    // run once are left.
    std::erase_if(log, [](const std::string& l) { return l.ends_with("update"); });
    EXPECT_EQ(log, c.expected);
  }
}

}  // namespace
}  // namespace platform::testing
