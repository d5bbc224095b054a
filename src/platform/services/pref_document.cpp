/*
 * Turns the map of preferences into JSON text and back, and tells from the first characters
 * whether a text could be such a file. Each value is wrapped in a one-member object named after
 * its type, and decoding picks the parser from that name. Decoding is all or nothing: the first
 * bad entry rejects the whole document, with a reason that names its key.
 */
#include "platform/services/pref_document.hpp"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/services/json_text.hpp"

namespace platform {
namespace {

using nlohmann::json;

// Ints are 32-bit: a wider number is no value of this store.
std::optional<PrefValue> decode_int(const json& v) {
  constexpr int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so each
  // kind is checked in its own range before narrowing: 2147483648 gives nullopt instead of
  // wrapping to a negative int.
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    if (u <= uint64_t(hi)) return PrefValue(static_cast<int32_t>(u));
  } else if (v.is_number_integer()) {
    auto i = v.get<int64_t>();
    if (i >= lo && i <= hi) return PrefValue(static_cast<int32_t>(i));
  }
  return std::nullopt;
}

// The entry's value, or why it holds none.
std::optional<PrefValue> decode_value(const json& entry, std::string& why) {
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  auto type = parse_type_name(entry.begin().key());
  if (!type) return std::nullopt;
  const json& v = entry.begin().value();
  std::optional<PrefValue> value;
  if (*type == PrefType::int_value) value = decode_int(v);
  else if (v.is_string()) value = parse_value(*type, v.get_ref<const std::string&>());
  else return std::nullopt;
  // Only a refused value of a known type replaces the caller's general reason: {"int":3000000000}
  // reports the int range, while {"bool":true} leaves the text as it came.
  if (!value) why = "holds " + json_text(v) + "; " + std::string(value_rule(*type));
  return value;
}

bool is_json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string encode_preferences(const PrefMap& values) {
  // One key a line, so the file reads (and diffs) well.
  std::string out = "{";
  const char* separator = "\n  ";
  for (const auto& [key, value] : values) {
    json entry = json::object();
    // Only ints become JSON numbers. Floats must go in as text, because decode_value refuses a
    // float entry that is not a string.
    if (auto* i = std::get_if<int32_t>(&value)) entry["int"] = *i;
    else entry[std::string(type_name(type_of(value)))] = value_text(value);
    out += separator + json_text(key) + ": " + json_text(entry);
    separator = ",\n  ";
  }
  return out + (values.empty() ? "}\n" : "\n}\n");
}

DecodedPreferences decode_preferences(std::string_view text) {
  // The false turns exceptions off, so malformed text comes back as a discarded value.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return {std::nullopt, "it is not JSON"};
  if (!doc.is_object()) return {std::nullopt, "it is not a JSON object"};
  PrefMap values;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    std::string why = "holds no int, float or string value";
    auto value = decode_value(it.value(), why);
    if (!value) return {std::nullopt, "the key " + json_text(it.key()) + " " + why};
    values.emplace(it.key(), std::move(*value));
  }
  return {std::move(values), {}};
}

bool starts_like_preferences(std::string_view text) {
  size_t i = 0;
  auto skip_space = [&] {
    while (i < text.size() && is_json_space(text[i])) ++i;
  };
  if (text.empty()) return true;
  skip_space();
  // Blank text is refused although empty text passes: "  " ends the scan here, while "  {" goes on
  // and is accepted.
  if (i == text.size() || text[i] != '{') return false;
  ++i;
  skip_space();
  // Cut short after the brace (a save that never finished) still looks like one.
  return i == text.size() || text[i] == '"' || text[i] == '}';
}

}  // namespace platform
