// online, platform and pref commands, and the expectations and prints of preferences.

#include "platform/app/scenario_commands.hpp"
#include "platform/core/engine.hpp"
#include "platform/services/network.hpp"
#include "platform/services/platform_info.hpp"
#include "platform/services/preferences.hpp"

namespace platform {
namespace {

void cmd_online(ScenarioRunner& r, const Words& w) {
  if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) ScenarioRunner::malformed("expected: online on|off");
  r.module<Network>("network service").set_override(w[1] == "on");
}

void cmd_platform(ScenarioRunner& r, const Words& w) {
  // A wrong word count and an unknown name both end up empty, so one message covers the two.
  auto p = w.size() == 2 ? parse_platform(w[1]) : std::nullopt;
  if (!p) ScenarioRunner::malformed("expected: platform android|desktop");
  r.module<PlatformInfo>("platform service").set_platform(*p);
}

void cmd_pref(ScenarioRunner& r, const Words& w) {
  // Fetched before the words are looked at, so a run without preferences reports that first, even
  // for a badly written line.
  Preferences& p = r.module<Preferences>("preferences service");
  // For "pref set coins int 5" the key is word 2, the type word 3 and the value word 4, which
  // makes five words with the command itself.
  if (w.size() == 5 && w[1] == "set") {
    auto type = parse_type_name(w[3]);
    if (!type) ScenarioRunner::malformed("a preference type is int, float or string, not \"" + w[3] + "\"");
    // Type and value are both parsed before the store is touched, so a malformed line changes no
    // preference.
    auto value = parse_value(*type, w[4]);
    if (!value) ScenarioRunner::malformed(std::string(value_rule(*type)) + ", not \"" + w[4] + "\"");
    p.set(w[2], *value);
  } else if (w.size() == 3 && w[1] == "delete") {
    p.delete_key(w[2]);
  } else if (w.size() == 2 && w[1] == "save") {
    // A failed save is a failed expectation and ends the run with status 1, while the wrong forms
    // around it end it with status 2.
    if (!p.save()) ScenarioRunner::fail("the preferences saved", "the save failed");
  } else {
    ScenarioRunner::malformed("expected: pref set KEY int|float|string VALUE | pref delete KEY | pref save");
  }
}

}  // namespace

void add_service_commands(CommandTable& t) {
  t["online"] = cmd_online;
  t["platform"] = cmd_platform;
  t["pref"] = cmd_pref;
}

// The caller must pass at least two words, since the subject is read without a size check. A
// subject handled here either returns true or throws; false leaves the line for another handler.
bool expect_service_value(ScenarioRunner& r, const Words& w) {
  if (w[1] == "pref") {
    if (w.size() != 4) ScenarioRunner::malformed("expected: expect pref KEY VALUE");
    auto text = r.module<Preferences>("preferences service").text_of(w[2]);
    if (!text) ScenarioRunner::fail(w[2] + " = " + w[3], w[2] + " absent");
    // The comparison is between texts, not numbers, so "5" and "5.0" differ.
    if (*text != w[3]) ScenarioRunner::fail(w[2] + " = " + w[3], w[2] + " = " + *text);
    return true;
  }
  if (w[1] == "absent") {
    if (w.size() != 3) ScenarioRunner::malformed("expected: expect absent KEY");
    auto text = r.module<Preferences>("preferences service").text_of(w[2]);
    // Any stored value fails the line, even an empty one, and the message shows what was found.
    if (text) ScenarioRunner::fail(w[2] + " absent", w[2] + " = " + *text);
    return true;
  }
  return false;
}

bool print_service_values(ScenarioRunner& r, const Words& w) {
  // As with the expectations, false means that nothing was printed and another handler may try the
  // subject.
  if (w[1] != "prefs") return false;
  for (auto& e : r.module<Preferences>("preferences service").entries())
    r.out() << e.key << " (" << type_name(e.type) << ") = " << e.text << "\n";
  return true;
}

}  // namespace platform
