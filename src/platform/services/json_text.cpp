/*
 * Serialises compactly: indent -1 adds no line breaks, and false leaves non-ASCII characters
 * unescaped.
 */
#include "platform/services/json_text.hpp"

#include <nlohmann/json.hpp>

namespace platform {

std::string json_text(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
