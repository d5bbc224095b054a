#pragma once
// The GPU side of sprites: tessellated shapes and the raster's texture, made
// once per sprite and dropped when the sprite is gone.

#include <map>
#include <memory>
#include <vector>

#include "platform/render/gl_texture.hpp"
#include "platform/render/shape_mesh.hpp"

namespace platform {

class SpriteCache {
 public:
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    std::vector<ShapeVertex> shapes;
    GlTexture raster;  // id 0 when the sprite has none
  };
  const Entry& get(const SpriteRef& sprite);
  // Forgets sprites that no one holds any more.
  void sweep();

 private:
  std::map<const Sprite*, Entry> entries_;
};

}  // namespace platform
