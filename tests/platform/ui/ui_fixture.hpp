/*
 * Lets UI tests place elements by size and anchored position, send taps and compare what was
 * heard. Recorders on different objects write into the fixture's one log, so its order shows how
 * events interleave between objects. A tap goes straight to the event system as a down and an up,
 * and a frame follows.
 */
#pragma once
// A bare engine with the event system and one screen-space canvas, plus a
// component that writes down every pointer event it hears.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform::testing {

using Log = std::vector<std::string>;

// Hears presses only.
class PressRecorder : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
  COMPONENT_CLASS(PressRecorder)
 public:
  // Keeps a reference, not a copy, so the log must stay alive while events can still arrive.
  explicit PressRecorder(Log& log) : log_(log) {}
  void on_pointer_down(const PointerEvent& e) override { note("down", e); }
  void on_pointer_up(const PointerEvent& e) override { note("up", e); }
  void on_pointer_click(const PointerEvent& e) override { note("click", e); }

 protected:
  void note(const char* what, const PointerEvent& e) {
    // Builds entries such as "elsewhere down 0": object name, event, pointer id.
    log_.push_back(object().name() + " " + what + " " + std::to_string(e.pointer_id));
  }

 private:
  Log& log_;
};

// Hears presses and drags.
class Recorder : public PressRecorder, public BeginDragHandler, public DragHandler, public EndDragHandler {
  COMPONENT_CLASS(Recorder)
 public:
  using PressRecorder::PressRecorder;
  void on_begin_drag(const PointerEvent& e) override { note("begin", e); }
  void on_drag(const PointerEvent& e) override {
    note("drag", e);
    // Runs after the entry is written, so whatever the callback causes is logged behind the drag.
    // An empty function is skipped.
    if (on_drag_do) on_drag_do();
  }
  void on_end_drag(const PointerEvent& e) override { note("end", e); }
  std::function<void()> on_drag_do;
};

class UiTest : public ::testing::Test {
 protected:
  // The module is created in the initialiser because events is a reference. This needs engine to
  // be declared before events, as members are initialised in order of declaration.
  UiTest() : events(engine.add_module<EventSystem>()) {
    canvas_object = &engine.scene().create("Canvas");
    canvas = &canvas_object->add_component<Canvas>();
  }

  // A centred element of the given size at an anchored position, with an image.
  Object& element(const std::string& name, Vec2 at, Vec2 size, Object* parent = nullptr) {
    Object& o = engine.scene().create(name, parent ? parent : canvas_object);
    auto& rect = o.add_component<RectTransform>();
    rect.set_size_delta(size);
    rect.set_anchored_position(at);
    o.add_component<Image>();
    return o;
  }
  Recorder& record(Object& o) { return o.add_component<Recorder>(log); }
  PressRecorder& record_presses(Object& o) { return o.add_component<PressRecorder>(log); }

  void frame() { engine.frame(1.0 / 60); }
  void tap(int id, Vec2 at) {
    // Down and up share one point and no frame runs between them, so the pointer doesn't move.
    events.pointer_down(id, at);
    events.pointer_up(id, at);
    frame();
  }

  Engine engine;
  EventSystem& events;
  Object* canvas_object;
  Canvas* canvas;
  Log log;
};

}  // namespace platform::testing
