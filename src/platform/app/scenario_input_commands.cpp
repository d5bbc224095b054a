// tap, down, up, drag, move, release, type and key: pointers at the centre of
// an object or moved from where they are, text into input fields, and keys.

#include "platform/app/scenario_commands.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/screen_space.hpp"
#include "platform/ui/text.hpp"

namespace platform {
namespace {

constexpr int kDefaultDragFrames = 10;

EventSystem& events(ScenarioRunner& r) { return r.module<EventSystem>("event system"); }

// A UI element's centre, or where the main camera sees a scene object.
Vec2 screen_point(ScenarioRunner& r, const std::string& name) {
  Object& o = r.object(name);
  if (auto p = screen_center(o)) return *p;
  if (Camera* cam = Camera::main()) {
    Vec3 s = cam->world_to_screen_point(o.transform().position());
    if (s.z > 0) return s.xy();
  }
  ScenarioRunner::fail(name + " on screen", "neither a UI element nor seen by the main camera");
}

int pointer_id(const Words& w, size_t index) {
  return w.size() > index ? ScenarioRunner::whole_number(w[index]) : 0;
}

void cmd_tap(ScenarioRunner& r, const Words& w) {
  if (w.size() != 2) ScenarioRunner::malformed("expected: tap NAME");
  Vec2 p = screen_point(r, w[1]);
  events(r).pointer_down(0, p);
  r.frame();
  events(r).pointer_up(0, p);
  r.frame();
}

void cmd_down(ScenarioRunner& r, const Words& w) {
  if (w.size() < 2 || w.size() > 3) ScenarioRunner::malformed("expected: down NAME [ID]");
  events(r).pointer_down(pointer_id(w, 2), screen_point(r, w[1]));
  r.frame();
}

void cmd_up(ScenarioRunner& r, const Words& w) {
  if (w.size() < 2 || w.size() > 3) ScenarioRunner::malformed("expected: up NAME [ID]");
  events(r).pointer_up(pointer_id(w, 2), screen_point(r, w[1]));
  r.frame();
}

void cmd_drag(ScenarioRunner& r, const Words& w) {
  if (w.size() < 4 || w.size() > 5) ScenarioRunner::malformed("expected: drag NAME DX DY [FRAMES]");
  Vec2 from = screen_point(r, w[1]);
  Vec2 by{static_cast<float>(ScenarioRunner::number(w[2])), static_cast<float>(ScenarioRunner::number(w[3]))};
  int steps = w.size() == 5 ? r.frame_count(w[4]) : kDefaultDragFrames;
  if (steps < 1) ScenarioRunner::malformed("a drag takes at least one frame");
  EventSystem& e = events(r);
  e.pointer_down(0, from);
  r.frame();
  for (int i = 1; i <= steps; ++i) {
    e.pointer_move(0, from + by * (static_cast<float>(i) / steps));
    r.frame();
  }
  e.pointer_up(0, from + by);
  r.frame();
}

// The pointer's position as dispatched so far; it must be down.
Vec2 held_pointer(ScenarioRunner& r, int id) {
  EventSystem& e = events(r);
  auto at = e.pointer_position(id);
  if (!e.is_pointer_down(id) || !at) ScenarioRunner::fail("pointer " + std::to_string(id) + " down", "it is up");
  return *at;
}

// Moves a held pointer by DX,DY (over FRAMES frames), so several pointers can drag at once.
void cmd_move(ScenarioRunner& r, const Words& w) {
  if (w.size() < 4 || w.size() > 5) ScenarioRunner::malformed("expected: move ID DX DY [FRAMES]");
  int id = ScenarioRunner::whole_number(w[1]);
  Vec2 by{static_cast<float>(ScenarioRunner::number(w[2])), static_cast<float>(ScenarioRunner::number(w[3]))};
  int steps = w.size() == 5 ? r.frame_count(w[4]) : 1;
  if (steps < 1) ScenarioRunner::malformed("a move takes at least one frame");
  Vec2 from = held_pointer(r, id);
  for (int i = 1; i <= steps; ++i) {
    events(r).pointer_move(id, from + by * (static_cast<float>(i) / steps));
    r.frame();
  }
}

// Releases a held pointer where it is.
void cmd_release(ScenarioRunner& r, const Words& w) {
  if (w.size() != 2) ScenarioRunner::malformed("expected: release ID");
  int id = ScenarioRunner::whole_number(w[1]);
  events(r).pointer_up(id, held_pointer(r, id));
  r.frame();
}

// Types into an input field as a player would: focus, the text, then one frame.
void cmd_type(ScenarioRunner& r, const Words& w) {
  if (w.size() != 3) ScenarioRunner::malformed("expected: type NAME \"text\"");
  auto* field = r.object(w[1]).get_component<InputField>();
  if (!field) ScenarioRunner::fail("an input field on " + w[1], "none");
  field->activate();
  if (!field->focused()) ScenarioRunner::fail(w[1] + " taking typing", "a field that is off or not interactable");
  field->insert_text(w[2]);
  r.frame();
}

void cmd_key(ScenarioRunner& r, const Words& w) {
  auto key = w.size() == 3 ? key_from_name(w[1]) : std::nullopt;
  if (!key || (w[2] != "down" && w[2] != "up")) ScenarioRunner::malformed("expected: key NAME down|up");
  r.module<Keyboard>("keyboard").set(*key, w[2] == "down");
}

}  // namespace

void add_input_commands(CommandTable& t) {
  t["tap"] = cmd_tap;
  t["down"] = cmd_down;
  t["up"] = cmd_up;
  t["drag"] = cmd_drag;
  t["move"] = cmd_move;
  t["release"] = cmd_release;
  t["type"] = cmd_type;
  t["key"] = cmd_key;
}

std::optional<std::string> object_text(const Object& o) {
  if (auto* field = o.get_component<InputField>()) return field->text();
  if (auto* text = o.get_component<Text>()) return text->text;
  return std::nullopt;
}

}  // namespace platform
