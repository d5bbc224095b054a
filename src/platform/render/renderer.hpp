#pragma once
// Draws a frame in the engine's render phase: every enabled camera by depth
// (meshes, sprites, lines), then the screen-space canvases on top. Needs a
// current OpenGL context (a GlWindow); runs without a window install the
// VisibilityModule instead.

#include <memory>

#include "platform/core/engine_module.hpp"
#include "platform/render/visibility.hpp"

namespace platform {

class MeshPass;
class SpriteBatch;
class SpriteCache;
class TextCache;

class Renderer : public EngineModule {
 public:
  Renderer();
  ~Renderer() override;

  void render_phase() override;
  void component_destroying(Component& c) override { visibility_.forget(c); }

  // Labels rasterised so far (a label that does not change is rasterised once).
  int64_t labels_rasterized() const;

 private:
  void draw_cameras();

  VisibilityTracker visibility_;
  std::unique_ptr<MeshPass> meshes_;
  std::unique_ptr<SpriteBatch> batch_;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextCache> texts_;
};

}  // namespace platform
