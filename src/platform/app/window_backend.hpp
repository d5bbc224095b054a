#pragma once
// The desktop front end: a window, the frame loop on the real clock, drawing,
// input and audio pausing. Call with the engine's modules installed and the
// first scene loaded; the window adds the Renderer (it needs the GL context).

namespace platform {

class Engine;
struct AppOptions;

// Returns the process exit status: 0 after the window closed (or the screenshot
// was written), 1 when no window could be opened or the screenshot not written.
int run_window(Engine& engine, const AppOptions& options);

}  // namespace platform
