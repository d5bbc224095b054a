/*
 * Builds a shader program from a vertex and a fragment body, and aborts as soon as a compile or
 * link fails, so a constructed GlProgram holds a linked program. Construction, use and destruction
 * need a current GL context.
 */
#include "platform/render/gl_program.hpp"

#include <cstdlib>

#include "platform/core/log.hpp"

namespace platform {
namespace {

#if defined(__ANDROID__)
constexpr const char* kHeader = "#version 300 es\nprecision highp float;\n";
#else
constexpr const char* kHeader = "#version 330 core\n";
#endif

GLuint compile(GLenum kind, const char* body) {
  GLuint shader = glCreateShader(kind);
  // The header is a separate first string because the version directive must precede the rest of
  // the shader.
  const char* parts[] = {kHeader, body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char text[2048] = {};
    glGetShaderInfoLog(shader, sizeof text, nullptr, text);
    log_error("shader does not compile: ", text);
    std::abort();
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertex_body, const char* fragment_body) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertex_body), fs = compile(GL_FRAGMENT_SHADER, fragment_body);
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // The shaders are still attached, so GL only marks them here and frees them along with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char text[2048] = {};
    glGetProgramInfoLog(id_, sizeof text, nullptr, text);
    log_error("shader program does not link: ", text);
    std::abort();
  }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

}  // namespace platform
