// Deferred destroys, deferred and collapsing scene loads, survivors, finds.

#include "platform/core/core_fixture.hpp"

namespace platform::testing {
namespace {

class Scenes : public CoreTest {
 protected:
  Scenes() { engine.add_module<PhaseLogger>(log); }
  Recorder& add(Object& o, const std::string& id) { return o.add_component<Recorder>(log, id); }
  // Only the lines of these hooks (and the module phases named).
  Lines only(std::initializer_list<std::string_view> hooks) const {
    Lines out;
    // Matches by ending, so "update" also picks fixed_update and late_update. Lines keep the order
    // of the log, and a line that fits two of the given endings is added twice.
    for (const std::string& l : log)
      for (std::string_view h : hooks)
        if (l.ends_with(h)) out.push_back(l);
    return out;
  }
};

TEST_F(Scenes, DestroyTakesEffectAtTheEndOfTheFrame) {
  Object *before = nullptr, *after = nullptr;
  Recorder* killer = nullptr;
  load([&](Scene& s) {
    before = &s.create("before");
    add(*before, "before");
    killer = &add(s.create("killer"), "killer");
    after = &s.create("after");
    add(*after, "after");
    add(after->create_child("kid"), "kid");
  });
  frames(1);
  log.clear();
  // The killer sits between the two in creation order: "before" has had its update in this frame,
  // "after" has not.
  killer->actions["update"] = [&] {
    scene().destroy(*before);
    scene().destroy(after->transform().child(0)->object());  // also goes with its parent: once
    scene().destroy(*after);
    // Finds stop seeing the object at once, although its hooks and removal wait for the end of the
    // frame.
    EXPECT_EQ(scene().find("after"), nullptr);
    EXPECT_EQ(scene().find("kid"), nullptr);
  };
  frames(1);
  // "before" gets no late_update and "after" no update. The removals come after rendering, in the
  // order they were asked for, and the kid is taken down once despite being named both directly
  // and through its parent.
  EXPECT_EQ(only({"update", "on_disable", "on_destroy", "render_phase"}),
            (Lines{"before.update", "killer.update", "killer.late_update", "render_phase",  //
                   "before.on_disable", "before.on_destroy", "kid.on_disable", "kid.on_destroy",
                   "after.on_disable", "after.on_destroy"}));
  EXPECT_EQ(scene().objects().size(), 1u);
}

TEST_F(Scenes, SpawningAndDestroyingWhileTheFrameWalksTheObjects) {
  Recorder* spawner = nullptr;
  load([&](Scene& s) {
    spawner = &add(s.create("spawner"), "spawner");
    add(s.create("chained"), "chained");
  });
  spawner->actions["update"] = [&] {
    // Enough new objects and components to make containers grow while the frame is walking them.
    for (int i = 0; i < 100; ++i) add(scene().create("spawned"), "spawned").object().add_component<Host>();
    for (int i = 0; i < 20; ++i) add(spawner->object(), "extra");
    scene().destroy(spawner->object());
  };
  // Asks for another destroy while destroys are being carried out; it must still be done in the
  // same frame.
  spawner->actions["on_destroy"] = [&] { scene().destroy(*scene().find("chained")); };
  frames(1);
  // Just the spawned objects remain, as the spawner and "chained" are both gone.
  EXPECT_EQ(scene().objects().size(), 100u);
  EXPECT_EQ(scene().find("chained"), nullptr);
  log.clear();
  frames(1);
  // Objects made during an update get their start and first update in the next frame, once each.
  EXPECT_EQ(only({"spawned.start"}).size(), 100u);
  EXPECT_EQ(only({"spawned.update"}).size(), 100u);
}

TEST_F(Scenes, DestroyingAComponentLeavesItsObject) {
  Recorder *a = nullptr, *b = nullptr;
  load([&](Scene& s) {
    a = &add(s.create("o"), "a");
    b = &add(a->object(), "b");
  });
  frames(1);
  log.clear();
  scene().destroy(*a);
  // The lookup already skips the doomed component, while the pointer to it stays usable until the
  // end of the frame.
  EXPECT_EQ(a->object().get_component<Recorder>(), b);
  frames(1);
  // A component marked before the frame gets no more updates, only its closing hooks.
  EXPECT_EQ(only({"update", "on_disable", "on_destroy"}),
            (Lines{"b.update", "b.late_update", "a.on_disable", "a.on_destroy"}));
  EXPECT_EQ(scene().find("o")->components().size(), 1u);
}

TEST_F(Scenes, LoadsInOneFrameCollapseIntoTheLast) {
  // Logs from the builder itself, to show that a scene replaced by a later request is not built at
  // all.
  std::string first = add_scene([&](Scene&) { log.push_back("built first"); });
  std::string last = add_scene([&](Scene& s) {
    log.push_back("built last");
    add(s.create("n"), "n");
  });
  Recorder* old = nullptr;
  load([&](Scene& s) { old = &add(s.create("old"), "old"); });
  frames(1);
  log.clear();
  old->actions["update"] = [&] {
    engine.load_scene(first);
    engine.load_scene(last);
  };
  frames(1);
  // The old scene finishes its frame, rendering included, before it is torn down and the last
  // requested scene is built.
  EXPECT_EQ(only({"update", "render_phase", "on_destroy", "built first", "built last", "awake", "scene_loaded"}),
            (Lines{"old.update", "old.late_update", "render_phase", "old.on_destroy", "built last", "n.awake",
                   "scene_loaded"}));
  EXPECT_EQ(scene().name(), last);
  EXPECT_FALSE(engine.pending_scene());
}

TEST_F(Scenes, LoadingNowDuringAFrameOrALoadWaitsForTheFramesEnd) {
  std::string third = add_scene([&](Scene&) { log.push_back("built third"); });
  std::string next = add_scene([&](Scene& s) {
    log.push_back("built next");
    // Asked for in the middle of a load: the call accepts the name but puts the load off, so n
    // lives through one whole frame first.
    add(s.create("n"), "n").actions["awake"] = [&] { EXPECT_TRUE(engine.load_scene_now(third)); };
  });
  Recorder* old = nullptr;
  load([&](Scene& s) { old = &add(s.create("old"), "old"); });
  frames(1);
  log.clear();
  old->actions["update"] = [&] { EXPECT_TRUE(engine.load_scene_now(next)); };
  // The first frame ends by building "next", whose awake asks for "third"; the second ends by
  // building that.
  frames(2);
  EXPECT_EQ(only({"old.late_update", "render_phase", "built next", "n.awake", "n.update", "built third"}),
            (Lines{"old.late_update", "render_phase", "built next", "n.awake", "n.update", "render_phase",
                   "built third"}));
}

TEST_F(Scenes, AnUnknownSceneLogsAnErrorAndStays) {
  std::string here;
  load([&](Scene& s) { add(s.create("a"), "a"); });
  here = scene().name();
  engine.load_scene("no such scene");
  frames(1);
  EXPECT_FALSE(engine.load_scene_now("no such scene either"));
  // One error from each of the two calls; the first is a deferred request, the second reports
  // failure through its return value as well.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("\"no such scene\""), std::string::npos) << errors[0];
  EXPECT_EQ(scene().name(), here);
  ASSERT_NE(scene().find("a"), nullptr);
  frames(1);
  EXPECT_EQ(log.back(), "render_phase");
  // One update for each of the two frames, so the failed requests did not interrupt the scene.
  EXPECT_EQ(only({"a.update"}).size(), 2u);
}

TEST_F(Scenes, SurvivorsKeepTheirObjectsAndRoutines) {
  Host* keeper = nullptr;
  Lines ticks;
  load([&](Scene& s) {
    Object& k = s.create("keeper");
    // Marks the parent only; its child stays with it without a mark of its own.
    k.dont_destroy_on_load();
    keeper = &k.add_component<Host>();
    add(k.create_child("keeper child"), "kc");
    add(s.create("gone"), "gone");
  });
  keeper->start_routine("tick", [](Lines& out) -> Routine {
    while (true) {
      co_await wait_frames(1);
      out.push_back(at_frame());
    }
  }(ticks));
  // Ticks 1 and 2 fall in the old scene. The load happens at the end of frame 3, so tick 4 is the
  // first in the new one.
  frames(2);
  log.clear();
  engine.load_scene(add_scene([&](Scene& s) {
    add(s.create("new"), "new");
    // A builder may hang objects and components on survivors; they wake with the new scene.
    add(s.find("keeper")->create_child("hung"), "hung");
    add(*s.find("keeper"), "added");
  }));
  frames(2);
  // Nothing from "kc" appears: a survivor is neither disabled nor woken again by the load.
  EXPECT_EQ(only({"awake", "on_enable", "on_disable", "on_destroy"}),
            (Lines{"gone.on_disable", "gone.on_destroy", "new.awake", "new.on_enable", "hung.awake",
                   "hung.on_enable", "added.awake", "added.on_enable"}));
  // The frame count runs on across the load, and the routine misses no frame.
  EXPECT_EQ(ticks, (Lines{"@1", "@2", "@3", "@4"}));
  EXPECT_TRUE(keeper->routine_running("tick"));
  EXPECT_NE(scene().find("keeper/keeper child"), nullptr);
  EXPECT_EQ(scene().find("gone"), nullptr);
}

TEST_F(Scenes, FindsSeeActiveObjectsInCreationOrderFindChildSeesHidden) {
  Object *hidden_x = nullptr, *x2 = nullptr, *x3 = nullptr, *c = nullptr, *b = nullptr, *deep = nullptr;
  Object* hidden_parent = nullptr;
  load([&](Scene& s) {
    hidden_x = &s.create("x");
    x2 = &s.create("x");
    x3 = &s.create("x");
    // The hidden object is the first with both the name and the tag, so a find that ignored
    // activity would return it.
    for (Object* o : {hidden_x, x2, x3}) o->set_tag("T");
    hidden_x->set_active(false);
    hidden_parent = &s.create("p");
    c = &hidden_parent->create_child("c");
    hidden_parent->set_active(false);
    b = &s.create("a").create_child("b");
    deep = &b->create_child("c");
  });
  EXPECT_EQ(scene().find("x"), x2);
  EXPECT_EQ(scene().find_with_tag("T"), x2);
  EXPECT_EQ(scene().find_all_with_tag("T"), (std::vector<Object*>{x2, x3}));
  EXPECT_EQ(scene().find_any("x"), hidden_x);
  EXPECT_EQ(scene().find("c"), deep);  // the one under the hidden parent is not seen
  EXPECT_EQ(hidden_parent->find_child("c"), c);
  EXPECT_EQ(scene().find_any("p/c"), c);

  Object& a = *scene().find("a");
  EXPECT_EQ(a.find_child("b/c"), deep);
  EXPECT_EQ(scene().find("a/b/c"), deep);
  // A path need not start at a root: b is itself a child of a.
  EXPECT_EQ(scene().find("b/c"), deep);
  EXPECT_EQ(scene().find("p/c"), nullptr);
  EXPECT_EQ(scene().find("x/c"), nullptr);
  EXPECT_EQ(a.find_child("b/missing"), nullptr);
  EXPECT_EQ(a.find_child("c"), nullptr);  // children only, not grandchildren

  // Hiding b makes its child inactive too, so scene finds lose it, while find_child ignores
  // activity and still reaches it.
  b->set_active(false);
  EXPECT_EQ(a.find_child("b/c"), deep);
  EXPECT_EQ(scene().find("a/b/c"), nullptr);
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

// Asks for its sibling as it goes, as a collider asks for its body.
class Leaver : public Component {
  COMPONENT_CLASS(Leaver)
 public:
  explicit Leaver(Lines& log) : log_(log) {}
  // Looks up the sibling from the destructor, so the object must still be reachable then, and the
  // log has to outlive the component.
  ~Leaver() override { log_.push_back(object().get_component<Host>() ? "sibling there" : "sibling gone"); }

 private:
  Lines& log_;
};

TEST_F(CoreTest, AComponentGoingAwayMeetsOnlyLiveSiblings) {
  SceneBuilder build = [&](Scene& s) {
    Object& o = s.create("o");
    o.add_component<Host>();
    o.add_component<Leaver>(log);
  };
  // Destroyed in a frame: the sibling is on its way out too and no longer found.
  load(build);
  // Marks the object and both components together, so the lookup skips Host by the time Leaver is
  // destroyed.
  scene().destroy(*scene().find("o"));
  frames(1);
  EXPECT_EQ(log, (Lines{"sibling gone"}));
  // Torn down with its engine: the sibling is still whole.
  log.clear();
  {
    // Goes out of scope without a frame or a destroy request, so nothing is marked when the
    // destructors run.
    Engine inner;
    ASSERT_TRUE(inner.load_scene_now(add_scene(build)));
  }
  EXPECT_EQ(log, (Lines{"sibling there"}));
}

}  // namespace
}  // namespace platform::testing
