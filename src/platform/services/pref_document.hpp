#pragma once
// The preferences file's text: one JSON object mapping each key to its typed value,
//   {
//     "JumpGolfScore": {"float":"41.52"},
//     "Lang_ini": {"int":1},
//     "name": {"string":"たろう"}
//   }
// Floats are kept as their shortest exact text, so they read back bit for bit.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/pref_value.hpp"

namespace platform {

using PrefMap = std::map<std::string, PrefValue, std::less<>>;

std::string encode_preferences(const PrefMap& values);

struct DecodedPreferences {
  std::optional<PrefMap> values;  // nullopt: not a preferences file (see error)
  std::string error;
};
DecodedPreferences decode_preferences(std::string_view text);

// Whether the text could be one this store wrote, whole or cut short: empty, or a JSON
// object at its start. A user's notes or script is not, and must never be taken over.
bool starts_like_preferences(std::string_view text);

}  // namespace platform
