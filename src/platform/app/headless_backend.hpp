#pragma once

#include <ostream>

namespace platform {

class Engine;
struct AppOptions;

// Loads options.scene and runs the scenario of options.script on the virtual
// clock, with no window.
// Returns the process exit status.
int run_headless(Engine& engine, const AppOptions& options, std::ostream& out);

}  // namespace platform
