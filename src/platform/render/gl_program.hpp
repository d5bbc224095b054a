#pragma once
// A linked shader program. Sources are written once, in the common subset of
// GLSL 3.30 and GLSL ES 3.00; the version line is prepended here.

#include <string>

#include "platform/render/gl.hpp"

namespace platform {

class GlProgram {
 public:
  // Compile or link errors end the program with the driver's message: a shader
  // that does not build is a bug, not a state to run in.
  GlProgram(const char* vertex_body, const char* fragment_body);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace platform
