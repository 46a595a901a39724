#pragma once
// PNG pictures in and out, through the Windows Imaging Component (which Wine provides as well).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/portable/Bitmap.h"

namespace zn::ui {

std::optional<Bitmap> DecodePng(const std::vector<uint8_t>& bytes);
std::optional<Bitmap> LoadPngFile(const std::u16string& path);
// A PNG stored in the program as resource type RCDATA.
std::optional<Bitmap> LoadPngResource(const std::u16string& name);
std::optional<std::vector<uint8_t>> EncodePng(const Bitmap& bitmap);
bool SavePngFile(const Bitmap& bitmap, const std::u16string& path);
// The picture resampled to another size (high-quality filter).
Bitmap Resized(const Bitmap& bitmap, int width, int height);

}  // namespace zn::ui
