#pragma once
// An SDL window with an OpenGL 3.3 core context (ES 3 on Android), vsync where
// the driver gives it. The drawable size is in pixels (high-DPI aware).

#include <optional>
#include <string>

#include "platform/render/pixel_image.hpp"

struct SDL_Window;

namespace platform {

struct WindowSettings {
  std::string title = "Mini games";
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  bool hidden = false;
};

class GlWindow {
 public:
  // Empty, with the reason logged, when no window or context can be made.
  static std::optional<GlWindow> open(const WindowSettings& settings);
  GlWindow(GlWindow&& o) noexcept;
  GlWindow& operator=(GlWindow&& o) noexcept;
  ~GlWindow();

  int drawable_width() const;
  int drawable_height() const;
  bool fullscreen() const;
  void set_fullscreen(bool on);
  void swap();
  // The frame drawn so far (the back buffer), rows from the top.
  PixelImage read_pixels() const;

 private:
  GlWindow(SDL_Window* w, void* context) : window_(w), context_(context) {}
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace platform
