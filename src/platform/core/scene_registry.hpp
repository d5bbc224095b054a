#pragma once
// Scene builders by name. A builder is the scene data: it creates the objects,
// sets the components' fields and lays out the UI.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/macros.hpp"

namespace platform {

class Scene;
using SceneBuilder = std::function<void(Scene&)>;

class SceneRegistry {
 public:
  static SceneRegistry& instance();
  void add(const std::string& name, SceneBuilder builder);
  const SceneBuilder* find(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, SceneBuilder> builders_;
};

struct SceneRegistration {
  SceneRegistration(const char* name, SceneBuilder builder) {
    SceneRegistry::instance().add(name, std::move(builder));
  }
};

}  // namespace platform

// At namespace scope in a scene's builder file: REGISTER_SCENE("speed", build_speed);
#define REGISTER_SCENE(name, builder) \
  static const ::platform::SceneRegistration PLATFORM_CONCAT(scene_registration_, __LINE__)(name, builder)
