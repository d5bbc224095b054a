#include "games/tennis/angle_key.hpp"

#include <cstdio>

namespace games::tennis {

std::string angle_key(float degrees) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(degrees));
  return text;
}

}  // namespace games::tennis
