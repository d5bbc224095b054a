/*
 * Converts between a typed value and its text, and between a type and its name. The variant's
 * index decides the type, and the type picks the parser and the wording of the rule, so the
 * variant, PrefType and the switches here must change together. Text that does not parse comes
 * back as nullopt.
 */
#include "platform/services/pref_value.hpp"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/services/json_text.hpp"

namespace platform {
namespace {

template <class T>
std::optional<T> parse_number(std::string_view text) {
  T out{};
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character it cannot use, so p must reach the end: "12px" stops
  // at the p and is refused. A leading space or plus sign is refused too.
  if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
  return out;
}

}  // namespace

// The indexes follow the order of the alternatives in PrefValue; reordering them there would
// mislabel values here.
PrefType type_of(const PrefValue& value) {
  switch (value.index()) {
    case 0: return PrefType::int_value;
    case 1: return PrefType::float_value;
    default: return PrefType::string_value;
  }
}

std::string_view type_name(PrefType type) {
  switch (type) {
    case PrefType::int_value: return "int";
    case PrefType::float_value: return "float";
    case PrefType::string_value: return "string";
  }
  return "?";
}

std::optional<PrefType> parse_type_name(std::string_view name) {
  for (PrefType t : {PrefType::int_value, PrefType::float_value, PrefType::string_value})
    if (type_name(t) == name) return t;
  return std::nullopt;
}

std::string value_text(const PrefValue& value) {
  if (auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&value)) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, *f);
    // to_chars writes no terminating null, so the string is built from the range up to p.
    return ec == std::errc() ? std::string(buf, p) : std::string("nan");
  }
  return std::get<std::string>(value);
}

std::optional<PrefValue> parse_value(PrefType type, std::string_view text) {
  switch (type) {
    case PrefType::int_value:
      if (auto i = parse_number<int32_t>(text)) return PrefValue(*i);
      return std::nullopt;
    case PrefType::float_value:
      // from_chars accepts "nan" and "inf" as floats, so finiteness needs its own check.
      if (auto f = parse_number<float>(text); f && std::isfinite(*f)) return PrefValue(*f);
      return std::nullopt;
    case PrefType::string_value:
      return PrefValue(std::string(text));
  }
  return std::nullopt;
}

std::string_view value_rule(PrefType type) {
  switch (type) {
    case PrefType::int_value: return "the value must be a whole number from -2147483648 to 2147483647";
    case PrefType::float_value: return "the value must be a finite float";
    case PrefType::string_value: return "the value must be a string";
  }
  return {};
}

std::string valid_utf8(std::string_view text) {
  // The JSON writer already knows how to mend UTF-8; reading its output back gives the mended text.
  std::string quoted = json_text(std::string(text));
  // Quoting and escapes are undone by the parse, so valid text comes back unchanged.
  return nlohmann::json::parse(quoted).get<std::string>();
}

}  // namespace platform
