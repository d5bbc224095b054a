/*
 * Maps a language code to one text of a row and reads the stored code.
 */
#include "shell/localized.hpp"

#include "platform/services/preferences.hpp"

namespace shell {

std::optional<std::string_view> localized(const Localized& texts, int code) {
  switch (code) {
    case 0: return texts.en;
    case 1: return texts.ja;
    case 2: return texts.id;
    case 3: return texts.zh;
    case 5: return texts.ko;
    // Empty rather than English, so callers can keep their current text.
    default: return std::nullopt;
  }
}

int stored_language() { return platform::prefs().get_int("Lang_ini", 0); }

}  // namespace shell
