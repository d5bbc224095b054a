/*
 * Checks parse_options by itself, with no engine and no app process: lists of arguments go in, and
 * the filled options or an error text come out. An empty error string is the mark of success, so
 * the first test looks at it before reading the options, and the second looks in it for the words
 * that explain each refusal.
 */
#include "platform/app/options.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Options, DefaultsAndEveryOption) {
  ParsedOptions none = parse_options({});
  EXPECT_TRUE(none.error.empty());
  EXPECT_EQ(none.options.scene, "mainMenu");
  EXPECT_EQ(none.options.window_width, 540);
  EXPECT_EQ(none.options.window_height, 960);

  ParsedOptions all = parse_options({"--scene", "speed", "--prefs", "/tmp/p.json", "--seed", "42", "--window",
                                     "800x600", "--fullscreen", "--offline", "--platform", "android", "--headless",
                                     "--script", "a.scn"});
  // The fields read through * below may hold nothing when parsing fails, so an error has to end
  // the test here instead of only being noted.
  ASSERT_TRUE(all.error.empty()) << all.error;
  EXPECT_EQ(all.options.scene, "speed");
  EXPECT_EQ(*all.options.prefs_path, "/tmp/p.json");
  EXPECT_EQ(all.options.seed, 42u);
  EXPECT_EQ(all.options.window_width, 800);
  EXPECT_EQ(all.options.window_height, 600);
  EXPECT_TRUE(all.options.fullscreen && all.options.offline && all.options.headless);
  EXPECT_EQ(*all.options.platform, "android");
  EXPECT_EQ(*all.options.script, "a.scn");

  ParsedOptions ads = parse_options({"--ad-load-seconds", "2.5", "--ad-fill", "unready", "--ad-outcome", "skip",
                                     "--ad-video-seconds", "30", "--ad-game-id", "abc"});
  ASSERT_TRUE(ads.error.empty()) << ads.error;
  // 2.5 has an exact binary form, so comparing for equality is sound; a value such as 0.1 could
  // depend on the type it was parsed into.
  EXPECT_EQ(ads.options.ads.load_seconds, 2.5);
  EXPECT_EQ(ads.options.ads.fill, AdFill::unready);
  EXPECT_EQ(ads.options.ads.outcome, AdOutcome::skipped);
  EXPECT_EQ(ads.options.ads.video_seconds, 30);
  EXPECT_EQ(ads.options.ads.game_id, "abc");

  // --frames is accepted beside --screenshot with no script; the table below holds the pairings
  // that are refused, such as --screenshot with --script.
  ParsedOptions shot = parse_options({"--screenshot", "x.png", "--frames", "5"});
  ASSERT_TRUE(shot.error.empty());
  EXPECT_EQ(shot.options.frames, 5);
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  // Each message is a fragment that must occur somewhere in the error. A following word such as
  // "--headless" or "-h" counts as a missing value, not as the value, while "-1" after --seed gets
  // as far as the number check. "10x10" has the right form and is still refused, so the size
  // itself is checked too.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--scene"}, "--scene needs a value"},
      {{"--scene", "--headless", "--script", "a.scn"}, "--scene needs a value"},
      {{"--prefs", "-h"}, "--prefs needs a value"},
      {{"--prefs", ""}, "--prefs needs the path of a file"},
      // Each names a folder: taken as a file, the saves would make the folder and fail.
      {{"--prefs", "D/"}, "--prefs needs the path of a file, not of a folder: \"D/\""},
      {{"--prefs", "/tmp/."}, "not of a folder"},
      {{"--prefs", "a/.."}, "not of a folder"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--window", "wide"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "10x10"}, "--window needs WIDTHxHEIGHT"},
      {{"--platform", "ios"}, "--platform is android or desktop"},
      {{"--headless"}, "--headless needs --script FILE"},
      {{"--script", "a.scn", "--screenshot", "b.png"}, "--screenshot does not go with --script"},
      {{"--frames", "0"}, "--frames needs a count"},
      {{"--headless", "--script", "a", "--screenshot", "b.png"}, "does not go with --headless"},
      {{"--ad-load-seconds", "-1"}, "--ad-load-seconds needs seconds"},
      {{"--ad-fill", "maybe"}, "--ad-fill is ready, unready or fail"},
      {{"--ad-outcome", "done"}, "--ad-outcome is finish, skip or fail"},
      {{"--ad-video-seconds", "0"}, "--ad-video-seconds needs 1 to 600"},
  };
  for (auto& [args, message] : cases) {
    ParsedOptions p = parse_options(args);
    // args[0] labels the failure, so every row needs at least one argument. A row with an empty
    // message would pass whatever the error was.
    EXPECT_NE(p.error.find(message), std::string::npos) << args[0] << ": " << p.error;
  }
}

}  // namespace
}  // namespace platform
