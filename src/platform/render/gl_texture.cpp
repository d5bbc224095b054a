/*
 * Uploads an image as a single-level texture and deletes it with its holder.
 */
#include "platform/render/gl_texture.hpp"

#include <utility>

namespace platform {

GlTexture::GlTexture(const PixelImage& image, bool smooth) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba.data());
  GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture& GlTexture::operator=(GlTexture&& o) noexcept {
  // The former texture moves into o and is deleted when o is destroyed, not here.
  std::swap(id_, o.id_);
  return *this;
}

GlTexture::~GlTexture() {
  if (id_) glDeleteTextures(1, &id_);
}

}  // namespace platform
