/*
 * Moves Bitmap pixels to and from GDI. CreateDib copies a Bitmap into a 32-bit DIB section,
 * ReadPixels copies an area of a device context out through a temporary DIB, and DrawBitmap
 * alpha-blends a premultiplied DIB into a rectangle. All three build their header with
 * TopDownInfo, so Bitmap row 0 is the top row and pixels move with a single memcpy.
 */
#include "ui/GdiBitmap.h"

#include <cstring>

namespace zn::ui {

namespace {

BITMAPINFO TopDownInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows run top-down, matching the Bitmap's order.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

HBITMAP CreateDib(const Bitmap& bitmap, bool premultiply) {
  if (bitmap.empty()) return nullptr;
  BITMAPINFO info = TopDownInfo(bitmap.width, bitmap.height);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dib) return nullptr;
  // AlphaBlend with per-pixel alpha expects colour channels already multiplied by alpha.
  const Bitmap& source = premultiply ? Premultiplied(bitmap) : bitmap;
  std::memcpy(bits, source.pixels.data(), source.pixels.size() * sizeof(uint32_t));
  return dib;
}

Bitmap ReadPixels(HDC dc, int left, int top, int width, int height) {
  Bitmap result(width, height);
  if (result.empty()) return result;
  BITMAPINFO info = TopDownInfo(width, height);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, width, height, dc, left, top, SRCCOPY);
  // Finishes pending GDI drawing before the bits are read.
  GdiFlush();
  std::memcpy(result.pixels.data(), bits, result.pixels.size() * sizeof(uint32_t));
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(dib);
  // The copied pixels carry no usable alpha, so every pixel is made fully opaque.
  for (uint32_t& p : result.pixels) p |= 0xFF000000u;
  return result;
}

void DrawBitmap(HDC dc, const Bitmap& bitmap, const RECT& target) {
  HBITMAP dib = CreateDib(bitmap, true);
  if (!dib) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, dib);
  // Per-pixel alpha, with no extra constant transparency (255).
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // HALFTONE smooths the picture when it is stretched or shrunk.
  SetStretchBltMode(dc, HALFTONE);
  AlphaBlend(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, memory, 0,
             0, bitmap.width, bitmap.height, blend);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(dib);
}

}  // namespace zn::ui
