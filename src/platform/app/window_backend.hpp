#pragma once
// The desktop front end: a window, the frame loop on the real clock, drawing,
// input and audio pausing; or, with a script, the scenario shown in the window.
// Call with the engine's modules installed; the window adds the Renderer (it
// needs the GL context) and loads the first scene.

#include <optional>
#include <string>

namespace platform {

class Engine;
struct AppOptions;

// Returns the process exit status: 0 after the window closed (or the screenshot
// was written), 1 when no window could be opened or the screenshot not written,
// 2 for an unknown scene; with a script (the text of options.script), the
// scenario's status.
int run_window(Engine& engine, const AppOptions& options, const std::optional<std::string>& script = std::nullopt);

}  // namespace platform
