#pragma once
// Plays a scenario script against the engine on the virtual clock: one command
// a line (see README.md). A failed expectation prints the line, what was
// expected and what was found, and ends the run with status 1, as does a text
// cut short by its box (reported by TextFitCheck); a malformed line
// ends it with status 2.

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/script_parser.hpp"
#include "platform/core/engine.hpp"

namespace platform {

class Object;

class ScenarioRunner {
 public:
  using Command = std::function<void(ScenarioRunner&, const std::vector<std::string>& words)>;
  // Commands of layers above the platform (the ad layer's "ads ...").
  static void add_command(const std::string& word, Command command);

  ScenarioRunner(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

  // A windowed run shows each frame and can write what it shows to a PNG; a
  // headless run has neither, and "screenshot" lines are skipped.
  std::function<void()> after_frame;
  std::function<bool(const std::string& file)> screenshot;

  // 0 when every line passed, 1 on a failed expectation, 2 on a malformed line.
  int run(std::string_view script, const std::string& source_name);
  // What can be told wrong before a run ("FILE: line 3: ...", an unknown command),
  // empty when nothing: a script refused here never starts the app.
  static std::string check(std::string_view script, const std::string& source_name);

  Engine& engine() { return engine_; }
  std::ostream& out() { return out_; }

  // The longest stretch of virtual time one line may ask for. A line asking for more
  // (a typo like "frames 2147483647") is malformed rather than a run that seems to hang.
  static constexpr double kLongestStep = 24 * 60 * 60;

  // One frame of 1/target-frame-rate seconds on the virtual clock; a failure
  // when the frame showed a cut text that after_frame did not take.
  void frame();
  void frames(int count);
  void seconds(double s);
  // Runs frames until the condition holds; false after `timeout` seconds.
  bool run_until(const std::function<bool()>& condition, double timeout);
  // A count of frames a line runs through; malformed when it is not a whole number, is
  // negative, or lasts longer than kLongestStep at the target frame rate.
  int frame_count(const std::string& word);

  // The object NAME names, or a failure.
  Object& object(const std::string& name, bool include_hidden = false);
  // The engine's module of a type, or a malformed line naming what is missing.
  template <class T>
  T& module(const char* what) {
    T* m = engine_.module<T>();
    if (!m) malformed(std::string("this run has no ") + what);
    return *m;
  }

  // A failed expectation.
  [[noreturn]] static void fail(const std::string& expected, const std::string& found);
  // A malformed line.
  [[noreturn]] static void malformed(const std::string& why);
  static double number(const std::string& word);
  static int whole_number(const std::string& word);

 private:
  struct Failure : std::runtime_error {
    Failure(std::string expected_, std::string found_)
        : std::runtime_error(expected_), expected(std::move(expected_)), found(std::move(found_)) {}
    std::string expected, found;
  };
  struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  void execute(const std::vector<std::string>& words);

  Engine& engine_;
  std::ostream& out_;
};

}  // namespace platform
