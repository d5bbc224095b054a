/*
 * Encodes an RGBA image as an 8-bit PNG through libpng, and logs and returns false if opening,
 * encoding or flushing the file fails.
 */
#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/core/log.hpp"
#include "platform/render/pixel_image.hpp"

namespace platform {

bool write_png(const std::string& path, const PixelImage& image) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    log_error("screenshot: cannot write ", path);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A libpng error in the calls below jumps back to this setjmp. The file was opened before it, so
  // returning from here still closes it.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    log_error("screenshot: writing ", path, " failed");
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows are stored top first, the order PNG wants, so none are flipped.
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, image.rgba.data() + static_cast<size_t>(y) * image.width * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may only now meet a full disk, so success waits for this flush.
  if (std::fflush(file.get()) != 0) {
    log_error("screenshot: writing ", path, " failed");
    return false;
  }
  return true;
}

}  // namespace platform
