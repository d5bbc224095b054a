#pragma once
// The command line of the app.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ad_network_settings.hpp"

namespace platform {

struct AppOptions {
  std::string scene = "mainMenu";
  std::optional<std::string> prefs_path;  // default: the user's data folder
  uint64_t seed = 1;
  int window_width = 540;
  int window_height = 960;
  bool fullscreen = false;
  bool offline = false;
  std::optional<std::string> platform;  // "android" or "desktop"
  bool headless = false;
  std::optional<std::string> script;
  std::optional<std::string> screenshot;
  int frames = 0;  // frames to run before the screenshot
  bool help = false;
  // How both simulated ad networks behave.
  AdNetworkSettings ads;
};

struct ParsedOptions {
  AppOptions options;
  std::string error;  // empty when the command line was good
};

ParsedOptions parse_options(const std::vector<std::string>& args);
const char* usage_text();

}  // namespace platform
