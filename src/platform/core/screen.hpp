#pragma once
// The drawable surface in pixels. Screen points have their origin at the
// bottom-left corner, y up.

namespace platform {

struct Screen {
  int width = 1080;
  int height = 1920;
  float dpi = 160;
};

}  // namespace platform
