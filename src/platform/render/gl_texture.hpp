#pragma once
// An RGBA texture owned by its holder.

#include "platform/render/gl.hpp"
#include "platform/render/pixel_image.hpp"

namespace platform {

class GlTexture {
 public:
  GlTexture() = default;
  // Rows from the top go to the top: v = 0 is the image's top row.
  explicit GlTexture(const PixelImage& image, bool smooth = true);
  GlTexture(GlTexture&& o) noexcept : id_(o.id_) { o.id_ = 0; }
  GlTexture& operator=(GlTexture&& o) noexcept;
  ~GlTexture();
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace platform
