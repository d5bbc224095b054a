/*
 * Gathers triangles on the CPU and draws them together: add appends vertices while the texture
 * stays the same, and a texture change, begin or end flushes what is waiting. Callers go begin,
 * add, end, and the uniforms set by begin hold until the next begin. Blending and depth state
 * belong to the caller and take effect at the flush, not at the add.
 */
#include "platform/render/sprite_batch.hpp"

#include <cstddef>

namespace platform {
namespace {

// Scaling the layer shift by w cancels the perspective divide, so a layer moves by the same depth
// at any distance: with w = 10, layer 3 lowers z by 30 steps, which the divide turns back into 3.
constexpr const char* kVertex = R"(
uniform mat4 u_transform;
uniform float u_layer_step;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_layer;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_transform * vec4(a_position, 1.0);
  // Later layers a step nearer, wherever they are in the view.
  gl_Position.z -= a_layer * u_layer_step * gl_Position.w;
}
)";

constexpr const char* kFragment = R"(
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color * texture(u_texture, v_uv); }
)";

PixelImage white_pixel() { return {1, 1, {255, 255, 255, 255}}; }

}  // namespace

SpriteBatch::SpriteBatch()
    : program_(kVertex, kFragment),
      transform_location_(program_.uniform("u_transform")),
      layer_step_location_(program_.uniform("u_layer_step")),
      white_(white_pixel()) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  // glVertexAttribPointer records the currently bound buffer in the bound vertex array, so both
  // are bound before the attributes are described.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, layer)));
  glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void SpriteBatch::begin(const Mat4& transform, float layer_step) {
  // Vertices still waiting belong to the previous transform and must go out before the uniforms
  // change.
  flush();
  program_.use();
  glUniformMatrix4fv(transform_location_, 1, GL_FALSE, transform.data());
  glUniform1f(layer_step_location_, layer_step);
  glUniform1i(program_.uniform("u_texture"), 0);
}

void SpriteBatch::add(const SpriteVertex* vertices, size_t count, GLuint texture) {
  if (texture == 0) texture = white_.id();
  // The flush binds texture_ for the vertices already waiting, so it has to run before texture_ is
  // overwritten.
  if (texture != texture_) flush();
  texture_ = texture;
  vertices_.insert(vertices_.end(), vertices, vertices + count);
}

void SpriteBatch::flush() {
  if (vertices_.empty()) return;
  program_.use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(SpriteVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  vertices_.clear();
}

}  // namespace platform
