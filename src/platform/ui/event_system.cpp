/*
 * Queues pointer reports and, in the pointer phase, turns them into calls on handler components.
 * dispatch() first records the pointer's raw state in raw_, which the polling methods and thaw()
 * read, then routes the report to press(), move() or release(). A live press is an entry in
 * presses_, its press and drag objects chosen when the pointer goes down. Handlers may switch,
 * freeze or queue more from inside a call, so they are given copies, and move() looks its entry up
 * again after they return.
 */
#include "platform/ui/event_system.hpp"

#include "platform/core/engine.hpp"
#include "platform/ui/draw_order.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {
namespace {

template <class Handler>
bool handles(const Object& o) {
  // The handler interfaces do not derive from Component, so a cross-cast is needed to reach the
  // enabled state.
  for (Handler* h : o.get_components<Handler>())
    if (dynamic_cast<Component*>(h)->is_active_and_enabled()) return true;
  return false;
}

bool handles_presses(const Object& o) {
  return handles<PointerDownHandler>(o) || handles<PointerUpHandler>(o) || handles<PointerClickHandler>(o);
}

bool is_control(const Object* o) { return o && handles<FreezableControl>(*o); }

// The object itself or the nearest parent that passes the test.
template <class Test>
Object* nearest(Object* from, Test test) {
  for (Object* o = from; o; o = o->parent())
    if (test(*o)) return o;
  return nullptr;
}

// Calls every live handler of the object; the list is taken first, so
// handlers may add or remove components while it runs.
template <class Handler, class Call>
void deliver(Object* target, Call call) {
  if (!target) return;
  // Liveness is tested at each handler's turn, so one that an earlier handler has just disabled is
  // skipped.
  for (Handler* h : target->get_components<Handler>())
    if (dynamic_cast<Component*>(h)->is_active_and_enabled()) call(*h);
}

}  // namespace

EventSystem* EventSystem::current() {
  Engine* engine = Engine::current();
  return engine ? engine->module<EventSystem>() : nullptr;
}

void EventSystem::pointer_down(int pointer_id, Vec2 screen) { queue_.push_back({Kind::down, pointer_id, screen}); }

void EventSystem::pointer_move(int pointer_id, Vec2 screen) {
  // One move per pointer between its other reports is enough: drags are per frame.
  for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
    // A cancel carries pointer id 0 but concerns every pointer, so it stops the scan for all of
    // them. With down 1, move 1, move 2 queued, a new move 1 overwrites the second entry; after an
    // up 1 it is appended instead.
    if (it->pointer_id != pointer_id && it->kind != Kind::cancel) continue;
    if (it->kind == Kind::move) {
      it->position = screen;
      return;
    }
    break;
  }
  queue_.push_back({Kind::move, pointer_id, screen});
}

void EventSystem::pointer_up(int pointer_id, Vec2 screen) { queue_.push_back({Kind::up, pointer_id, screen}); }

void EventSystem::cancel_all() { queue_.push_back({Kind::cancel, 0, {}}); }

// The loop goes by index and copies each report, because a handler that queues another one may
// reallocate the vector.
void EventSystem::pointer_phase() {
  if (queue_.empty()) return;
  if (engine_) refresh_canvases(engine_->scene());
  // Handlers may report pointers too; those run in this phase, after the rest.
  for (size_t i = 0; i < queue_.size(); ++i) dispatch(Report(queue_[i]));
  queue_.clear();
}

void EventSystem::dispatch(const Report& report) {
  if (report.kind == Kind::cancel) {
    // Only the down flags fall; the last positions stay readable through pointer_position().
    for (auto& [id, raw] : raw_) raw.down = false;
    held_back_.clear();
    if (enabled_) end_all_presses(true);
    return;
  }
  // Recorded even while switched off, so polling stays current.
  Raw& raw = raw_[report.pointer_id];
  raw.position = report.position;
  raw.down = report.kind != Kind::up;
  if (!enabled_) return;
  switch (report.kind) {
    case Kind::down: press(report.pointer_id, report.position); break;
    case Kind::move: move(report.pointer_id, report.position); break;
    case Kind::up: release(report.pointer_id, report.position); break;
    case Kind::cancel: break;
  }
}

void EventSystem::press(int pointer_id, Vec2 screen) {
  // A second press of a pointer that never came up ends the first.
  if (auto it = presses_.find(pointer_id); it != presses_.end()) {
    // Copied and erased before finish(), so handlers no longer find the old press in the table.
    PointerEvent old = it->second;
    presses_.erase(it);
    finish(old, false);
  }
  held_back_.erase(pointer_id);
  Object* hit = hit_test(screen);
  PointerEvent e;
  e.pointer_id = pointer_id;
  e.position = e.press_position = screen;
  e.current_object = hit;
  // The two searches are independent: on a button inside a draggable list, the button takes the
  // press and the list takes the drag.
  e.press_object = nearest(hit, handles_presses);
  e.drag_object = nearest(hit, handles<DragHandler>);
  // This comes before the freeze check, so a press elsewhere ends editing even when the press
  // itself is held back.
  if (focused_ && (!e.press_object || e.press_object != &focused_->object())) focused_->deactivate();
  if (held_back(e)) {
    held_back_.insert(pointer_id);
    return;
  }
  // Stored before delivery, so a handler that switches off or freezes finds this press. It is
  // stored even when nothing was hit, which is how thaw() recognises a pointer pressing nothing.
  presses_[pointer_id] = e;
  deliver<PointerDownHandler>(e.press_object, [&](PointerDownHandler& h) { h.on_pointer_down(e); });
}

void EventSystem::move(int pointer_id, Vec2 screen) {
  auto it = presses_.find(pointer_id);
  if (it == presses_.end()) return;
  PointerEvent& e = it->second;
  e.delta = screen - e.position;
  e.position = screen;
  e.current_object = hit_test(screen);
  // The distance is measured from the press point, not between moves. With a threshold of 10, a
  // press at (100, 100) moved to (106, 100) does not drag yet; moved on to (106, 108) it is
  // exactly 10 away and does, with on_drag following on_begin_drag in the same call.
  if (!e.dragging && e.drag_object && distance(screen, e.press_position) >= drag_threshold) {
    e.dragging = true;
    PointerEvent begin = e;
    deliver<BeginDragHandler>(begin.drag_object, [&](BeginDragHandler& h) { h.on_begin_drag(begin); });
    // Handlers may have switched the event system off, which ends this drag.
    it = presses_.find(pointer_id);
    if (it == presses_.end()) return;
    // When one object takes both, it keeps its press through the drag and can still be clicked on
    // release.
    if (it->second.press_object && it->second.press_object != it->second.drag_object) {
      // The drag takes the pointer over: the press gets its release now, and no click.
      PointerEvent up = it->second;
      // Cleared before delivery, so the later release sends this object neither a second
      // pointer-up nor a click.
      it->second.press_object = nullptr;
      deliver<PointerUpHandler>(up.press_object, [&](PointerUpHandler& h) { h.on_pointer_up(up); });
      it = presses_.find(pointer_id);
      if (it == presses_.end()) return;
    }
  }
  if (!it->second.dragging) return;
  PointerEvent drag = it->second;
  deliver<DragHandler>(drag.drag_object, [&](DragHandler& h) { h.on_drag(drag); });
}

void EventSystem::release(int pointer_id, Vec2 screen) {
  held_back_.erase(pointer_id);
  auto it = presses_.find(pointer_id);
  if (it == presses_.end()) return;
  PointerEvent e = it->second;
  // Erased before any handler runs, so one that switches the system off cannot end this press a
  // second time.
  presses_.erase(it);
  e.delta = screen - e.position;
  e.position = screen;
  e.current_object = hit_test(screen);
  finish(e, true);
}

void EventSystem::finish(PointerEvent e, bool allow_click) {
  deliver<PointerUpHandler>(e.press_object, [&](PointerUpHandler& h) { h.on_pointer_up(e); });
  // The search runs again from what lies under the pointer now, so a release over a button's child
  // still clicks the button. It also follows the pointer-up, so a button whose up handler disabled
  // it gets no click.
  if (allow_click && e.press_object && nearest(e.current_object, handles_presses) == e.press_object)
    deliver<PointerClickHandler>(e.press_object, [&](PointerClickHandler& h) { h.on_pointer_click(e); });
  if (e.dragging) deliver<EndDragHandler>(e.drag_object, [&](EndDragHandler& h) { h.on_end_drag(e); });
}

// With as_release, every press gets its pointer-up and a running drag its end; without it, only
// running drags hear anything.
void EventSystem::end_all_presses(bool as_release) {
  // Taken out first: the handlers called below may press or switch again.
  std::map<int, PointerEvent> ending;
  ending.swap(presses_);
  for (auto& [id, e] : ending) {
    if (as_release) {
      e.current_object = nullptr;
      finish(e, false);
    } else if (e.dragging) {
      deliver<EndDragHandler>(e.drag_object, [&](EndDragHandler& h) { h.on_end_drag(e); });
    }
  }
}

// Switching on restores no press: a pointer held across the gap is ignored until its next down.
void EventSystem::set_enabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) return;
  end_all_presses(false);
  held_back_.clear();
}

bool EventSystem::held_back(const PointerEvent& e) const {
  return frozen_ && (is_control(e.press_object) || is_control(e.drag_object));
}

void EventSystem::freeze() {
  if (frozen_) return;
  // held_back() answers false until this is set, so it must precede the scan.
  frozen_ = true;
  // Taken out first: the cancels below may press or switch again.
  std::vector<PointerEvent> cancelled;
  for (auto it = presses_.begin(); it != presses_.end();) {
    if (!held_back(it->second)) {
      ++it;
      continue;
    }
    cancelled.push_back(it->second);
    held_back_.insert(it->first);
    it = presses_.erase(it);
  }
  for (const PointerEvent& e : cancelled) {
    auto cancel = [&](FreezableControl& c) { c.on_pointer_cancel(e); };
    deliver<FreezableControl>(e.press_object, cancel);
    // An object that holds both the press and the drag is cancelled once only.
    if (e.drag_object != e.press_object) deliver<FreezableControl>(e.drag_object, cancel);
  }
}

void EventSystem::thaw() {
  if (!frozen_) return;
  // Cleared before the presses below, or press() would hold the same pointers back again.
  frozen_ = false;
  std::set<int> waiting;
  // press() edits held_back_, and a handler may freeze again and refill it, so the old set is
  // moved out first.
  waiting.swap(held_back_);
  if (!enabled_) return;
  for (auto& [id, raw] : raw_) {
    if (!raw.down) continue;
    // A finger that pressed nothing (a control blinded by the pause, the window over it)
    // takes a control it now lies on, as a fresh press there would.
    auto it = presses_.find(id);
    bool pressing_nothing = it != presses_.end() && !it->second.press_object && !it->second.drag_object;
    if (waiting.count(id) || (pressing_nothing && routes_to_control(raw.position))) press(id, raw.position);
  }
}

bool EventSystem::routes_to_control(Vec2 screen) const {
  Object* hit = hit_test(screen);
  return is_control(nearest(hit, handles_presses)) || is_control(nearest(hit, handles<DragHandler>));
}

Object* EventSystem::hit_test(Vec2 screen) const {
  if (!engine_) return nullptr;
  std::vector<Graphic*> order = ui_draw_order(engine_->scene());
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Graphic* g = *it;
    // A graphic that takes no hits is passed over, so the one beneath it can be hit.
    if (!g->raycast_target) continue;
    if (RectTransform* rect = g->rect_transform(); rect && rect->contains_screen_point(screen)) return &g->object();
  }
  return nullptr;
}

bool EventSystem::is_pointer_down(int pointer_id) const {
  auto it = raw_.find(pointer_id);
  return it != raw_.end() && it->second.down;
}

std::optional<Vec2> EventSystem::pointer_position(int pointer_id) const {
  auto it = raw_.find(pointer_id);
  if (it == raw_.end()) return std::nullopt;
  return it->second.position;
}

std::vector<int> EventSystem::pointers_down() const {
  std::vector<int> out;
  for (auto& [id, raw] : raw_)
    if (raw.down) out.push_back(id);
  return out;
}

void EventSystem::set_focus(InputField* field) {
  if (focused_ == field) return;
  InputField* previous = focused_;
  // Replaced first, so while the previous field deactivates, focused_ already names the new one.
  focused_ = field;
  if (previous) previous->deactivate();
}

// The press itself stays in the table: if its press object dies, a surviving drag object goes on
// getting its events, since deliver() ignores null.
void EventSystem::object_destroying(Object& object) {
  auto forget = [&](Object*& o) {
    if (o == &object) o = nullptr;
  };
  for (auto& [id, e] : presses_) {
    forget(e.press_object);
    forget(e.drag_object);
    forget(e.current_object);
  }
}

void EventSystem::component_destroying(Component& component) {
  if (focused_ == &component) focused_ = nullptr;
}

// No handler is told. raw_ is kept, so a finger held across the load still polls as down but sends
// no events until it goes down again.
void EventSystem::scene_unloading() {
  presses_.clear();
  held_back_.clear();
  frozen_ = false;
  focused_ = nullptr;
}

}  // namespace platform
