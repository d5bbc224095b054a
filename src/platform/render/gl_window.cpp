/*
 * Opens an SDL window with an OpenGL context and owns the two as a pair. open() sets the context
 * attributes, creates the window and then the context, and wraps them only once both exist; a
 * failure is logged and gives an empty optional. Drawing goes to the back buffer, which swap shows
 * and read_pixels copies, so a frame has to be read before it is swapped.
 */
#include "platform/render/gl_window.hpp"

#include <SDL.h>

#include <utility>

#include "platform/core/log.hpp"
#include "platform/render/gl.hpp"

namespace platform {

std::optional<GlWindow> GlWindow::open(const WindowSettings& s) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log_error("window: no video: ", SDL_GetError());
    return std::nullopt;
  }
#if defined(__ANDROID__)
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  // SDL applies these attributes when it creates the window and context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= s.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* w = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width,
                                   s.height, flags);
  if (!w) {
    log_error("window: cannot open a ", s.width, "x", s.height, " window: ", SDL_GetError());
    return std::nullopt;
  }
  SDL_GLContext context = SDL_GL_CreateContext(w);
  if (!context) {
    log_error("window: no OpenGL 3.3 context: ", SDL_GetError());
    // No GlWindow owns the window yet, so it has to be destroyed by hand.
    SDL_DestroyWindow(w);
    return std::nullopt;
  }
  // Adaptive vsync first, then plain vsync; without either the frame cap paces the loop.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  return GlWindow(w, context);
}

GlWindow::GlWindow(GlWindow&& o) noexcept : window_(o.window_), context_(o.context_) {
  // Null handles make the destructor of the moved-from window do nothing.
  o.window_ = nullptr;
  o.context_ = nullptr;
}

GlWindow& GlWindow::operator=(GlWindow&& o) noexcept {
  // The old window and context live on in o until o is destroyed.
  std::swap(window_, o.window_);
  std::swap(context_, o.context_);
  return *this;
}

GlWindow::~GlWindow() {
  // The context goes first, while the window it was made for still exists.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

int GlWindow::drawable_width() const {
  int w = 0, h = 0;
  // Counts pixels, not window units: on a high-DPI display at scale 2, an 800 unit wide window has
  // 1600.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int GlWindow::drawable_height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

bool GlWindow::fullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

void GlWindow::set_fullscreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

void GlWindow::swap() { SDL_GL_SwapWindow(window_); }

PixelImage GlWindow::read_pixels() const {
  PixelImage image{drawable_width(), drawable_height(), {}};
  // The cast comes first so that the whole product is computed in size_t rather than int.
  image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
  std::vector<uint8_t> bottom_up(image.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  size_t row = static_cast<size_t>(image.width) * 4;
  // GL delivers the bottom row first, while the image starts at the top. With height 3, rows 0, 1
  // and 2 are taken from rows 2, 1 and 0.
  for (int y = 0; y < image.height; ++y)
    std::copy_n(bottom_up.data() + (image.height - 1 - y) * row, row, image.rgba.data() + y * row);
  return image;
}

}  // namespace platform
