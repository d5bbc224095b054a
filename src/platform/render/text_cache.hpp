#pragma once
// Labels as textures: a label that does not change is laid out and rasterised
// once, then drawn from its texture every frame.

#include <map>

#include "platform/render/gl_texture.hpp"
#include "platform/render/text_raster.hpp"

namespace platform {

class TextCache {
 public:
  struct Entry {
    GlTexture texture;  // id 0 when nothing is drawn
    float left = 0, bottom = 0;
    int width = 0, height = 0;
    int64_t last_used = 0;
  };
  explicit TextCache(std::optional<FontFile> font) : raster_(std::move(font)) {}
  const Entry& get(const TextRequest& request, int64_t frame);
  // Drops labels not drawn for a while (a changing timer leaves many behind).
  void sweep(int64_t frame);
  size_t size() const { return entries_.size(); }
  int64_t rasterized() const { return rasterized_; }

 private:
  TextRasterizer raster_;
  std::map<TextRequest, Entry> entries_;
  int64_t rasterized_ = 0;
};

}  // namespace platform
