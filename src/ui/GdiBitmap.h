#pragma once
// Bitmaps in memory and on screen.

#include <windows.h>

#include "ui/portable/Bitmap.h"

namespace zn::ui {

// A 32-bit top-down DIB section holding the picture; premultiplied for alpha blending (AlphaBlend,
// image lists) or as it is. The caller deletes it.
HBITMAP CreateDib(const Bitmap& bitmap, bool premultiply);
// The pixels of an area of a device context (alpha set to opaque).
Bitmap ReadPixels(HDC dc, int left, int top, int width, int height);
// Draws the picture with its transparency into the rectangle (stretched when sizes differ).
void DrawBitmap(HDC dc, const Bitmap& bitmap, const RECT& target);

}  // namespace zn::ui
