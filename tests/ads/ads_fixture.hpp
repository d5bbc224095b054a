#pragma once
// An engine set up as the app runs it (headless, preferences in a fresh
// folder), with a stand-in of the main menu that uses the ad layer the way the
// shell's menu does: the scene "ads_test_menu" and an empty game scene
// "ads_test_game". Scripts run in-process through the scenario runner.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/core/engine.hpp"

namespace ads_test {

inline constexpr const char* kMenu = "ads_test_menu";
inline constexpr const char* kGame = "ads_test_game";

class AdsTest : public ::testing::Test {
 protected:
  AdsTest();
  ~AdsTest() override;

  // Runs the script from the current state; true when every line passed.
  ::testing::AssertionResult play(const std::string& script);
  // Enters the stand-in menu and waits out the splash's wait for readiness.
  void enter_menu();

  std::filesystem::path folder;
  platform::Engine engine;
};

}  // namespace ads_test
