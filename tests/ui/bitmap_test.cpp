/*
 * Checks the Bitmap helpers: converting between colours and 32-bit pixels, premultiplying colour
 * by alpha, and cropping to a rectangle that is clipped against the bitmap.
 */
#include "ui/portable/Bitmap.h"

#include <gtest/gtest.h>

namespace zn::ui {
namespace {

TEST(Bitmap, PixelsAndColoursConvertBothWays) {
  EXPECT_EQ(PixelOf(kRed), 0xFFFF0000u);
  // Pixels hold alpha in the top byte, then red, green and blue, so alpha 0x80 with Rgb(1, 2, 3)
  // packs to 0x80010203.
  EXPECT_EQ(PixelOf(Rgb(1, 2, 3), 0x80), 0x80010203u);
  EXPECT_EQ(ColorOfPixel(0x12345678u), Rgb(0x34, 0x56, 0x78));
  EXPECT_EQ(ColorOfPixel(PixelOf(kNavy)), kNavy);
}

TEST(Bitmap, PremultiplyScalesColourByAlpha) {
  Bitmap b(3, 1);
  b.at(0, 0) = 0xFFFF8040u;  // opaque: unchanged
  b.at(1, 0) = 0x80FF8040u;  // half
  b.at(2, 0) = 0x00FFFFFFu;  // transparent: black
  Bitmap p = Premultiplied(b);
  EXPECT_EQ(p.at(0, 0), 0xFFFF8040u);
  // Each channel is scaled by alpha/255: 0xFF becomes 0x80, 0x80 becomes 0x40 and 0x40 becomes
  // 0x20, while alpha stays.
  EXPECT_EQ(p.at(1, 0), 0x80804020u);
  EXPECT_EQ(p.at(2, 0), 0x00000000u);
}

TEST(Bitmap, CropIsClippedToTheBitmap) {
  Bitmap b(4, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) b.at(x, y) = static_cast<uint32_t>(y * 10 + x);
  // The 5x5 request at (2, 1) keeps only columns 2..3 and rows 1..2, so (0, 0) holds 1*10+2 = 12
  // and (1, 1) holds 2*10+3 = 23.
  Bitmap part = Cropped(b, 2, 1, 5, 5);
  ASSERT_EQ(part.width, 2);
  ASSERT_EQ(part.height, 2);
  EXPECT_EQ(part.at(0, 0), 12u);
  EXPECT_EQ(part.at(1, 1), 23u);
  // A rectangle that lies wholly outside the bitmap, to the right or at negative coordinates,
  // gives an empty bitmap.
  EXPECT_TRUE(Cropped(b, 5, 0, 2, 2).empty());
  EXPECT_TRUE(Cropped(b, -3, -3, 2, 2).empty());
}

}  // namespace
}  // namespace zn::ui
