/*
 * Finds a label by its whole request, rasterises it on a miss, and stamps it with the frame number
 * by which sweep later judges its age.
 */
#include "platform/render/text_cache.hpp"

namespace platform {
namespace {
constexpr int64_t kKeepFrames = 120;
}  // namespace

const TextCache::Entry& TextCache::get(const TextRequest& request, int64_t frame) {
  auto it = entries_.find(request);
  if (it == entries_.end()) {
    TextBitmap bitmap = raster_.rasterize(request);
    ++rasterized_;
    Entry e;
    // An empty result is cached too, with no texture, so it is not rasterised again on every
    // frame.
    if (!bitmap.image.rgba.empty()) e.texture = GlTexture(bitmap.image);
    e.left = bitmap.left;
    e.bottom = bitmap.bottom;
    e.width = bitmap.image.width;
    e.height = bitmap.image.height;
    it = entries_.emplace(request, std::move(e)).first;
  }
  it->second.last_used = frame;
  return it->second;
}

void TextCache::sweep(int64_t frame) {
  // A label last used in frame 100 survives a sweep in frame 220 and goes in frame 221.
  std::erase_if(entries_, [frame](const auto& kv) { return frame - kv.second.last_used > kKeepFrames; });
}

}  // namespace platform
