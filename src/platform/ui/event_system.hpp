#pragma once
// Pointer routing. The input layer reports pointers as they go down, move and
// up; the reports are queued and dispatched, in order, in the frame's pointer
// phase.
//
// A press goes to the nearest object, from the topmost element hit up
// through its parents, that handles presses (down, up or click); that object
// gets the release even when the pointer has moved off it, and a click when
// the release is over it again. The nearest drag handler from the element
// hit takes the drag once the pointer has moved drag_threshold pixels; if it
// is another object than the press, the press gets its release then and no
// click. On release the pointer-up comes first, then the click, then the end
// of drag. Pointers are independent of each other (two players at once).
//
// Switched off, the event system ends every drag in progress (end of drag
// delivered), forgets every press and ignores pointers until switched on.
//
// Frozen, it holds back every pointer whose press or drag would go to a
// FreezableControl: a press such a control holds when the freeze starts is
// cancelled (on_pointer_cancel, and nothing else), and pointers that go down on
// one meanwhile are not delivered at all. Everything else works on (the pause
// window's buttons). Thawed, each held-back pointer still down gets a fresh
// press where it is then, and so does one that pressed nothing and now lies on
// a control. A scene load ends a freeze.

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {

class InputField;

class EventSystem : public EngineModule {
 public:
  float drag_threshold = 10;

  // The event system of the running engine, or null.
  static EventSystem* current();

  // From the input layer.
  void pointer_down(int pointer_id, Vec2 screen);
  void pointer_move(int pointer_id, Vec2 screen);
  void pointer_up(int pointer_id, Vec2 screen);
  // Ends every pointer as a release over nothing (no click): focus lost, touches cancelled.
  void cancel_all();

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);

  bool frozen() const { return frozen_; }
  void freeze();
  void thaw();

  // The topmost element under a screen point that takes pointer hits.
  Object* hit_test(Vec2 screen) const;

  // Pointer state as dispatched so far, for components that poll.
  bool is_pointer_down(int pointer_id) const;
  std::optional<Vec2> pointer_position(int pointer_id) const;
  std::vector<int> pointers_down() const;

  // The field being edited, which the input layer feeds.
  InputField* focused_field() const { return focused_; }

  void pointer_phase() override;
  void object_destroying(Object& object) override;
  void component_destroying(Component& component) override;
  void scene_unloading() override;

 private:
  friend class InputField;
  enum class Kind { down, move, up, cancel };
  struct Report {
    Kind kind;
    int pointer_id;
    Vec2 position;
  };
  struct Raw {
    Vec2 position;
    bool down = false;
  };

  void dispatch(const Report& report);
  void press(int pointer_id, Vec2 screen);
  void move(int pointer_id, Vec2 screen);
  void release(int pointer_id, Vec2 screen);
  // Delivers the release of a press taken out of the table.
  void finish(PointerEvent event, bool allow_click);
  void end_all_presses(bool as_release);
  // Whether a press so routed is held back by the freeze.
  bool held_back(const PointerEvent& event) const;
  // Whether a press there would go to a FreezableControl.
  bool routes_to_control(Vec2 screen) const;
  void set_focus(InputField* field);

  std::vector<Report> queue_;
  std::map<int, PointerEvent> presses_;
  std::map<int, Raw> raw_;
  std::set<int> held_back_;  // pointers the freeze keeps from their controls
  InputField* focused_ = nullptr;
  bool enabled_ = true;
  bool frozen_ = false;
};

}  // namespace platform
