/*
 * Checks and reads the script, loads the starting scene, then hands the text to a runner. A
 * failure in either early step returns 2 before a runner exists, so set_up and the commands start
 * with a loaded scene.
 */
#include "platform/app/scenario_backend.hpp"

#include "platform/app/options.hpp"
#include "platform/app/scenario_runner.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/services/file_io.hpp"

namespace platform {

int run_scenario(Engine& engine, const AppOptions& options, std::ostream& out,
                 const std::function<void(ScenarioRunner&)>& set_up) {
  // A folder opens, but reads as nothing: it is refused like a missing file.
  std::optional<std::string> problem = not_a_regular_file(*options.script);
  FileContent content = problem ? FileContent{} : read_file(*options.script);
  if (!content.bytes) {
    log_error("cannot read the script: ", problem ? *problem : content.error);
    return 2;
  }
  if (!engine.load_scene_now(options.scene)) return 2;
  ScenarioRunner runner(engine, out);
  // Hooks are attached before the first line, so they cover all its frames.
  if (set_up) set_up(runner);
  return runner.run(*content.bytes, *options.script);
}

}  // namespace platform
