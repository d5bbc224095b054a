/*
 * Picks one of a label's five texts by language code and falls back to English for a code without
 * a row, reading Langini::Lang when no code is given.
 */
#include "shell/localized.hpp"

#include "platform/services/preferences.hpp"
#include "shell/langini.hpp"

namespace shell {

std::optional<std::string_view> localized(const Localized& texts, int code) {
  switch (code) {
    case 0: return texts.en;
    case 1: return texts.ja;
    case 2: return texts.id;
    case 3: return texts.zh;
    case 5: return texts.ko;
    default: return std::nullopt;
  }
}

std::string caption(const Localized& texts, int code) { return std::string(localized(texts, code).value_or(texts.en)); }

std::string caption(const Localized& texts) { return caption(texts, Langini::Lang); }

// Reads the store, not Langini::Lang, which stays 0 until start-up has copied the stored code.
int stored_language() { return platform::prefs().get_int("Lang_ini", 0); }

}  // namespace shell
