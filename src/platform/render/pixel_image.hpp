#pragma once
// RGBA pixels, 4 bytes each, rows from the top.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  // x from the left, y from the bottom (screen points).
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4]; }
};

// False, with the reason logged, when the file cannot be written.
bool write_png(const std::string& path, const PixelImage& image);

}  // namespace platform
