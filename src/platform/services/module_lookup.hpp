#pragma once
// The services' shorthands: the engine's module of a type, which the app adds at start.

#include <cstdlib>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace platform {

template <class T>
T& required_module(const char* name) {
  T* module = engine().module<T>();
  if (!module) {
    log_error("the engine has no ", name, " service; the app adds it at start");
    std::abort();
  }
  return *module;
}

}  // namespace platform
