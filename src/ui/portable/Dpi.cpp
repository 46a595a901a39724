/*
 * Converts between design pixels at 96 dpi and screen pixels with rounded integer maths, and picks
 * picture variants and button picture sizes for the screen resolution.
 */
#include "ui/portable/Dpi.h"

#include <cstdint>

namespace zn::ui {

namespace {

int MulDivRounded(int value, int numerator, int denominator) {
  int64_t product = static_cast<int64_t>(value) * numerator;
  int64_t half = denominator / 2;
  // Rounds half away from zero, in 64 bits: 5 at 144 dpi gives 720, and (720 + 48) / 96 = 8, while
  // -5 gives -8.
  int64_t rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
  return static_cast<int>(rounded);
}

}  // namespace

int ScaleToDpi(int value, int dpi) {
  return MulDivRounded(value, dpi, kDesignDpi);
}

int ScaleFromDpi(int value, int dpi) {
  // A dpi of zero or below returns the value unscaled instead of dividing by zero.
  return dpi > 0 ? MulDivRounded(value, kDesignDpi, dpi) : value;
}

Rect ScaleToDpi(const Rect& rect, int dpi) {
  // Scale the edges, not the extents, so that neighbouring controls stay flush.
  int left = ScaleToDpi(rect.left, dpi), top = ScaleToDpi(rect.top, dpi);
  return Rect{left, top, ScaleToDpi(rect.right(), dpi) - left, ScaleToDpi(rect.bottom(), dpi) - top};
}

Size ScaleToDpi(const Size& size, int dpi) {
  return Size{ScaleToDpi(size.width, dpi), ScaleToDpi(size.height, dpi)};
}

std::u16string PictureResourceName(std::u16string_view base, int dpi) {
  std::u16string name(base);
  if (dpi >= 192) return name + u"_200";
  if (dpi < 144) return name + u"_100";
  return name + u"_150";
}

int ButtonPictureSize(int dpi) {
  return dpi < 144 ? 16 : 32;
}

}  // namespace zn::ui
