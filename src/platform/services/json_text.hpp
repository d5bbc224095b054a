#pragma once
// JSON as one line of text. Game text may be broken UTF-8: it is written with
// replacement characters, never thrown on.

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

std::string json_text(const nlohmann::json& value);

}  // namespace platform
