#pragma once
// Sprites in the world, seen by one camera, look painted in the order given.
// Each shape or picture of a sprite is one layer: a later layer sits a step of
// depth nearer than an earlier one at the same place, so opaque layers can be
// drawn nearest first, hiding what lies under them before it is shaded, and the
// see-through ones blend over them back to front.

#include <vector>

#include "platform/core/matrix.hpp"
#include "platform/render/mesh_pass.hpp"

namespace platform {

class SpriteBatch;
class SpriteCache;
class SpriteRenderer;

void draw_world_sprites(SpriteBatch& batch, SpriteCache& cache, const Mat4& view_projection,
                        const std::vector<Placed<SpriteRenderer>>& sprites);

}  // namespace platform
