/*
 * Formats with %.7g, which drops trailing zeros and turns to exponent form from 1e7 up.
 */
#include "shell/short_float.hpp"

#include <cstdio>

namespace shell {

std::string short_float(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

}  // namespace shell
