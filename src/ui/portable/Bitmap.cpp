/*
 * Pixel transforms that each work on a copy and return it, leaving the input bitmap as it was.
 */
#include "ui/portable/Bitmap.h"

#include <algorithm>

namespace zn::ui {

Bitmap Premultiplied(const Bitmap& bitmap) {
  Bitmap result = bitmap;
  for (uint32_t& p : result.pixels) {
    uint32_t a = p >> 24;
    // Rounds to nearest: channel 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    auto channel = [a](uint32_t value) { return (value * a + 127) / 255; };
    p = (a << 24) | (channel((p >> 16) & 0xFF) << 16) | (channel((p >> 8) & 0xFF) << 8) | channel(p & 0xFF);
  }
  return result;
}

Bitmap Cropped(const Bitmap& bitmap, int left, int top, int width, int height) {
  // Clamping both corners makes a rectangle lying off the bitmap give an empty result.
  int x0 = std::clamp(left, 0, bitmap.width), y0 = std::clamp(top, 0, bitmap.height);
  int x1 = std::clamp(left + width, x0, bitmap.width), y1 = std::clamp(top + height, y0, bitmap.height);
  Bitmap part(x1 - x0, y1 - y0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) part.at(x - x0, y - y0) = bitmap.at(x, y);
  return part;
}

}  // namespace zn::ui
