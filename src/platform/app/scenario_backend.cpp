#include "platform/app/scenario_backend.hpp"

#include <fstream>
#include <sstream>

#include "platform/app/options.hpp"
#include "platform/app/scenario_runner.hpp"
#include "platform/core/engine.hpp"

namespace platform {

int run_scenario(Engine& engine, const AppOptions& options, std::ostream& out,
                 const std::function<void(ScenarioRunner&)>& set_up) {
  std::ifstream file(*options.script, std::ios::binary);
  if (!file) {
    out << "cannot read the script " << *options.script << "\n";
    return 2;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (!engine.load_scene_now(options.scene)) return 2;
  ScenarioRunner runner(engine, out);
  if (set_up) set_up(runner);
  return runner.run(text.str(), *options.script);
}

}  // namespace platform
