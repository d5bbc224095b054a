// The app: command line, then the window or the headless scenario runner.

#include <iostream>
#include <string>
#include <vector>

#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/app/scenario_backend.hpp"
#include "platform/app/start_checks.hpp"
#include "platform/app/window_backend.hpp"
#include "platform/core/engine.hpp"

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
  // Nothing may touch the disk before the whole command line is known to be good.
  StartCheck start = check_start(options);
  if (!start.error.empty()) {
    std::cerr << "app: " << start.error << "\n";
    return 2;
  }
  Engine engine(options.seed);
  install_platform_modules(engine, options);
  return options.headless ? run_scenario(engine, options, *start.script, std::cout)
                          : run_window(engine, options, start.script);
}
