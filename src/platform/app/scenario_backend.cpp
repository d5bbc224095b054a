/*
 * Loads the start scene first, then lets the caller attach its hooks before any line runs;
 * options.script must hold a value, as it names the script in messages.
 */
#include "platform/app/scenario_backend.hpp"

#include "platform/app/options.hpp"
#include "platform/app/scenario_runner.hpp"
#include "platform/core/engine.hpp"

namespace platform {

int run_scenario(Engine& engine, const AppOptions& options, std::string_view script, std::ostream& out,
                 const std::function<void(ScenarioRunner&)>& set_up) {
  if (!engine.load_scene_now(options.scene)) return 2;
  ScenarioRunner runner(engine, out);
  if (set_up) set_up(runner);
  return runner.run(script, *options.script);
}

}  // namespace platform
