#pragma once
// Textured, tinted triangles in one stream: canvases, labels and world sprites.
// Consecutive triangles with the same texture go to the GPU in one draw.

#include <vector>

#include "platform/render/gl_program.hpp"
#include "platform/render/gl_texture.hpp"
#include "platform/core/matrix.hpp"
#include "platform/ui/color.hpp"

namespace platform {

struct SpriteVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
  float layer = 0;  // moves the vertex this many layer steps nearer (see begin)
};

class SpriteBatch {
 public:
  SpriteBatch();
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  // Starts a run of drawing under one transform (screen pixels or a camera); each
  // vertex's layer moves it layer_step of clip depth nearer.
  void begin(const Mat4& transform, float layer_step = 0);
  // Three vertices per triangle; texture 0 is plain white.
  void add(const SpriteVertex* vertices, size_t count, GLuint texture = 0);
  void end() { flush(); }

 private:
  void flush();
  GlProgram program_;
  GLint transform_location_, layer_step_location_;
  GLuint vao_ = 0, vbo_ = 0;
  GlTexture white_;
  GLuint texture_ = 0;
  std::vector<SpriteVertex> vertices_;
};

}  // namespace platform
