#pragma once
// One stored value of the preferences: a 32-bit int, a float or a UTF-8 string,
// and its text form (what tools print and what they type).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

enum class PrefType { int_value, float_value, string_value };

using PrefValue = std::variant<int32_t, float, std::string>;

PrefType type_of(const PrefValue& value);
// "int", "float", "string".
std::string_view type_name(PrefType type);
std::optional<PrefType> parse_type_name(std::string_view name);

// Ints in decimal, floats in the shortest text that reads back to the same bits'
// value ("0.1", "-0", "1e-30"), strings as they are.
std::string value_text(const PrefValue& value);
// The inverse of value_text; nullopt when the text is not a whole value of the type.
// Floats are finite: "nan" and "inf" are no value (a NaN record never compares).
std::optional<PrefValue> parse_value(PrefType type, std::string_view text);
// What a value of the type must be, for messages when parse_value refuses a text:
// "the value must be a finite float".
std::string_view value_rule(PrefType type);

// Invalid UTF-8 sequences replaced by U+FFFD, so that what is kept is what the file holds.
std::string valid_utf8(std::string_view text);

}  // namespace platform
