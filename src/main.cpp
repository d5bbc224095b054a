// The app: command line, then the window or the headless scenario runner.

#include <iostream>
#include <string>
#include <vector>

#include "platform/app/headless_backend.hpp"
#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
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
  Engine engine(options.seed);
  install_platform_modules(engine, options);
  if (options.headless) return run_headless(engine, options, std::cout);
  if (!engine.load_scene_now(options.scene)) return 2;
  return run_window(engine, options);
}
