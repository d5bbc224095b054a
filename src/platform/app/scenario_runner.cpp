/*
 * Parses a script and runs it line by line, looking each first word up among the built-in commands
 * and then the added ones. Commands call back into the runner to advance time, find objects and
 * read numbers, and they report trouble by throwing. run() turns those exceptions into a message
 * and an exit status. Every wait goes through frame(), so a quit request and a cut text are
 * handled in one place.
 */
#include "platform/app/scenario_runner.hpp"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/app/object_lookup.hpp"
#include "platform/app/scenario_commands.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/render/text_fit_check.hpp"

namespace platform {
namespace {

// Built on first use, so a static initializer in another source file can add commands whatever the
// initialization order.
std::map<std::string, ScenarioRunner::Command>& extra_commands() {
  static std::map<std::string, ScenarioRunner::Command> commands;
  return commands;
}

}  // namespace

// Adding a word again replaces its command. A word that is also built in never reaches this table,
// because execute() tries the built-in commands first.
void ScenarioRunner::add_command(const std::string& word, Command command) {
  extra_commands()[word] = std::move(command);
}

int ScenarioRunner::run(std::string_view script, const std::string& source_name) {
  ParsedScript parsed = parse_script(script);
  if (!parsed.error.empty()) {
    out_ << source_name << ": " << parsed.error << "\n";
    return 2;
  }
  for (const ScriptLine& line : parsed.lines) {
    // Tested before a line, not after it, so a script whose last line quits the app ends without
    // this message.
    if (engine_.quit_requested()) {
      out_ << source_name << ":" << line.number << ": the app has quit; the rest of the script is not run\n";
      return 0;
    }
    try {
      // Just the runner's own two exception types are caught below; anything else a command throws
      // passes on to the caller of run().
      execute(line.words);
    } catch (const Failure& f) {
      out_ << source_name << ":" << line.number << ": " << line.text << "\n"
           << "  expected: " << f.expected << "\n"
           << "  found:    " << f.found << "\n";
      return 1;
    } catch (const Malformed& m) {
      out_ << source_name << ":" << line.number << ": " << line.text << "\n  " << m.what() << "\n";
      return 2;
    }
  }
  return 0;
}

std::string ScenarioRunner::check(std::string_view script, const std::string& source_name) {
  ParsedScript parsed = parse_script(script);
  if (!parsed.error.empty()) return source_name + ": " + parsed.error;
  for (const ScriptLine& line : parsed.lines) {
    // The parser keeps only lines with words, so the first word exists.
    const std::string& word = line.words[0];
    if (!find_builtin_command(word) && !extra_commands().count(word))
      return source_name + ":" + std::to_string(line.number) + ": unknown command \"" + word + "\"";
  }
  return {};
}

void ScenarioRunner::execute(const std::vector<std::string>& words) {
  const std::string& word = words[0];
  if (const auto* command = find_builtin_command(word)) return (*command)(*this, words);
  auto it = extra_commands().find(word);
  if (it == extra_commands().end()) malformed("unknown command \"" + word + "\"");
  it->second(*this, words);
}

namespace {

int frame_rate(Engine& engine) {
  return engine.time().target_frame_rate > 0 ? engine.time().target_frame_rate : 60;
}

// Only the upper bound is tested. At 60 frames a second, 5184000 frames are exactly 86400 seconds
// and pass; one frame more is malformed.
void check_step(double seconds, const std::string& what) {
  if (seconds > ScenarioRunner::kLongestStep)
    ScenarioRunner::malformed(what + " is more than a day of virtual time; split the wait or shorten it");
}

std::string seconds_text(double s) {
  std::ostringstream out;
  out << s << " s";
  return out.str();
}

}  // namespace

void ScenarioRunner::frame() {
  // After a quit request this does nothing, so a loop such as the one in frames() runs out without
  // advancing the clock.
  if (engine_.quit_requested()) return;
  engine_.frame(1.0 / frame_rate(engine_));
  if (after_frame) after_frame();
  // A text its box cuts short fails the line that showed it.
  if (auto* texts = engine_.module<TextFitCheck>()) {
    // All reports of the frame are joined into one failure, since fail() throws and could only
    // name the first.
    std::vector<std::string> cut = texts->take_reports();
    std::string found;
    for (const std::string& report : cut) found += (found.empty() ? "" : "; ") + report;
    if (!found.empty()) fail("every text fits its box", found);
  }
}

void ScenarioRunner::frames(int count) {
  check_step(static_cast<double>(count) / frame_rate(engine_), std::to_string(count) + " frames");
  for (int i = 0; i < count; ++i) frame();
}

int ScenarioRunner::frame_count(const std::string& word) {
  int n = whole_number(word);
  // Refused here because check_step() would let a negative length through.
  if (n < 0) malformed("a frame count is not negative");
  check_step(static_cast<double>(n) / frame_rate(engine_), word + " frames");
  return n;
}

void ScenarioRunner::seconds(double s) {
  check_step(s, seconds_text(s));
  // The small tolerance below absorbs rounding: sixty steps of 1/60 may add up to just under 1,
  // and a wait of one second would otherwise run a 61st frame.
  double start = engine_.time().unscaled_time;
  while (engine_.time().unscaled_time - start + 1e-9 < s && !engine_.quit_requested()) frame();
}

bool ScenarioRunner::run_until(const std::function<bool()>& condition, double timeout) {
  check_step(timeout, "a wait of " + seconds_text(timeout));
  double start = engine_.time().unscaled_time;
  // The condition is tested before the clock, so one that already holds costs no frame, and one
  // that comes true on the last frame still counts. A timeout of 0 tests it once.
  while (!condition()) {
    if (engine_.time().unscaled_time - start + 1e-9 >= timeout || engine_.quit_requested()) return false;
    frame();
  }
  return true;
}

Object& ScenarioRunner::object(const std::string& name, bool include_hidden) {
  Object* o = lookup_object(engine_.scene(), name, include_hidden);
  if (!o) fail(include_hidden ? "an object " + name : "an active object " + name, "none");
  return *o;
}

void ScenarioRunner::fail(const std::string& expected, const std::string& found) { throw Failure(expected, found); }

void ScenarioRunner::malformed(const std::string& why) { throw Malformed(why); }

double ScenarioRunner::number(const std::string& word) {
  double v = 0;
  auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // Parsing stops at the first character that does not fit, so "12px" is caught by the end
  // pointer. The words "inf" and "nan" do parse and are refused as not finite.
  if (ec != std::errc() || p != word.data() + word.size() || !std::isfinite(v))
    malformed("\"" + word + "\" is not a number");
  return v;
}

int ScenarioRunner::whole_number(const std::string& word) {
  int v = 0;
  auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // "1.5" stops at the dot and is refused; a value too large for an int is refused through the
  // error code.
  if (ec != std::errc() || p != word.data() + word.size()) malformed("\"" + word + "\" is not a whole number");
  return v;
}

}  // namespace platform
