/*
 * Plays a scenario script in a forked child and carries what it found back to the caller.
 * walk_scene reads the script, opens a pipe and forks; the child runs play, which sets the shared
 * state, builds an engine and lets a TextWatch look at the screen after the runner's frames. The
 * finished WalkResult goes through the pipe as length-prefixed records, which the parent rebuilds
 * with receive before it collects the child's exit status. Because play runs only in the child,
 * the engine and the static state it changes leave the calling process as it was.
 */
#include "games/every_scene_walk.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <filesystem>
#include <optional>
#include <sstream>

#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/app/scenario_runner.hpp"
#include "platform/app/script_parser.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/render/font_file.hpp"
#include "platform/render/text_fit_check.hpp"
#include "platform/render/text_raster.hpp"
#include "platform/services/file_io.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/draw_order.hpp"
#include "platform/ui/text.hpp"
#include "shell/anim_on_enable.hpp"
#include "shell/langini.hpp"
#include "shell/main_menu.hpp"
#include "shell/variable.hpp"

namespace games::testing {
namespace {

using namespace platform;

std::filesystem::path script_path(const std::string& walk) {
  return std::filesystem::path(TEST_SOURCE_DIR) / "scenarios" / walk;
}

// A file that can't be read and a file with nothing in it both come back as an empty string, which
// walk_scene reports as "no script".
std::string read_script(const std::string& walk) {
  FileContent content = read_file(script_path(walk));
  return content.bytes ? *content.bytes : std::string();
}

// Lines that hold only in the language the script was written for.
bool language_bound(const std::vector<std::string>& w) {
  // The second word is the element's name, so it is left unchecked: "expect Title text ..." is
  // dropped whatever the label is called.
  if (w.size() >= 3 && w[0] == "expect" && w[2] == "text") return true;
  if (w.size() >= 3 && w[0] == "expect" && w[1] == "pref" && w[2] == "Lang_ini") return true;
  if (w.size() >= 3 && w[0] == "expect" && w[1] == "state" && w[2] == "Langini.Lang") return true;
  return w.size() >= 3 && w[0] == "pref" && w[1] == "set" && w[2] == "Lang_ini";
}

// The script with those lines blank, so messages keep the script's line numbers.
std::string in_any_language(const std::string& script) {
  std::istringstream in(script);
  std::string out, line;
  while (std::getline(in, line)) {
    ParsedScript parsed = parse_script(line);
    // A line that fails to parse is kept, so the runner still meets it and can report it under its
    // own number.
    bool drop = parsed.error.empty() && !parsed.lines.empty() && language_bound(parsed.lines.front().words);
    out += (drop ? "" : line) + "\n";
  }
  return out;
}

// The app's shared state as a fresh start finds it, whatever walk ran before.
void fresh_process_state(int language) {
  using shell::variable;
  // These are static variables, and a forked child starts with the parent's copies of them, so
  // they are set by hand before the engine is built.
  variable::VSCOM = variable::TIMESTOP = variable::tutorialOn = false;
  shell::main_menu::ADSSTOPTIME = shell::main_menu::AdBackGroundTime = 0;
  shell::main_menu::AdBackGroundRecorded = false;
  shell::animOnEnable::startBlackbool = true;
  shell::Langini::Lang = language;
}

// The texts on screen, and what each shows, looked at after every frame.
class TextWatch {
 public:
  TextWatch(const std::string& walk, int language, const TextVisitor& visit, WalkResult& result)
      : walk_(walk), language_(language), visit_(visit), result_(result) {}

  void after_frame(Engine& engine) {
    WalkPlace place{walk_, language_, engine.scene().name()};
    result_.scenes.insert(place.scene);
    if (auto* check = engine.module<TextFitCheck>())
      for (const std::string& report : check->take_reports()) result_.cut.push_back(where(place) + report);
    for (Graphic* g : ui_draw_order(engine.scene())) {
      auto* text = dynamic_cast<Text*>(g);
      // The pair of object id and text is recorded by the test itself, so the order matters: nulls
      // and empty texts drop out before anything is stored. A score going 0, 1, 0 is checked
      // twice, since the second 0 is already in the set.
      if (!text || text->text.empty() || !seen_.emplace(text->object().id(), text->text).second) continue;
      // Runs before the visitor test, so a walk without a visitor still gathers cut texts.
      check_at_half_size(place, *text);
      if (!visit_) continue;
      if (std::string problem = visit_(place, *text); !problem.empty()) result_.found.push_back(where(place) + problem);
    }
  }

 private:
  std::string where(const WalkPlace& p) const {
    return p.walk + " in language " + std::to_string(p.language) + ": ";
  }

  // A 540x960 screen halves every box and font size; rounding may cut a text
  // that fits at full size.
  void check_at_half_size(const WalkPlace& place, const Text& text) {
    std::optional<TextRequest> request = request_at_rest(text, 0.5f);
    if (!request) return;
    // Built on the first text checked and then kept, so the font is looked up once per walk's
    // process rather than once per text.
    static TextRasterizer raster(find_cjk_font());
    TextFit fit = raster.measure(*request);
    if (fit.cut())
      result_.cut.push_back(where(place) + text.object().name() + " in " + place.scene + " at 540x960: " +
                            cut_text_report(*request, fit));
  }

  std::string walk_;
  int language_;
  // Both references must outlive the watch; in play the result and the visitor do.
  const TextVisitor& visit_;
  WalkResult& result_;
  std::set<std::pair<uint64_t, std::string>> seen_;
};

}  // namespace

const std::vector<std::string>& every_scene_walks() {
  static const std::vector<std::string> walks = {
      // The main menu: first run, its windows, the "More games" row, the review prompt, the ad windows.
      "shell/first_run.scn", "shell/settings.scn", "shell/scrolling.scn", "shell/mode_switch.scn",
      "shell/review.scn", "ads/stop_ads.scn", "ads/unlock_first_network.scn", "ads/one_player_windows.scn",
      // Each game: its tutorial, a match to the result, and against the computer where it has one.
      "baseball/tutorial_english.scn", "baseball/two_players_to_result.scn", "baseball/versus_computer_record.scn",
      "racing/tutorial_english.scn", "racing/two_players.scn", "racing/course_two_chain.scn",
      "racing/versus_computer_chain.scn", "racing/last_courses.scn", "racing/top_down_race.scn",
      "tennis/court_tutorial_english.scn", "tennis/court_two_players.scn", "tennis/court_versus_computer.scn",
      "tennis/basket_tutorial_english.scn", "tennis/basket_two_players.scn", "tennis/basket_versus_computer.scn",
      "tennis/basket_unlock.scn",
      "speed/tutorial_english.scn", "speed/two_players.scn", "speed/versus_cpu.scn", "speed/pause_and_quit.scn",
      "puzzle/tutorial_english.scn", "puzzle/match_one_puzzle.scn", "puzzle/match_three_hard.scn",
      "reflexes/tutorial_english.scn", "reflexes/race.scn",
      "golf/jump_golf_time_attack.scn", "golf/jump_golf_two_players.scn", "golf/one_shot_golf_four_courses.scn",
      "golf/mini_golf_set.scn",
      "sticks/shooting_duel.scn", "sticks/slingshot_tug.scn", "sticks/paddle_ball.scn",
      "figures/human_figure.scn", "figures/parkour.scn",
  };
  return walks;
}

namespace {

WalkResult play(const std::string& walk, const std::string& script, int language, const TextVisitor& visit) {
  WalkResult result;
  // The process id keeps walks running side by side out of each other's preferences. An ended
  // process's id can come round again, so the folder is cleared before use as well as after.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("every-scene-walk-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  fresh_process_state(language);
  {
    // The inner block destroys the engine before the folder holding its preferences is removed.
    Engine engine(1);
    AppOptions options;
    options.headless = true;
    options.prefs_path = (folder / "prefs.json").string();
    install_platform_modules(engine, options);
    // Chosen in an earlier run: the main menu captions itself in the stored language.
    prefs().set_int("Lang_ini", language);
    TextWatch watch(walk, language, visit, result);
    std::ostringstream report;
    if (!engine.load_scene_now("mainMenu")) {
      result.broken = "no main menu";
    } else {
      ScenarioRunner runner(engine, report);
      runner.after_frame = [&] { watch.after_frame(engine); };
      // The report is kept only when the run fails; after a good run broken stays empty, which is
      // how callers tell success.
      if (runner.run(in_any_language(script), walk) != 0) result.broken = report.str();
    }
  }
  std::filesystem::remove_all(folder);
  return result;
}

// The result crosses from the walk's process as records: a kind, a length, the bytes.
enum class Record : char { cut = 'c', found = 'f', broken = 'b', scene = 's' };

// A cut text "abc" travels as 'c', four bytes holding 3, then "abc": eight bytes in all. The
// length is in the machine's own byte order, which suits two ends that are the same program.
void send(int fd, Record kind, const std::string& text) {
  std::string record(1, static_cast<char>(kind));
  uint32_t size = static_cast<uint32_t>(text.size());
  record.append(reinterpret_cast<const char*>(&size), sizeof size);
  record += text;
  // A pipe may take only part of a record at once, so each pass goes on from the bytes already
  // written.
  for (size_t done = 0; done < record.size();) {
    ssize_t n = ::write(fd, record.data() + done, record.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

void send(int fd, const WalkResult& r) {
  for (const std::string& s : r.cut) send(fd, Record::cut, s);
  for (const std::string& s : r.found) send(fd, Record::found, s);
  if (!r.broken.empty()) send(fd, Record::broken, r.broken);
  for (const std::string& s : r.scenes) send(fd, Record::scene, s);
}

WalkResult receive(int fd) {
  std::string bytes;
  char buffer[4096];
  // The read ends only when no process holds the write end open, so the parent must close its own
  // copy before calling this.
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(n));
  WalkResult r;
  // Goes on while a whole five-byte header is left. If the stream stops inside a text, substr
  // returns what arrived and the position passes the end, which ends the loop.
  for (size_t at = 0; at + 1 + sizeof(uint32_t) <= bytes.size();) {
    auto kind = static_cast<Record>(bytes[at]);
    uint32_t size = 0;
    // Copied rather than read through a pointer, because the length sits at an odd offset that
    // need not be aligned.
    std::memcpy(&size, bytes.data() + at + 1, sizeof size);
    std::string text = bytes.substr(at + 1 + sizeof size, size);
    at += 1 + sizeof size + size;
    switch (kind) {
      case Record::cut: r.cut.push_back(text); break;
      case Record::found: r.found.push_back(text); break;
      case Record::broken: r.broken = text; break;
      case Record::scene: r.scenes.insert(text); break;
    }
  }
  return r;
}

}  // namespace

WalkResult walk_scene(const std::string& walk, int language, const TextVisitor& visit) {
  std::string script = read_script(walk);
  WalkResult failed;
  if (script.empty()) {
    failed.broken = "no script " + script_path(walk).string();
    return failed;
  }
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) {
    failed.broken = "no pipe to a walk's process";
    return failed;
  }
  // Output still buffered at the fork would exist in both processes and be printed twice, as the
  // child flushes its streams too.
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    send(pipe_ends[1], play(walk, script, language, visit));
    ::close(pipe_ends[1]);
    // _exit skips the exit handlers and static destructors inherited from the parent, and with
    // them the usual flush, so it is done here.
    std::fflush(nullptr);
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  failed.broken = "no process for the walk";
  // Reading comes before waiting: a pipe holds a limited amount, so a child with a long result
  // would block in write while the parent blocked in waitpid.
  WalkResult result = child > 0 ? receive(pipe_ends[0]) : failed;
  ::close(pipe_ends[0]);
  int status = 0;
  // The child sends nothing until play has returned, so a crash during the walk would otherwise
  // look like a clean, empty result. The message is appended to keep any runner's report already
  // received. The status is the raw waitpid value, so on Linux an exit code of 1 shows as 256.
  if (child > 0 && (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0))
    result.broken += walk + " in language " + std::to_string(language) + " ended abnormally (status " +
                     std::to_string(status) + ")";
  return result;
}

// Only reads the script and plays nothing; a scene named several times appears once.
std::set<std::string> scenes_named_by(const std::string& walk) {
  std::set<std::string> names;
  for (const ScriptLine& line : parse_script(read_script(walk)).lines) {
    const std::vector<std::string>& w = line.words;
    if (w.size() == 2 && w[0] == "scene") names.insert(w[1]);
    if (w.size() == 3 && w[0] == "expect" && w[1] == "scene") names.insert(w[2]);
  }
  return names;
}

}  // namespace games::testing
