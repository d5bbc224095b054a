/*
 * Picks the preferences path from SDL's per-user folder, falling back to a bare file name relative
 * to the working directory.
 */
#include "platform/services/data_folder.hpp"

#include <SDL.h>

#include "platform/core/log.hpp"

namespace platform {

std::filesystem::path default_preferences_path() {
  constexpr const char* kFileName = "preferences.json";
  char* folder = SDL_GetPrefPath("minigames", "minigames");
  if (!folder) {
    log_warning("no user data folder (", SDL_GetError(), "); keeping the preferences in the current folder");
    return kFileName;
  }
  std::filesystem::path path = std::filesystem::path(folder) / kFileName;
  // SDL allocated this string for the caller; the path already holds its own copy.
  SDL_free(folder);
  return path;
}

}  // namespace platform
