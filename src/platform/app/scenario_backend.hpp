#pragma once
// Plays the scenario of options.script on the virtual clock: headless, or in a
// window that shows each frame (the window backend sets the runner's hooks).

#include <functional>
#include <ostream>
#include <string_view>

namespace platform {

class Engine;
class ScenarioRunner;
struct AppOptions;

// Loads options.scene, then runs the script (the text of options.script, read and
// checked before the engine was set up). Returns the process exit status: 0 passed,
// 1 a failed expectation, 2 a malformed line or an unknown scene.
int run_scenario(Engine& engine, const AppOptions& options, std::string_view script, std::ostream& out,
                 const std::function<void(ScenarioRunner&)>& set_up = {});

}  // namespace platform
