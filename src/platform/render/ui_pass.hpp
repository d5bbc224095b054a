#pragma once
// Draws the screen-space canvases over the 3D scene: images (plain, vector
// shapes, rasters) and labels, in the UI layer's draw order.

#include <cstdint>

namespace platform {

class Scene;
struct Screen;
class SpriteBatch;
class SpriteCache;
class TextCache;

void draw_canvases(const Scene& scene, const Screen& screen, SpriteBatch& batch, SpriteCache& sprites,
                   TextCache& texts, int64_t frame);

}  // namespace platform
