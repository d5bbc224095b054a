// Routines: the waits, awaiting other routines, stopping, and what hiding,
// disabling and destroying do to them.

#include <stdexcept>

#include "platform/core/core_fixture.hpp"

namespace platform::testing {
namespace {

// The wait is taken by value, so it lives in the coroutine for as long as the routine is suspended
// on it.
Routine mark_after(detail::WaitAwaiter wait, Lines& log) {
  co_await std::move(wait);
  log.push_back("resumed" + at_frame());
}

Routine ticker(Lines& log, std::string tag) {
  // Has no end of its own: it runs until it is stopped or its host's state ends it.
  while (true) {
    co_await wait_frames(1);
    log.push_back(tag + at_frame());
  }
}

Routine child(Lines& log, int frames) {
  log.push_back("child begins" + at_frame());
  // With 0 frames the wait is skipped, not shortened, because wait_frames(0) would still take one
  // frame.
  if (frames > 0) co_await wait_frames(frames);
  log.push_back("child ends" + at_frame());
}

Routine parent(Lines& log, int child_frames) {
  log.push_back("parent begins" + at_frame());
  co_await child(log, child_frames);
  log.push_back("parent goes on" + at_frame());
}

Routine awaiting(Lines& log, RoutineRef ref) {
  log.push_back("waiter begins" + at_frame());
  co_await ref;
  log.push_back("waiter goes on" + at_frame());
}

// An engine with one routine host ("parent/host") and a second host ("other").
class Routines : public CoreTest {
 protected:
  Routines() { host_ = load_hosts(); }
  // Sets other_ but not host_, which only the constructor assigns. After a later call, use the
  // returned host, since host() still refers to the one from the first scene.
  Host* load_hosts() {
    Host* host = nullptr;
    load([&](Scene& s) {
      Object& p = s.create("parent");
      host = &s.create("host", &p).add_component<Host>();
      other_ = &s.create("other").add_component<Host>();
    });
    return host;
  }
  Host& host() { return *host_; }
  Host& other() { return *other_; }

 private:
  Host* host_ = nullptr;
  Host* other_ = nullptr;
};

TEST(RoutineWaits, EachWaitResumesInItsFrame) {
  struct Case {
    const char* name;
    std::function<detail::WaitAwaiter(const bool& flag)> wait;
    bool pause;  // time scale 0 during frames 10 to 19
    std::string expected;
  };
  // At 1/60 s a frame, 0.5 s is 30 frames. The pause takes 10 frames of game time away, which
  // makes 40, while frame counts and real time go on through it. Predicates are checked after the
  // updates, so a flag set in frame 5's update resumes the routine in frame 5.
  const Case cases[] = {
      {"3 frames", [](const bool&) { return wait_frames(3); }, false, "resumed@3"},
      {"3 frames, paused", [](const bool&) { return wait_frames(3); }, true, "resumed@3"},
      {"0 frames is one", [](const bool&) { return wait_frames(0); }, false, "resumed@1"},
      {"0.5 s of game time", [](const bool&) { return wait_seconds(0.5); }, false, "resumed@30"},
      {"0.5 s of game time, paused", [](const bool&) { return wait_seconds(0.5); }, true, "resumed@40"},
      {"0.5 s of real time, paused", [](const bool&) { return wait_real_seconds(0.5); }, true, "resumed@30"},
      {"until set in frame 5's update", [](const bool& f) { return wait_until([&f] { return f; }); }, false,
       "resumed@5"},
      {"until, already true", [](const bool&) { return wait_until([] { return true; }); }, false, "resumed@1"},
      {"while unset", [](const bool& f) { return wait_while([&f] { return !f; }); }, false, "resumed@5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    Lines log;
    bool flag = false;
    Recorder* setter = nullptr;
    ASSERT_TRUE(engine.load_scene_now(add_scene([&](Scene& s) {
      setter = &s.create("setter").add_component<Recorder>(log, "setter");
    })));
    setter->actions["update"] = [&] { flag = engine.time().frame_count >= 5; };
    Lines out;
    // Started before the first frame, so frame numbers in the log equal the number of frames
    // waited.
    setter->start_routine(mark_after(c.wait(flag), out));
    // 45 frames go past the latest expected resume, at frame 40.
    for (int f = 1; f <= 45; ++f) {
      engine.time().time_scale = c.pause && f >= 10 && f < 20 ? 0.0f : 1.0f;
      engine.frame(1.0 / 60);
    }
    EXPECT_EQ(out, Lines{c.expected});
  }
}

TEST_F(Routines, FirstStepRunsBeforeTheCallerGoesOn) {
  host().start_routine("r", [](Lines& out) -> Routine {
    out.push_back("first step");
    co_await wait_frames(1);
    out.push_back("second step");
  }(log));
  // Logged after start_routine returns, so its place in the log shows how far the routine ran
  // within that call.
  log.push_back("caller");
  frames(1);
  EXPECT_EQ(log, (Lines{"first step", "caller", "second step"}));
}

TEST(RoutineNesting, AwaitingAChildRunsItToItsEnd) {
  struct Case {
    int child_frames;
    Lines expected;
  };
  // A child that waits hands control back to the caller, and the parent goes on in the very frame
  // the child ends. A child that never waits lets the parent finish before start_routine returns.
  const Case cases[] = {
      {2, {"parent begins@0", "child begins@0", "caller", "child ends@2", "parent goes on@2"}},
      {0, {"parent begins@0", "child begins@0", "child ends@0", "parent goes on@0", "caller"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.child_frames);
    Engine engine;
    Lines log;
    Host* host = nullptr;
    ASSERT_TRUE(engine.load_scene_now(add_scene([&](Scene& s) { host = &s.create("host").add_component<Host>(); })));
    host->start_routine("p", parent(log, c.child_frames));
    log.push_back("caller");
    for (int f = 0; f < 3; ++f) engine.frame(1.0 / 60);
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(host->routine_running("p"));
  }
}

TEST_F(Routines, AwaitingAStartedRoutineByItsRef) {
  RoutineRef worker = host().start_routine("worker", child(log, 2));
  // The waiter runs on another host than the worker, and still goes on in the frame the worker
  // ends.
  other().start_routine("waiter", awaiting(log, worker));
  frames(3);
  EXPECT_EQ(log, (Lines{"child begins@0", "waiter begins@0", "child ends@2", "waiter goes on@2"}));

  log.clear();
  ASSERT_TRUE(worker.done());
  // Awaiting a routine that is already done does not suspend, so both lines appear without another
  // frame.
  other().start_routine("waiter", awaiting(log, worker));
  EXPECT_EQ(log, (Lines{"waiter begins@3", "waiter goes on@3"}));
}

TEST_F(Routines, AFailingRoutineIsReportedAndEndsAndItsWaiterGoesOn) {
  RoutineRef failing = host().start_routine("fails", []() -> Routine {
    // Waiting first makes the exception arise inside a frame, not inside start_routine.
    co_await wait_frames(1);
    throw std::runtime_error("out of cards");
  }());
  other().start_routine("waiter", awaiting(log, failing));
  frames(2);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"fails\" of Host failed: out of cards"), std::string::npos) << errors[0];
  // A failure counts as an end for the waiter, which goes on in the same frame.
  EXPECT_EQ(log, (Lines{"waiter begins@0", "waiter goes on@1"}));
  EXPECT_EQ(engine.routines().running_count(), 0u);
}

TEST_F(Routines, StopByNameStopsEveryRoutineOfThatName) {
  // A name may be shared: starting a second "blink" does not replace the first.
  for (const char* tag : {"b1", "b2", "b3"}) host().start_routine("blink", ticker(log, tag));
  host().start_routine("other", ticker(log, "o"));
  other().start_routine("blink", ticker(log, "elsewhere"));
  frames(1);
  // Reaches the routines of this host only; the "blink" on the other host keeps ticking.
  host().stop_routine("blink");
  EXPECT_FALSE(host().routine_running("blink"));
  EXPECT_TRUE(host().routine_running("other"));
  frames(1);
  EXPECT_EQ(log, (Lines{"b1@1", "b2@1", "b3@1", "o@1", "elsewhere@1", "o@2", "elsewhere@2"}));
}

TEST_F(Routines, ARoutineStoppingItselfRunsToItsNextAwaitThenEnds) {
  struct Case {
    const char* name;
    bool wait_first;  // stops itself in a later step rather than the first
    bool then_awaits_child;
  };
  for (const Case& c : {Case{"in its first step", false, false}, Case{"in a later step", true, false},
                        Case{"then awaits a child", false, true}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    // The case is passed by value, so the coroutine has its own copy for all its later steps.
    host().start_routine("self", [](Component& self, Lines& out, Case c) -> Routine {
      if (c.wait_first) co_await wait_frames(1);
      out.push_back("stops itself");
      // Stopping does not cut the running step short; the routine ends where it next awaits.
      self.stop_routine("self");
      out.push_back("runs on");
      // The child must not even begin, or "child begins" would show up in the log.
      if (c.then_awaits_child) co_await child(out, 1);
      co_await wait_frames(1);
      out.push_back("never");
    }(host(), log, c));
    frames(3);
    EXPECT_EQ(log, (Lines{"stops itself", "runs on"}));
    EXPECT_FALSE(host().routine_running("self"));
  }
}

TEST_F(Routines, StoppingAParentEndsTheChildItAwaits) {
  host().start_routine("p", parent(log, 5));
  frames(1);
  host().stop_routine("p");
  // Runs past frame 5, when the child would have logged its end if it had outlived its parent.
  frames(6);
  EXPECT_EQ(log, (Lines{"parent begins@0", "child begins@0"}));
  EXPECT_EQ(engine.routines().running_count(), 0u);
}

TEST_F(Routines, HidingStopsThemDisablingDoesNotDestroyingEndsThem) {
  struct Case {
    const char* name;
    std::function<void(Host&)> act;
    size_t ticks_after;  // over the three frames after the act
  };
  // Stopping is final: showing the object again does not bring the routine back. Disabling only
  // the component leaves it running.
  const Case cases[] = {
      {"hide the object", [](Host& h) { h.object().set_active(false); }, 0},
      {"hide the parent", [](Host& h) { h.object().parent()->set_active(false); }, 0},
      {"hide and show again", [](Host& h) {
         h.object().set_active(false);
         h.object().set_active(true);
       }, 0},
      {"disable the component", [](Host& h) { h.set_enabled(false); }, 3},
      // Destroying takes effect at the end of the frame: the routine still runs in that frame.
      {"destroy the component", [](Host& h) { h.scene().destroy(h); }, 1},
      {"destroy the object", [](Host& h) { h.scene().destroy(h.object()); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines out;
    // Each case gets a fresh scene, and the load also ends the routine that the disabled component
    // of an earlier case still had.
    Host& h = *load_hosts();
    h.start_routine("tick", ticker(out, "t"));
    frames(1);
    ASSERT_EQ(out.size(), 1u);
    c.act(h);
    frames(3);
    EXPECT_EQ(out.size() - 1, c.ticks_after);
    // Only the disabled host ticks in all three frames, so it is the only case with a routine
    // left.
    EXPECT_EQ(engine.routines().running_count(), c.ticks_after == 3 ? 1u : 0u);
  }
}

}  // namespace
}  // namespace platform::testing
