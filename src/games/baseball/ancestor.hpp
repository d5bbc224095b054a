#pragma once
// The object that many levels above o; null when the hierarchy is not that deep.

#include "platform/core/object.hpp"

namespace games::baseball {

inline platform::Object* ancestor(const platform::Object& o, int levels) {
  platform::Object* up = const_cast<platform::Object*>(&o);
  for (int i = 0; i < levels && up; ++i) up = up->parent();
  return up;
}

}  // namespace games::baseball
