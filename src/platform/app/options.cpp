/*
 * Turns the command line into an AppOptions, or into one error message, without touching the disk.
 * The loop in parse_options matches each word to an option, takes its value through a shared
 * lambda and checks it on the spot; the small parsers above it accept a word only as a whole.
 * Rules that involve several options wait until the loop has ended. Options may be partly filled
 * when an error is set, so callers must look at the error first.
 */
#include "platform/app/options.hpp"

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// The end pointer must reach the end of the word: "12x" stops at the x and is refused. An empty
// word, a minus sign and a number beyond 64 bits fail in from_chars itself.
bool parse_uint64(const std::string& s, uint64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool parse_size(const std::string& s, int& w, int& h) {
  // The first x splits the word: "540x960" gives 540 and 960, while "1x2x3" fails because the
  // second number stops before its end. The range is tested last, once both numbers are known to
  // be read.
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  auto [p1, e1] = std::from_chars(s.data(), s.data() + x, w);
  auto [p2, e2] = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
  return e1 == std::errc() && e2 == std::errc() && p1 == s.data() + x && p2 == s.data() + s.size() && w >= 64 &&
         h >= 64 && w <= 16384 && h <= 16384;
}

// Negative numbers are values; "--" starts an option.
bool is_option(const std::string& word) { return word.starts_with("--") || word == "-h"; }

// Judges the text alone: "saves/" has an empty last name and is refused, "saves/prefs" passes.
bool names_a_folder(const std::string& path) {
  std::filesystem::path name = std::filesystem::path(path).filename();
  return name.empty() || name == "." || name == "..";
}

}  // namespace

const char* usage_text() {
  return "usage: app [--scene NAME] [--prefs FILE] [--seed N] [--window WxH] [--fullscreen] [--offline]\n"
         "           [--platform android|desktop] [[--headless] --script FILE] [--screenshot FILE --frames N]\n"
         "           [--ad-load-seconds S] [--ad-fill F] [--ad-outcome O] [--ad-video-seconds N]\n"
         "           [--ad-game-id ID] [--help]\n"
         "  --scene NAME        scene to open (default mainMenu)\n"
         "  --prefs FILE        preferences file (default: the user's data folder)\n"
         "  --seed N            seed of the random source (default 1)\n"
         "  --window WxH        window size in pixels (default 540x960)\n"
         "  --fullscreen        start in fullscreen (Alt+Enter or F11 switches)\n"
         "  --offline           play as if the network were unreachable\n"
         "  --platform P        the platform the games see: android or desktop\n"
         "  --headless          no window: a virtual clock runs the scenario of --script\n"
         "  --script FILE       play a scenario script (in the window unless --headless)\n"
         "  --screenshot FILE   write a PNG of the window after --frames N frames, then exit\n"
         "  --ad-load-seconds S        how long an ad takes to load (default 1)\n"
         "  --ad-fill ready|unready|fail   how ad loads are answered (default ready)\n"
         "  --ad-outcome finish|skip|fail  how a shown video ends (default finish)\n"
         "  --ad-video-seconds N       length of a video (default 5)\n"
         "  --ad-game-id ID            the second network's game identifier\n";
}

// Words are read left to right and the first bad one ends the parse. A repeated option overwrites
// its earlier value, so "--seed 1 --seed 2" gives 2. --help does not stop the loop, so a later
// mistake is still reported as an error.
ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions r;
  AppOptions& o = r.options;
  // Returns a copy of the result with the error set, so a check can report and leave in one
  // statement.
  auto fail = [&](std::string message) {
    r.error = std::move(message);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The next word, unless it is missing or another option ("--scene --headless").
    auto value = [&](std::string& out) {
      // A single dash is let through, so "--seed -5" gets past this test and is refused by the
      // number parser with its own message.
      if (i + 1 >= args.size() || is_option(args[i + 1])) {
        r.error = a + " needs a value";
        return false;
      }
      // Advancing i here uses up the value, so the loop does not read it again as an option.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
    } else if (a == "--prefs") {
      if (!value(v)) return r;
      if (v.empty()) return fail("--prefs needs the path of a file");
      // "D/" names no file: taken as one, the saves would make the folder D and fail.
      if (names_a_folder(v)) return fail("--prefs needs the path of a file, not of a folder: \"" + v + "\"");
      o.prefs_path = v;
    } else if (a == "--seed") {
      if (!value(v)) return r;
      if (!parse_uint64(v, o.seed)) return fail("--seed needs a whole number, not \"" + v + "\"");
    } else if (a == "--window") {
      if (!value(v)) return r;
      if (!parse_size(v, o.window_width, o.window_height))
        return fail("--window needs WIDTHxHEIGHT (64 to 16384), not \"" + v + "\"");
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--platform") {
      if (!value(v)) return r;
      if (v != "android" && v != "desktop") return fail("--platform is android or desktop, not \"" + v + "\"");
      o.platform = v;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--script") {
      if (!value(v)) return r;
      o.script = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return r;
      o.screenshot = v;
    } else if (a == "--frames") {
      if (!value(v)) return r;
      uint64_t n = 0;
      // The bounds are checked while n is still 64 bits wide, so the cast to int cannot overflow.
      // Refusing 0 also keeps it free to mean that no --frames was given, which the last check
      // relies on.
      if (!parse_uint64(v, n) || n < 1 || n > 1000000) return fail("--frames needs a count from 1, not \"" + v + "\"");
      o.frames = static_cast<int>(n);
    } else if (a == "--ad-load-seconds") {
      if (!value(v)) return r;
      char* end = nullptr;
      double seconds = std::strtod(v.c_str(), &end);
      // strtod leaves end at the first character it could not use, so "5s" is refused; an empty
      // word would leave it at the terminator and needs its own test. The range is written as a
      // negated "inside" test because NaN fails every comparison and is refused this way.
      if (v.empty() || *end || !(seconds >= 0 && seconds <= 3600))
        return fail("--ad-load-seconds needs seconds from 0 to 3600, not \"" + v + "\"");
      o.ads.load_seconds = seconds;
    } else if (a == "--ad-fill") {
      if (!value(v)) return r;
      if (v == "ready") o.ads.fill = AdFill::ready;
      else if (v == "unready") o.ads.fill = AdFill::unready;
      else if (v == "fail") o.ads.fill = AdFill::fail;
      else return fail("--ad-fill is ready, unready or fail, not \"" + v + "\"");
    } else if (a == "--ad-outcome") {
      if (!value(v)) return r;
      if (v == "finish") o.ads.outcome = AdOutcome::finished;
      else if (v == "skip") o.ads.outcome = AdOutcome::skipped;
      else if (v == "fail") o.ads.outcome = AdOutcome::failed;
      else return fail("--ad-outcome is finish, skip or fail, not \"" + v + "\"");
    } else if (a == "--ad-video-seconds") {
      if (!value(v)) return r;
      uint64_t n = 0;
      if (!parse_uint64(v, n) || n < 1 || n > 600) return fail("--ad-video-seconds needs 1 to 600, not \"" + v + "\"");
      o.ads.video_seconds = static_cast<int>(n);
    } else if (a == "--ad-game-id") {
      if (!value(v)) return r;
      if (v.empty()) return fail("--ad-game-id needs an identifier");
      o.ads.game_id = v;
    } else {
      // Bare words land here too: a scene name is accepted only after --scene.
      r.error = "unknown option \"" + a + "\"";
      return r;
    }
  }
  // These checks come after the loop so that the order of options does not matter. Only the first
  // conflict is reported: --headless, --script and --screenshot together give the message about
  // the window. If there is none, a screenshot without --frames is taken after one frame.
  if (o.headless && !o.script) r.error = "--headless needs --script FILE";
  else if (o.screenshot && o.headless) r.error = "--screenshot draws a window; it does not go with --headless";
  else if (o.script && o.screenshot) r.error = "--screenshot does not go with --script (use the script's screenshot lines)";
  else if (o.screenshot && o.frames == 0) o.frames = 1;
  return r;
}

}  // namespace platform
