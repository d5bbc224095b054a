#pragma once
// UTF-8 helpers for texts counted in Unicode code points. Malformed bytes
// count as one code point each, so nothing is ever lost or read past.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Byte length of the code point starting at s[i] (1 for a malformed byte).
size_t utf8_sequence_length(std::string_view s, size_t i);
size_t utf8_length(std::string_view s);
// The first max_code_points code points of s.
std::string_view utf8_prefix(std::string_view s, size_t max_code_points);
// s without its last code point.
std::string_view utf8_drop_last(std::string_view s);
// The code points of s; malformed bytes become U+FFFD.
std::u32string utf8_decode(std::string_view s);

}  // namespace platform
