/*
 * Answers lookups from two fixed tables, one indexed by button digit and the other by language
 * code.
 */
#include "shell/language_table.hpp"

namespace shell {

namespace {

constexpr float kUpper = 0;
constexpr float kLower = -173;

// The position is the button number: "5" is the Korean row.
constexpr LanguageButton kButtons[] = {
    {"English", 0, kUpper, true},
    {"日本語", 1, kUpper, true},
    {"bahasa Indonesia", 2, kUpper, false},
    {"中文", 3, kUpper, true},
    {"Türkçe henüz uygulanmadı Gelecekte uygulanacak", 0, kLower, false},
    {"한국어", 5, kLower, true},
    {"", 0, kLower, false},
};

constexpr platform::Vec2 kMarker[] = {{-185, 0}, {-65, 0}, {65, 0}, {185, 0}, {-185, -173}, {-65, -173}, {65, -173}};

}  // namespace

std::optional<LanguageButton> language_button(std::string_view name) {
  // Requiring one character in range keeps the index within 0 to 6; "10" and an empty name are
  // refused.
  if (name.size() != 1 || name[0] < '0' || name[0] > '6') return std::nullopt;
  return kButtons[name[0] - '0'];
}

std::optional<platform::Vec2> marker_position(int code) {
  if (code < 0 || code > 6) return std::nullopt;
  return kMarker[code];
}

}  // namespace shell
