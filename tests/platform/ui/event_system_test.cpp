/*
 * Feeds pointer input to the event system and compares the exact sequence of events its elements
 * log, since order matters as much as content. Pointer calls come first and frame() follows before
 * the log is read; hit_test answers at once. Elements are placed relative to the canvas centre
 * while pointers use screen pixels, hence the sums with kCentre. record logs presses, clicks and
 * drags; record_presses is used where no element should compete for the drag.
 */
#include "platform/ui/event_system.hpp"

#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "ui_fixture.hpp"

namespace platform::testing {
namespace {

// Screen centre: the canvas origin at the reference size.
constexpr Vec2 kCentre{540, 960};

using Routing = UiTest;

TEST_F(Routing, TwoPointersPressTwoElementsAtOnce) {
  record(element("left", {-300, 0}, {200, 200}));
  record(element("right", {300, 0}, {200, 200}));
  // 540 - 300 puts this press at x = 240, inside the left element, which covers 140 to 340.
  events.pointer_down(1, kCentre + Vec2{-300, 0});
  events.pointer_down(2, kCentre + Vec2{300, 0});
  frame();
  EXPECT_TRUE(events.is_pointer_down(1));
  EXPECT_TRUE(events.is_pointer_down(2));
  events.pointer_up(2, kCentre + Vec2{300, 0});
  frame();
  // Releasing pointer 2 must not disturb pointer 1, which still gets its own up and click below.
  EXPECT_TRUE(events.is_pointer_down(1));
  events.pointer_up(1, kCentre + Vec2{-300, 0});
  frame();
  EXPECT_EQ(log, (Log{"left down 1", "right down 2", "right up 2", "right click 2", "left up 1", "left click 1"}));
}

TEST_F(Routing, PressGoesToNearestHandlerUpTheParents) {
  Object& panel = element("panel", {0, 0}, {400, 400});
  record(panel);
  Object& inner = element("inner", {0, 0}, {100, 100}, &panel);  // takes hits, handles nothing
  tap(0, kCentre);
  // The hit is the topmost element, even one without handlers; the search for a handler then
  // climbs from there to the panel.
  EXPECT_EQ(events.hit_test(kCentre), &inner);
  EXPECT_EQ(log, (Log{"panel down 0", "panel up 0", "panel click 0"}));
}

TEST_F(Routing, HalfTurnedElementIsHitWhereItIsDrawn) {
  // Pivot at the lower-left corner: turned 180 degrees, the element covers
  // the square down and to the left of the pivot instead of up and right.
  Object& far_half = element("far", {0, 0}, {200, 200});
  auto* rect = far_half.get_component<RectTransform>();
  rect->set_pivot({0, 0});
  rect->set_anchored_position({0, 0});
  far_half.transform().set_local_euler_angles({0, 0, 180});
  EXPECT_EQ(events.hit_test(kCentre + Vec2{-100, -100}), &far_half);
  // Where the element would be if its turn were ignored.
  EXPECT_EQ(events.hit_test(kCentre + Vec2{100, 100}), nullptr);
}

TEST_F(Routing, HitTestFollowsEveryParentsScaleAndTurn) {
  Object& board = element("board", {200, 0}, {100, 100});
  board.transform().set_local_scale({2, 2, 1});
  board.transform().set_local_euler_angles({0, 0, 90});
  Object& tile = element("tile", {25, 0}, {10, 10}, &board);
  // The tile sits 25 units along the board's x, which is turned to screen +y and doubled.
  EXPECT_EQ(events.hit_test(kCentre + Vec2{200, 50}), &tile);
  // Without the turn the tile would be here: 200 + 25 * 2 = 250. The board still covers this
  // point, as its 100 units doubled reach 100 to either side of x = 200.
  EXPECT_EQ(events.hit_test(kCentre + Vec2{250, 0}), &board);
}

TEST_F(Routing, ReleaseGoesToThePressedObjectAfterMovingOff) {
  record_presses(element("button", {0, 0}, {100, 100}));
  record_presses(element("other", {300, 0}, {100, 100}));
  events.pointer_down(0, kCentre);
  events.pointer_move(0, kCentre + Vec2{300, 0});
  // The release is over "other", but the up event belongs to the object that took the press. A
  // click needs the release to be over that object too.
  events.pointer_up(0, kCentre + Vec2{300, 0});
  frame();
  EXPECT_EQ(log, (Log{"button down 0", "button up 0"}));  // no click, nothing for "other"
  log.clear();
  events.pointer_down(0, kCentre);
  events.pointer_move(0, kCentre + Vec2{300, 0});
  frame();
  // Back within the button, 5 px from its centre. Having left it in between does not cost the
  // click; the place of the release decides.
  events.pointer_move(0, kCentre + Vec2{5, 0});
  events.pointer_up(0, kCentre + Vec2{5, 0});
  frame();
  EXPECT_EQ(log, (Log{"button down 0", "button up 0", "button click 0"}));
}

TEST_F(Routing, DragStartsPastThresholdAndReleaseComesBeforeEndOfDrag) {
  record(element("knob", {0, 0}, {100, 100}));
  events.pointer_down(3, kCentre);
  events.pointer_move(3, kCentre + Vec2{9, 0});  // under the 10 px threshold
  frame();
  EXPECT_EQ(log, (Log{"knob down 3"}));
  // Exactly 10 px counts as past the threshold. Begin and the first drag event come in the same
  // frame.
  events.pointer_move(3, kCentre + Vec2{10, 0});
  frame();
  events.pointer_move(3, kCentre + Vec2{400, 0});  // far off the knob: the drag stays with it
  frame();
  events.pointer_up(3, kCentre + Vec2{400, 0});
  frame();
  // Up comes before end, and there is no click after a drag.
  EXPECT_EQ(log, (Log{"knob down 3", "knob begin 3", "knob drag 3", "knob drag 3", "knob up 3", "knob end 3"}));
}

TEST_F(Routing, MovesOfOneFrameMakeOneDragEvent) {
  record(element("knob", {0, 0}, {100, 100}));
  events.pointer_down(0, kCentre);
  frame();
  log.clear();
  // Moves to 20, 40 and 60 in one frame are merged, so a fast mouse does not flood the handlers.
  for (int x = 20; x <= 60; x += 20) events.pointer_move(0, kCentre + Vec2{float(x), 0});
  frame();
  EXPECT_EQ(log, (Log{"knob begin 0", "knob drag 0"}));
}

// A handler that only drags, above a press handler: the drag takes the pointer over.
class DragOnly : public Component, public DragHandler, public EndDragHandler {
  COMPONENT_CLASS(DragOnly)
 public:
  explicit DragOnly(Log& log) : log_(log) {}
  void on_drag(const PointerEvent&) override { log_.push_back("list drag"); }
  void on_end_drag(const PointerEvent&) override { log_.push_back("list end"); }

 private:
  // The fixture's log, shared with the recorders, so the lines of both fall into one order.
  Log& log_;
};

TEST_F(Routing, DragOfAParentEndsThePressOfTheChild) {
  Object& list = element("list", {0, 0}, {600, 600});
  list.add_component<DragOnly>(log);
  record_presses(element("item", {0, 0}, {100, 100}, &list));
  events.pointer_down(0, kCentre);
  events.pointer_move(0, kCentre + Vec2{0, 50});
  // Released on the item again, yet no click follows: its press had already ended when the list
  // took the drag.
  events.pointer_up(0, kCentre);
  frame();
  // The item has no drag handler, so the drag climbs to the list. The item's up comes first, so it
  // is not left looking pressed.
  EXPECT_EQ(log, (Log{"item down 0", "item up 0", "list drag", "list end"}));
}

TEST_F(Routing, SwitchingOffEndsEveryDragAndIgnoresInputUntilOn) {
  Recorder& mine = record(element("tile", {-300, 0}, {100, 100}));
  record(element("theirs", {300, 0}, {100, 100}));
  // As a sliding tile does: the first drag event switches the event system off.
  mine.on_drag_do = [&] { events.set_enabled(false); };
  // Pointer 2 is dragging before pointer 1 switches the system off, so the switch has to end a
  // drag other than the one that caused it.
  events.pointer_down(1, kCentre + Vec2{-300, 0});
  events.pointer_down(2, kCentre + Vec2{300, 0});
  events.pointer_move(2, kCentre + Vec2{300, 50});
  events.pointer_move(1, kCentre + Vec2{-300, 50});
  events.pointer_move(2, kCentre + Vec2{300, 80});  // after the switch: dropped
  frame();
  // Both drags get their end event, without an up, and the switched-off system sends nothing after
  // them.
  EXPECT_EQ(log, (Log{"tile down 1", "theirs down 2", "theirs begin 2", "theirs drag 2", "tile begin 1", "tile drag 1",
                      "tile end 1", "theirs end 2"}));
  log.clear();
  // Input while switched off: no element hears of it, but the up and down still update the pointer
  // state.
  events.pointer_up(1, kCentre);
  events.pointer_down(3, kCentre + Vec2{300, 0});
  frame();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(events.is_pointer_down(1));  // raw pointer state still follows the input
  EXPECT_TRUE(events.is_pointer_down(3));
  events.set_enabled(true);
  events.pointer_move(2, kCentre + Vec2{300, 120});  // a finger held through: no press, no drag
  // A new press works at once, although pointers 2 and 3 are still held.
  tap(4, kCentre + Vec2{300, 0});
  EXPECT_EQ(log, (Log{"theirs down 4", "theirs up 4", "theirs click 4"}));
}

TEST_F(Routing, RaycastTargetOffLetsHitsThroughToTheElementBelow) {
  Object& below = element("below", {0, 0}, {300, 300});
  record(below);
  Object& cover = element("cover", {0, 0}, {300, 300});
  record(cover);
  // The cover was created later, so it lies on top.
  EXPECT_EQ(events.hit_test(kCentre), &cover);
  cover.get_component<Image>()->raycast_target = false;
  tap(0, kCentre);
  EXPECT_EQ(log, (Log{"below down 0", "below up 0", "below click 0"}));
  // A disabled graphic takes no hits either, and nor does a hidden object.
  below.get_component<Image>()->set_enabled(false);
  // Both layers now refuse hits for different reasons: the cover by its flag, the one below by
  // being disabled.
  EXPECT_EQ(events.hit_test(kCentre), nullptr);
  // Takes hits again, so that the inactive object is the sole reason for the miss below.
  cover.get_component<Image>()->raycast_target = true;
  cover.set_active(false);
  EXPECT_EQ(events.hit_test(kCentre), nullptr);
}

TEST_F(Routing, SortingOverrideLiftsANestedCanvasAboveLaterSiblings) {
  Object& card = element("card", {0, 0}, {200, 200});
  Object& picture = element("picture", {0, 0}, {200, 200}, &card);
  Canvas& lift = picture.add_component<Canvas>();
  // Its left edge is at -50, so it overlaps the centre and, as a later sibling of the card, lies
  // above the card and its picture.
  Object& neighbour = element("neighbour", {50, 0}, {200, 200});
  EXPECT_EQ(events.hit_test(kCentre), &neighbour);
  // The nested canvas counts as a layer of its own from here on; before, it followed its parent's
  // place among the siblings.
  lift.override_sorting = true;
  EXPECT_EQ(events.hit_test(kCentre), &picture);
  // A higher order elsewhere wins again.
  Object& top_root = engine.scene().create("Top");
  top_root.add_component<Canvas>().sorting_order = 5;
  Object& overlay = element("overlay", {0, 0}, {100, 100}, &top_root);
  EXPECT_EQ(events.hit_test(kCentre), &overlay);
  // 6 beats the 5 of the other root canvas, so orders are compared across roots.
  lift.sorting_order = 6;
  EXPECT_EQ(events.hit_test(kCentre), &picture);
}

TEST_F(Routing, DestroyedPressedObjectIsForgotten) {
  Object& doomed = element("doomed", {0, 0}, {100, 100});
  record(doomed);
  events.pointer_down(0, kCentre);
  frame();
  // The pointer is still down when its object goes. The 50 px move and the release that follow
  // must not reach it, as the reference is no longer valid.
  engine.scene().destroy(doomed);
  frame();
  events.pointer_move(0, kCentre + Vec2{50, 0});
  events.pointer_up(0, kCentre);
  frame();
  EXPECT_EQ(log, (Log{"doomed down 0"}));
}

TEST_F(Routing, CancelReleasesWithoutClick) {
  record(element("knob", {0, 0}, {100, 100}));
  events.pointer_down(0, kCentre);
  events.pointer_move(0, kCentre + Vec2{20, 0});
  // The press and the 20 px drag before it are still delivered. The cancel then adds up and end,
  // without a click although the pointer is over the knob.
  events.cancel_all();
  frame();
  EXPECT_EQ(log, (Log{"knob down 0", "knob begin 0", "knob drag 0", "knob up 0", "knob end 0"}));
  // Cleared by the cancel itself, as no pointer_up was sent.
  EXPECT_FALSE(events.is_pointer_down(0));
}

TEST_F(Routing, ButtonCallsItsListenersOnClickWhileInteractable) {
  Object& o = element("nanashi", {0, 0}, {100, 100});
  Button& button = o.add_component<Button>();
  int clicks = 0;
  button.add_listener([&] { ++clicks; });
  // A listener that adds another: the new one waits for the next click.
  button.add_listener([&] { button.add_listener([&] { clicks += 10; }); });
  // The count is 1, not 11: the listener added during this click is not called in the same round.
  tap(0, kCentre);
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  // A call that got through would show clearly: the first listener adds 1 and the one added by the
  // earlier tap adds 10.
  tap(0, kCentre);
  EXPECT_EQ(clicks, 1);
  button.interactable = true;
  // Keeps just the counting listener, so a wrong click below would make the count 2.
  button.on_click.resize(1);
  events.pointer_down(0, kCentre);
  events.pointer_up(0, kCentre + Vec2{200, 0});  // released off it: no click
  frame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::testing
