#include "platform/app/start_checks.hpp"

#include "platform/app/options.hpp"
#include "platform/app/scenario_runner.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/services/file_io.hpp"
#include "platform/services/preferences.hpp"

namespace platform {

StartCheck check_start(const AppOptions& options) {
  StartCheck out;
  auto refuse = [&](std::string why) {
    out.error = std::move(why);
    out.script.reset();
    return out;
  };
  // First, so that swapped options ("--script prefs.json --prefs play.scn") are named
  // as such. Only a file the store could have written is ever replaced or kept aside:
  // "--prefs ~/Documents" must not move the folder away, nor "--prefs notes.txt" the notes.
  if (options.prefs_path)
    if (auto foreign = Preferences::not_this_stores_file(*options.prefs_path))
      return refuse(*foreign + "; it is left as it is (--prefs takes a preferences file of this app, or the name of a new one)");
  if (!SceneRegistry::instance().find(options.scene))
    return refuse("no scene is registered under the name \"" + options.scene + "\" (--scene)");
  if (options.script) {
    FileContent content = read_file(*options.script);
    if (!content.bytes) return refuse("cannot read the script: " + content.error);
    std::string malformed = ScenarioRunner::check(*content.bytes, *options.script);
    if (!malformed.empty()) return refuse(malformed);
    out.script = std::move(*content.bytes);
  }
  // Nothing in the app's own data folder stops a start: the store keeps aside what
  // does not decode, and leaves what is no file alone.
  return out;
}

}  // namespace platform
