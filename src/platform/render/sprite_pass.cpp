/*
 * Turns sprites into world-space triangles, one numbered layer per raster or visible shape, then
 * sends the layers through the batch in two passes. Opaque layers go first, in reverse order,
 * unblended and writing depth; the others follow in the given order, blended and without writing
 * depth. The depth test is left as the caller set it, and the layer steps only count while it is
 * on.
 */
#include "platform/render/sprite_pass.hpp"

#include "platform/render/gl.hpp"
#include "platform/render/sprite_batch.hpp"
#include "platform/render/sprite_cache.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace platform {
namespace {

struct Layer {
  size_t first, count;  // in the vertex list
  GLuint texture;
  bool opaque;
};

}  // namespace

void draw_world_sprites(SpriteBatch& batch, SpriteCache& cache, const Mat4& view_projection,
                        const std::vector<Placed<SpriteRenderer>>& sprites) {
  std::vector<SpriteVertex> vertices;
  std::vector<Layer> layers;
  auto add_layer = [&](size_t first, GLuint texture, bool opaque) {
    if (vertices.size() == first) return;
    // The number is read before the push, so the first layer is 0, and a layer without vertices
    // uses up no number.
    for (size_t i = first; i < vertices.size(); ++i) vertices[i].layer = static_cast<float>(layers.size());
    layers.push_back({first, vertices.size() - first, texture, opaque});
  };
  for (auto [s, model_of] : sprites) {
    if (!s->sprite) continue;
    const Mat4& model = *model_of;
    auto at = [&](Vec2 unit) { return model.transform_point({unit.x - 0.5f, unit.y - 0.5f, 0}); };
    // d.shapes refers into the cache, so it is used up before the next get, which may clear that
    // sprite's tessellations.
    SpriteCache::Drawing d = cache.get(s->sprite, {model.transform_vector({1, 0, 0}).length(),
                                                   model.transform_vector({0, 1, 0}).length()});
    if (d.raster) {
      size_t first = vertices.size();
      SpriteVertex a{at({0, 0}), {0, 1}, s->color}, b{at({1, 0}), {1, 1}, s->color}, c{at({1, 1}), {1, 0}, s->color},
          e{at({0, 1}), {0, 0}, s->color};
      vertices.insert(vertices.end(), {a, b, c, a, c, e});
      add_layer(first, d.raster, false);
    }
    size_t begin = 0;
    for (size_t end : d.shapes.shape_ends) {
      size_t first = vertices.size();
      Color color = end > begin ? s->color * d.shapes.vertices[begin].color : Color{};
      // A shape is in one colour: an invisible one is left out.
      if (color.a > 0)
        for (size_t i = begin; i < end; ++i)
          vertices.push_back({at(d.shapes.vertices[i].position), {0, 0}, s->color * d.shapes.vertices[i].color});
      add_layer(first, 0, color.a >= 1);
      begin = end;
    }
  }
  if (layers.empty()) return;
  // A step is a few units of a 24-bit depth buffer, taken in the vertex shader: a
  // polygon offset per layer would cost a draw each, and software GL a pipeline each.
  constexpr float kLayerStep = 1.0f / (1 << 21);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  batch.begin(view_projection, kLayerStep);
  for (size_t i = layers.size(); i-- > 0;)
    if (layers[i].opaque) batch.add(&vertices[layers[i].first], layers[i].count, layers[i].texture);
  // Vertices can wait in the batch until this call, so it must come before the blend and depth
  // state change.
  batch.end();
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  batch.begin(view_projection, kLayerStep);
  for (const Layer& layer : layers)
    if (!layer.opaque) batch.add(&vertices[layer.first], layer.count, layer.texture);
  batch.end();
}

}  // namespace platform
