/*
 * Keeps one 32-bit row per layer, where bit b of row a tells whether a and b collide; set writes
 * both mirrored bits, so the order of the two layers never matters.
 */
#pragma once
// Which of the 32 object layers collide with which; every pair collides by default.

#include <array>
#include <cstdint>

namespace platform {

class LayerMatrix {
 public:
  static constexpr int kLayers = 32;

  LayerMatrix() { reset(); }
  void reset() { rows_.fill(~uint32_t{0}); }
  void set(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) return;
    set_bit(a, b, collide);
    set_bit(b, a, collide);
  }
  bool operator==(const LayerMatrix&) const = default;
  // False for a layer outside 0 to 31, which set ignores.
  bool collide(int a, int b) const { return valid(a) && valid(b) && (rows_[a] >> b & 1u); }

 private:
  static bool valid(int layer) { return layer >= 0 && layer < kLayers; }
  void set_bit(int row, int col, bool on) {
    if (on) rows_[row] |= 1u << col;
    else rows_[row] &= ~(1u << col);
  }
  std::array<uint32_t, kLayers> rows_;
};

}  // namespace platform
