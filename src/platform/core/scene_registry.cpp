/*
 * Keeps scene builders by name in a single registry, created on first use so that registrations at
 * namespace scope can run in any order.
 */
#include "platform/core/scene_registry.hpp"

namespace platform {

SceneRegistry& SceneRegistry::instance() {
  static SceneRegistry registry;
  return registry;
}

// A repeated name replaces the earlier builder.
void SceneRegistry::add(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

const SceneBuilder* SceneRegistry::find(const std::string& name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [name, _] : builders_) out.push_back(name);
  return out;
}

}  // namespace platform
