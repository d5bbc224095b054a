#pragma once
// The whole command line checked before the app touches the disk, so a refused run
// leaves every file as it was: the preferences file the user named, the start scene,
// and the script, read once here.

#include <optional>
#include <string>

namespace platform {

struct AppOptions;

struct StartCheck {
  std::optional<std::string> script;  // the text of --script
  std::string error;                  // why the run is refused; empty when it may start
};

// A --prefs file that this app could not have written (see
// Preferences::not_this_stores_file) is refused and left as it is; so is a script
// that cannot be read, that is malformed or names an unknown command, and a start
// scene that no builder makes. The app's own data folder is never a reason to refuse.
StartCheck check_start(const AppOptions& options);

}  // namespace platform
