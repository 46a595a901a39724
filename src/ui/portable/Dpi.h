#pragma once
// Scaling between design pixels (96 dots per inch) and the screen, and the picture variants the
// program carries for 100 %, 150 % and 200 %.

#include <string>
#include <string_view>

#include "ui/portable/Geometry.h"

namespace zn::ui {

inline constexpr int kDesignDpi = 96;

// value * dpi / 96, rounded half away from zero.
int ScaleToDpi(int value, int dpi);
Rect ScaleToDpi(const Rect& rect, int dpi);
Size ScaleToDpi(const Size& size, int dpi);
// The inverse, for sizes the user gives by dragging a window edge.
int ScaleFromDpi(int value, int dpi);

// The resource name of a picture for the screen: base + "_200" from 192 dots per inch on,
// base + "_100" below 144, otherwise base + "_150".
std::u16string PictureResourceName(std::u16string_view base, int dpi);
// The edge length of button pictures: 16 below 144 dots per inch, otherwise 32.
int ButtonPictureSize(int dpi);

}  // namespace zn::ui
