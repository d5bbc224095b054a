#pragma once
// Where the app keeps its files when the command line does not say.

#include <filesystem>

namespace platform {

// preferences.json in the user's data folder for this app (created when missing);
// the current folder when the system gives none.
std::filesystem::path default_preferences_path();

}  // namespace platform
