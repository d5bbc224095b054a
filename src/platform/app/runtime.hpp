#pragma once
// Sets an engine up as the app runs it: every platform service the games use.

#include <filesystem>

namespace platform {

class Engine;
struct AppOptions;

// --prefs, or the file in the user's data folder.
std::filesystem::path preferences_path(const AppOptions& options);

// Preferences (and analytics beside them), network, platform identity, keyboard,
// pointer events, UI animation, 3D and 2D physics, audio, the simulated ad
// networks, the check for cut texts, and headless the
// camera visibility hooks. Drawing is added by the window backend, which owns
// the graphics context.
void install_platform_modules(Engine& engine, const AppOptions& options);

}  // namespace platform
