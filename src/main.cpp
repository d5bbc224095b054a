// The app: command line, then the window or the headless scenario runner.

#include <iostream>
#include <string>
#include <vector>

#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/app/scenario_backend.hpp"
#include "platform/app/window_backend.hpp"
#include "platform/core/engine.hpp"
#include "platform/services/file_io.hpp"

int main(int argc, char** argv) {
  using namespace platform;
  ParsedOptions parsed = parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "app: " << parsed.error << "\n" << usage_text();
    return 2;
  }
  const AppOptions& options = parsed.options;
  if (options.help) {
    std::cout << usage_text();
    return 0;
  }
  // Only a regular file is ever replaced or kept aside as corrupt: "--prefs ~/Documents"
  // must not move the folder away.
  if (auto problem = not_a_regular_file(preferences_path(options))) {
    std::cerr << "app: " << *problem << "; the preferences need a file (--prefs FILE)\n";
    return 2;
  }
  Engine engine(options.seed);
  install_platform_modules(engine, options);
  return options.headless ? run_scenario(engine, options, std::cout) : run_window(engine, options);
}
