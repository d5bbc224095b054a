/*
 * Implements the commands that advance a script and check or print what the engine holds, and
 * builds the table in which the runner looks up built-in words. A handler gets the whole line,
 * with the command itself as word 0, and acts through the runner. Wrong lines go to malformed and
 * unmet expectations to fail; both throw, so the code after a check can rely on it. The expect and
 * print commands try fixed subjects first and take the word as an object name last.
 */
#include "platform/app/scenario_commands.hpp"

#include <cmath>
#include <sstream>

#include "platform/app/object_lookup.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/state_registry.hpp"

namespace platform {
namespace {

// Both bounds are inclusive and count the command word: "frames 5" has size 2, and the 2 to 4 of
// "until" allow one to three arguments.
void need(const Words& w, size_t min, size_t max, const char* shape) {
  if (w.size() < min || w.size() > max) ScenarioRunner::malformed(std::string("expected: ") + shape);
}

std::string vec_text(Vec3 v) {
  std::ostringstream out;
  out << v.x << " " << v.y << " " << v.z;
  return out.str();
}

// Equal as text, or as numbers within a small tolerance.
bool same_value(const std::string& a, const std::string& b) {
  if (a == b) return true;
  char* ea = nullptr;
  char* eb = nullptr;
  double x = std::strtod(a.c_str(), &ea), y = std::strtod(b.c_str(), &eb);
  // Each text must be a number to its last character, so "3x" matches only as text. The tolerance
  // grows with the expected value b but never drops below 1e-4: it is 0.2 for 2000 and 0.0001 for
  // 0.5.
  return !a.empty() && !b.empty() && *ea == 0 && *eb == 0 && std::fabs(x - y) <= 1e-4 * std::max(1.0, std::fabs(y));
}

// The hidden mark comes from the object's own flag, not from active_in_hierarchy, so it shows
// where in a tree the hiding was set.
void print_object(std::ostream& out, const Object& o, int depth) {
  out << std::string(depth * 2, ' ') << o.name();
  if (!o.active_self()) out << " (hidden)";
  if (o.tag() != "Untagged") out << " #" << o.tag();
  for (auto& c : o.components()) out << " @" << c->class_name() << (c->enabled() ? "" : "(off)");
  out << "\n";
}

// A parent is printed before its children and each level adds two spaces, so a root's grandchild
// is indented by four.
void print_tree(std::ostream& out, const Object& o, int depth) {
  print_object(out, o, depth);
  for (Transform* c : o.transform().children()) print_tree(out, c->object(), depth + 1);
}

void cmd_frames(ScenarioRunner& r, const Words& w) {
  need(w, 2, 2, "frames N");
  r.frames(r.frame_count(w[1]));
}

void cmd_seconds(ScenarioRunner& r, const Words& w) {
  need(w, 2, 2, "seconds S");
  double s = ScenarioRunner::number(w[1]);
  if (s < 0) ScenarioRunner::malformed("seconds are not negative");
  r.seconds(s);
}

void cmd_scene(ScenarioRunner& r, const Words& w) {
  need(w, 2, 2, "scene NAME");
  // An unknown name here is a failed expectation and ends the run with 1, whereas an unknown
  // starting scene gives 2.
  if (!SceneRegistry::instance().find(w[1])) ScenarioRunner::fail("a scene named " + w[1], "no such scene");
  r.engine().load_scene(w[1]);
  r.frame();
}

void cmd_screenshot(ScenarioRunner& r, const Words& w) {
  need(w, 2, 2, "screenshot FILE");
  if (!r.screenshot) {
    r.out() << "screenshot " << w[1] << ": no window in a headless run; skipped\n";
    return;
  }
  if (!r.screenshot(w[1])) ScenarioRunner::fail("a screenshot written to " + w[1], "it could not be written");
}

void cmd_until(ScenarioRunner& r, const Words& w) {
  need(w, 2, 4, "until NAME [active|inactive] [S]");
  bool want_active = true;
  double timeout = 30;
  // The optional words may come in either order: "until Menu 5 inactive" waits up to 5 seconds for
  // Menu to be inactive. A word that is neither state must be a number.
  for (size_t i = 2; i < w.size(); ++i) {
    if (w[i] == "active" || w[i] == "inactive") want_active = w[i] == "active";
    else timeout = ScenarioRunner::number(w[i]);
  }
  const std::string& name = w[1];
  bool ok = r.run_until(
      [&] {
        // The object is looked up afresh at each test, so it may appear or be replaced during the
        // wait. Hidden ones are included, or "inactive" could not be met; a missing object meets
        // neither state.
        Object* o = lookup_object(r.engine().scene(), name, true);
        return o && o->active_in_hierarchy() == want_active;
      },
      timeout);
  if (!ok) {
    // Looked up once more so the failure reports the state at the end of the wait.
    Object* o = lookup_object(r.engine().scene(), name, true);
    std::ostringstream within;
    within << name << (want_active ? " active" : " inactive") << " within " << timeout << " s";
    ScenarioRunner::fail(within.str(), !o ? "no such object" : o->active_in_hierarchy() ? "active" : "inactive");
  }
}

void expect_state(ScenarioRunner&, const Words& w) {
  need(w, 4, 4, "expect state NAME VALUE");
  auto value = StateRegistry::instance().read(w[2]);
  if (!value) ScenarioRunner::fail(w[2] + " = " + w[3], "no state registered under " + w[2]);
  // Registered values are compared with the numeric tolerance, unlike the texts of objects, which
  // must match exactly.
  if (!same_value(*value, w[3])) ScenarioRunner::fail(w[2] + " = " + w[3], *value);
}

void expect_object(ScenarioRunner& r, const Words& w) {
  const std::string& name = w[1];
  const std::string& kind = w[2];
  if (kind == "active" || kind == "inactive") {
    // The word count is checked per kind because each kind takes a different number of arguments.
    need(w, 3, 3, "expect NAME active|inactive");
    Object* o = lookup_object(r.engine().scene(), name, true);
    bool want = kind == "active";
    if (!o) ScenarioRunner::fail(name + " " + kind, "no such object");
    if (o->active_in_hierarchy() != want) ScenarioRunner::fail(name + " " + kind, want ? "inactive" : "active");
  } else if (kind == "position") {
    need(w, 5, 6, "expect NAME position X Y [Z]");
    // Position and text need an active object, as r.object is called without include_hidden; the
    // active and inactive checks also find hidden ones.
    Object& o = r.object(name);
    Vec3 p = o.transform().local_position();
    // Without Z the object's own z is used as the wanted one, so only x and y can differ.
    Vec3 want{static_cast<float>(ScenarioRunner::number(w[3])), static_cast<float>(ScenarioRunner::number(w[4])),
              w.size() == 6 ? static_cast<float>(ScenarioRunner::number(w[5])) : p.z};
    // One limit covers the whole offset rather than each axis.
    if (distance(p, want) > 0.01f) ScenarioRunner::fail(name + " at " + vec_text(want), vec_text(p));
  } else if (kind == "text") {
    need(w, 4, 4, "expect NAME text \"...\"");
    Object& o = r.object(name);
    auto text = object_text(o);
    if (!text) ScenarioRunner::fail(name + " showing \"" + w[3] + "\"", "no text on " + name);
    if (*text != w[3]) ScenarioRunner::fail("\"" + w[3] + "\"", "\"" + *text + "\"");
  } else {
    ScenarioRunner::malformed("expect NAME active|inactive|text|position, or expect scene|pref|absent|state");
  }
}

void cmd_expect(ScenarioRunner& r, const Words& w) {
  // The minimum of 3 guarantees that w[1] and w[2] exist for the functions called below. The
  // maximum of 6 fits the longest form, a position with Z.
  need(w, 3, 6, "expect ...");
  const std::string& subject = w[1];
  if (subject == "scene") {
    need(w, 3, 3, "expect scene NAME");
    if (r.engine().scene().name() != w[2]) ScenarioRunner::fail("scene " + w[2], "scene " + r.engine().scene().name());
  } else if (subject == "state") {
    // Fixed subjects are matched before names, so an object called "state" or "pref" cannot be the
    // subject of an expectation.
    expect_state(r, w);
  } else if (!expect_service_value(r, w)) {
    expect_object(r, w);
  }
}

void cmd_print(ScenarioRunner& r, const Words& w) {
  need(w, 2, 2, "print tree|NAME|prefs|state");
  std::ostream& out = r.out();
  if (w[1] == "tree") {
    for (Object* root : r.engine().scene().roots()) print_tree(out, *root, 0);
  } else if (w[1] == "state") {
    for (auto& [name, read] : StateRegistry::instance().entries()) out << name << " = " << read() << "\n";
  } else if (!print_service_values(r, w)) {
    // Hidden objects are included, so a script can print one to see why it does not show.
    Object& o = r.object(w[1], true);
    print_object(out, o, 0);
    out << "  active " << (o.active_in_hierarchy() ? "yes" : "no") << ", local position "
        << vec_text(o.transform().local_position()) << ", world position " << vec_text(o.transform().position())
        << ", euler " << vec_text(o.transform().local_euler_angles()) << "\n";
    if (auto text = object_text(o)) out << "  text \"" << *text << "\"\n";
  }
}

}  // namespace

void add_flow_commands(CommandTable& t) {
  t["frames"] = cmd_frames;
  t["seconds"] = cmd_seconds;
  t["scene"] = cmd_scene;
  t["until"] = cmd_until;
  t["expect"] = cmd_expect;
  t["print"] = cmd_print;
  t["screenshot"] = cmd_screenshot;
}

const ScenarioRunner::Command* find_builtin_command(const std::string& word) {
  // Built on the first call and constant afterwards, so the pointers returned from it stay valid
  // for later calls.
  static const CommandTable table = [] {
    CommandTable t;
    add_flow_commands(t);
    add_input_commands(t);
    add_service_commands(t);
    return t;
  }();
  auto it = table.find(word);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace platform
