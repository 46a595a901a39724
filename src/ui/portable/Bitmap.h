#pragma once
// A picture in memory: 32-bit pixels, blue-green-red-alpha bytes (0xAARRGGBB as a little-endian
// word), rows top to bottom, alpha not premultiplied. What the PNG codec reads and writes and what
// the screen capture produces.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/portable/Color.h"

namespace zn::ui {

struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  bool empty() const { return width <= 0 || height <= 0; }
  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// 0xAARRGGBB from a colour and an alpha value, and back (the alpha is dropped).
constexpr uint32_t PixelOf(Color c, uint8_t alpha = 255) {
  return (static_cast<uint32_t>(alpha) << 24) | (static_cast<uint32_t>(c.red()) << 16) |
         (static_cast<uint32_t>(c.green()) << 8) | c.blue();
}
constexpr Color ColorOfPixel(uint32_t pixel) {
  return Rgb(static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
             static_cast<uint8_t>(pixel));
}

// The bitmap with each colour channel multiplied by its alpha, as alpha blending on screen wants.
Bitmap Premultiplied(const Bitmap& bitmap);
// The part of the bitmap inside the rectangle (clipped to the bitmap).
Bitmap Cropped(const Bitmap& bitmap, int left, int top, int width, int height);

}  // namespace zn::ui
