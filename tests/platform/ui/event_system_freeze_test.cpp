// The event system's freeze: controls hear nothing while frozen, a press they
// hold is cancelled instead of released, and a pointer still down at the thaw
// is pressed afresh where it is then. Other elements work on throughout.

#include <map>
#include <string>

#include "platform/core/scene.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/ui/event_system.hpp"
#include "ui_fixture.hpp"

namespace platform::testing {
namespace {

constexpr Vec2 kCentre{540, 960};

// A pad: hears presses, drags and the freeze's cancel, noting where each event was.
class Control : public Recorder, public FreezableControl {
  COMPONENT_CLASS(Control)
 public:
  using Recorder::Recorder;
  void on_pointer_down(const PointerEvent& e) override {
    Recorder::on_pointer_down(e);
    pressed_at[e.pointer_id] = e.press_position;
  }
  void on_drag(const PointerEvent& e) override {
    Recorder::on_drag(e);
    last_drag = e;
  }
  void on_pointer_cancel(const PointerEvent& e) override { note("cancel", e); }
  std::map<int, Vec2> pressed_at;
  PointerEvent last_drag;
};

// A pad that only drags (the golf pads): the press finds no handler of its own.
class DragControl : public Component, public DragHandler, public EndDragHandler, public FreezableControl {
  COMPONENT_CLASS(DragControl)
 public:
  explicit DragControl(Log& log) : log_(log) {}
  void on_drag(const PointerEvent&) override { log_.push_back(object().name() + " drag"); }
  void on_end_drag(const PointerEvent&) override { log_.push_back(object().name() + " end"); }
  void on_pointer_cancel(const PointerEvent&) override { log_.push_back(object().name() + " cancel"); }

 private:
  Log& log_;
};

class Freeze : public UiTest {
 protected:
  Control& control(const std::string& name, Vec2 at) { return element(name, at, {100, 100}).add_component<Control>(log); }
};

TEST_F(Freeze, APressHeldOnAControlIsCancelledWithNoReleaseClickOrEndOfDrag) {
  struct Case {
    const char* name;
    Vec2 moved;  // before the freeze: none, under the drag threshold, a drag
    Log before;
  };
  const Case cases[] = {
      {"pressed", {0, 0}, {"pad down 1"}},
      {"barely moved", {5, 0}, {"pad down 1"}},
      {"dragging", {40, 0}, {"pad down 1", "pad begin 1", "pad drag 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Object& pad = element("pad", {0, 0}, {100, 100});
    pad.add_component<Control>(log);
    events.pointer_down(1, kCentre);
    if (c.moved != Vec2{}) events.pointer_move(1, kCentre + c.moved);
    frame();
    EXPECT_EQ(log, c.before);
    log.clear();
    events.freeze();
    events.freeze();  // a second freeze cancels nothing more
    EXPECT_EQ(log, (Log{"pad cancel 1"}));
    // The finger moves and lifts during the freeze: nothing reaches the pad, nor after the thaw.
    events.pointer_move(1, kCentre + Vec2{30, 30});
    events.pointer_up(1, kCentre + Vec2{30, 30});
    frame();
    events.thaw();
    frame();
    EXPECT_EQ(log, (Log{"pad cancel 1"}));
    engine.scene().destroy(pad);
    frame();
  }
}

TEST_F(Freeze, ControlsHearNothingWhileOtherElementsWorkOn) {
  control("pad", {-300, 0});
  record(element("resume", {300, 0}, {100, 100}));
  events.freeze();
  events.pointer_down(1, kCentre + Vec2{-300, 0});
  events.pointer_move(1, kCentre + Vec2{-250, 0});
  events.pointer_up(1, kCentre + Vec2{-250, 0});
  tap(2, kCentre + Vec2{300, 0});
  EXPECT_EQ(log, (Log{"resume down 2", "resume up 2", "resume click 2"}));
  EXPECT_TRUE(events.frozen());
  // A press on the window that started before the freeze ends as ever.
  log.clear();
  events.thaw();
  events.pointer_down(3, kCentre + Vec2{300, 0});
  frame();
  events.freeze();
  events.pointer_up(3, kCentre + Vec2{300, 0});
  frame();
  EXPECT_EQ(log, (Log{"resume down 3", "resume up 3", "resume click 3"}));
}

TEST_F(Freeze, AControlOnlyDraggedIsHeldBackToo) {
  Object& pad = element("pad", {0, 0}, {100, 100});
  pad.add_component<DragControl>(log);
  events.pointer_down(1, kCentre);
  events.pointer_move(1, kCentre + Vec2{40, 0});
  frame();
  events.freeze();
  EXPECT_EQ(log, (Log{"pad drag", "pad cancel"}));
  log.clear();
  events.pointer_down(2, kCentre);
  events.pointer_move(2, kCentre + Vec2{40, 0});
  events.pointer_up(2, kCentre + Vec2{40, 0});
  frame();
  EXPECT_TRUE(log.empty());
}

TEST_F(Freeze, AtTheThawEachPointerStillDownIsPressedAfreshWhereItIsNow) {
  Control& pad = control("pad", {0, 0});
  Control& other = control("other", {300, 0});
  events.pointer_down(1, kCentre);  // held from before the freeze
  frame();
  events.freeze();
  events.pointer_down(2, kCentre);  // down during it
  events.pointer_down(3, kCentre);  // down and lifted during it
  events.pointer_up(3, kCentre);
  events.pointer_down(4, kCentre);  // moved from the pad onto another control
  events.pointer_move(1, (kCentre + Vec2{20, 0}));
  events.pointer_move(4, kCentre + Vec2{300, 0});
  frame();
  log.clear();
  events.thaw();
  EXPECT_EQ(log, (Log{"pad down 1", "pad down 2", "other down 4"}));
  EXPECT_EQ(pad.pressed_at[1], (kCentre + Vec2{20, 0}));
  EXPECT_EQ(pad.pressed_at[2], kCentre);
  EXPECT_EQ(other.pressed_at[4], (kCentre + Vec2{300, 0}));
  events.thaw();  // a second thaw presses nothing
  EXPECT_EQ(log.size(), 3u);
  // A fresh press: the drag threshold counts from where it was pressed at the thaw.
  log.clear();
  events.pointer_move(1, kCentre + Vec2{29, 0});
  frame();
  EXPECT_TRUE(log.empty());
  events.pointer_move(1, kCentre + Vec2{30, 0});
  events.pointer_up(1, kCentre + Vec2{30, 0});
  frame();
  EXPECT_EQ(log, (Log{"pad begin 1", "pad drag 1", "pad up 1", "pad click 1", "pad end 1"}));
  EXPECT_EQ(pad.last_drag.press_position, (kCentre + Vec2{20, 0}));
}

TEST_F(Freeze, AFingerThatLeftEveryElementIsPressedOnNothing) {
  control("pad", {0, 0});
  events.pointer_down(1, kCentre);
  frame();
  events.freeze();
  events.pointer_move(1, kCentre + Vec2{400, 0});
  frame();
  log.clear();
  events.thaw();
  events.pointer_move(1, kCentre);  // back over the pad: the press is not the pad's
  events.pointer_up(1, kCentre);
  frame();
  EXPECT_TRUE(log.empty());
}

TEST_F(Freeze, AFingerThatPressedNothingTakesTheControlItLiesOnAtTheThaw) {
  Object& pad = element("pad", {0, 0}, {100, 100});
  pad.add_component<Control>(log);
  record_presses(element("button", {300, 0}, {100, 100}));
  Image& look = *pad.get_component<Image>();
  events.freeze();
  look.raycast_target = false;  // blinded by the pause
  events.pointer_down(1, kCentre);
  events.pointer_down(2, kCentre + Vec2{300, 0});  // on an element that is no control
  events.pointer_down(3, kCentre + Vec2{0, 300});  // on nothing, and staying so
  frame();
  EXPECT_EQ(log, (Log{"button down 2"}));
  log.clear();
  look.raycast_target = true;
  events.pointer_move(2, kCentre);  // slid onto the pad: the press stays the button's
  frame();
  events.thaw();
  EXPECT_EQ(log, (Log{"pad down 1"}));
}

TEST_F(Freeze, SwitchedOffOrCancelledPointersGetNoPressAtTheThaw) {
  control("pad", {0, 0});
  for (bool switched_off : {true, false}) {
    SCOPED_TRACE(switched_off ? "switched off" : "touches cancelled");
    log.clear();
    events.pointer_down(1, kCentre);
    frame();
    events.freeze();
    if (switched_off) events.set_enabled(false);
    else events.cancel_all();
    frame();
    events.set_enabled(true);
    events.thaw();
    frame();
    EXPECT_EQ(log, (Log{"pad down 1", "pad cancel 1"}));
    events.pointer_up(1, kCentre);
    frame();
  }
}

void build_pad_scene(Scene& scene) {
  Object& canvas = scene.create("Canvas");
  canvas.add_component<Canvas>();
  Object& pad = scene.create("pad", &canvas);
  pad.add_component<RectTransform>().set_size_delta({100, 100});
  pad.add_component<Image>();
}
REGISTER_SCENE("freezePad", build_pad_scene);

TEST_F(Freeze, ASceneLoadEndsTheFreeze) {
  events.freeze();
  ASSERT_TRUE(engine.load_scene_now("freezePad"));
  EXPECT_FALSE(events.frozen());
  engine.scene().find("pad")->add_component<Control>(log);
  tap(1, kCentre);
  EXPECT_EQ(log, (Log{"pad down 1", "pad up 1", "pad click 1"}));
}

}  // namespace
}  // namespace platform::testing
