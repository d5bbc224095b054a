#pragma once
// The GPU side of sprites: tessellated shapes and the raster's texture, made
// once per sprite and dropped when the sprite is gone. Shapes whose outline
// follows the drawn box's proportions (rounded corners) are kept once per
// proportion they are drawn at.

#include <map>
#include <memory>
#include <vector>

#include "platform/render/gl_texture.hpp"
#include "platform/render/shape_mesh.hpp"

namespace platform {

class SpriteCache {
 public:
  struct Tessellation {
    std::vector<ShapeVertex> vertices;  // three per triangle, shape after shape
    std::vector<size_t> shape_ends;     // where each shape's vertices end
  };
  struct Drawing {
    GLuint raster;  // 0 when the sprite has none
    const Tessellation& shapes;
  };
  // box: the sprite's unit box as drawn, width and height in any one unit.
  Drawing get(const SpriteRef& sprite, Vec2 box);
  // Forgets sprites that no one holds any more.
  void sweep();

 private:
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    GlTexture raster;
    bool depends_on_box = false;
    std::map<int, Tessellation> shapes;  // by the box's quantised proportion
  };
  std::map<const Sprite*, Entry> entries_;
};

}  // namespace platform
