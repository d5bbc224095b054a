#include "platform/render/sprite_cache.hpp"

namespace platform {

const SpriteCache::Entry& SpriteCache::get(const SpriteRef& sprite) {
  auto it = entries_.find(sprite.get());
  // The same address may be a new sprite once the old one is gone.
  if (it != entries_.end() && it->second.sprite.lock() == sprite) return it->second;
  Entry e{sprite, tessellate(sprite->shapes), {}};
  if (sprite->raster && sprite->raster->width > 0 && sprite->raster->height > 0)
    e.raster = GlTexture(PixelImage{sprite->raster->width, sprite->raster->height, sprite->raster->rgba});
  return entries_.insert_or_assign(sprite.get(), std::move(e)).first->second;
}

void SpriteCache::sweep() { std::erase_if(entries_, [](const auto& kv) { return kv.second.sprite.expired(); }); }

}  // namespace platform
