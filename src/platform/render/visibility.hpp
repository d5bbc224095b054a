#pragma once
// Tells components when a drawable of their object comes into or leaves the
// view of every camera. Needs no GPU, so it runs headless too.

#include <vector>

#include "platform/core/engine_module.hpp"

namespace platform {

class Drawable;
class Scene;
struct Screen;

class VisibilityTracker {
 public:
  // One frustum test per drawable and camera; hooks for every change.
  void update(Scene& scene);
  void forget(Component& c);

 private:
  std::vector<Drawable*> visible_;
};

// For runs without a window; the window's renderer tracks visibility itself.
class VisibilityModule : public EngineModule {
 public:
  void render_phase() override;
  void component_destroying(Component& c) override { tracker_.forget(c); }

 private:
  VisibilityTracker tracker_;
};

}  // namespace platform
