#pragma once
// Texts chosen by language code (0 English, 1 Japanese, 2 Indonesian,
// 3 Chinese, 5 Korean). A component picks its row when it is enabled or when
// its sequence reaches the text; there is no change notification.

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Text;
}

namespace shell {

// One label's texts, one per language in use.
struct Localized {
  std::string_view en, ja, id, zh, ko;
};

// A label captioned from a table, for a menu that writes its captions again
// when the language changes.
struct CaptionedLabel {
  platform::Text* label;
  const Localized* texts;
};

// The row for a code; empty for codes without one (4, 6, anything else).
std::optional<std::string_view> localized(const Localized& texts, int code);

// A caption the scene writes in the language in use (`Langini.Lang`, or the
// code given); English for a code without a row.
std::string caption(const Localized& texts);
std::string caption(const Localized& texts, int code);

// Menu captions have two languages only: Japanese for 1, English otherwise.
inline std::string_view ja_or_en(int code, std::string_view ja, std::string_view en) { return code == 1 ? ja : en; }

// The stored language, "Lang_ini" (0 when absent).
int stored_language();

}  // namespace shell
