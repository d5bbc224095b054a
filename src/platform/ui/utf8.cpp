/*
 * Walks UTF-8 text one code point at a time. Counting, cutting and decoding all step by
 * utf8_sequence_length, which returns at least 1, so the loops end on malformed input too and
 * agree on where each code point starts.
 */
#include "platform/ui/utf8.hpp"

namespace platform {
namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

size_t utf8_sequence_length(std::string_view s, size_t i) {
  unsigned char lead = static_cast<unsigned char>(s[i]);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  // A sequence cut off by the end of s counts as one malformed byte, which keeps the loop below
  // inside s.
  if (length == 0 || i + length > s.size()) return 1;
  for (size_t k = 1; k < length; ++k)
    if (!continuation(static_cast<unsigned char>(s[i + k]))) return 1;
  return length;
}

size_t utf8_length(std::string_view s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); i += utf8_sequence_length(s, i)) ++count;
  return count;
}

std::string_view utf8_prefix(std::string_view s, size_t max_code_points) {
  size_t i = 0;
  for (size_t n = 0; n < max_code_points && i < s.size(); ++n) i += utf8_sequence_length(s, i);
  return s.substr(0, i);
}

std::string_view utf8_drop_last(std::string_view s) {
  size_t last = 0;
  for (size_t i = 0; i < s.size(); i += utf8_sequence_length(s, i)) last = i;
  return s.substr(0, last);
}

std::u32string utf8_decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    size_t length = utf8_sequence_length(s, i);
    unsigned char lead = static_cast<unsigned char>(s[i]);
    char32_t cp;
    if (length == 1) {
      cp = lead < 0x80 ? lead : 0xFFFD;
    } else {
      // Keeps the lead byte's payload bits: for length 3 the mask is 0x0F, so E2 82 AC starts as
      // 0x2 and grows to 0x82, then 0x20AC.
      cp = lead & (0x7F >> length);
      for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    out.push_back(cp);
    i += length;
  }
  return out;
}

}  // namespace platform
