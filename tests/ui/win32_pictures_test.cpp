// PNG pictures: the codec, pictures for the screen's DPI, image lists, and pictures on forms with
// their transparency.
#include <windows.h>

#include <commctrl.h>

#include "UiTest.h"
#include "support/TempFolder.h"
#include "ui/ImageCodec.h"
#include "ui/ImageList.h"
#include "ui/portable/Dpi.h"

namespace zn::ui {
namespace {

TEST(Pictures, PngKeepsEveryPixelAndItsTransparency) {
  Bitmap original(5, 3);
  // Every pixel differs in colour and alpha: x=4, y=2 gives Rgb(200, 200, 7) with alpha 240, so a
  // swap of rows, channels or transparency shows up.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      original.at(x, y) = PixelOf(Rgb(x * 50, y * 100, 7), static_cast<uint8_t>(x * 60));
  auto bytes = EncodePng(original);
  ASSERT_TRUE(bytes);
  // Bytes 1 to 3 of a PNG signature spell "PNG", after the leading 0x89 byte.
  EXPECT_EQ(std::string(bytes->begin() + 1, bytes->begin() + 4), "PNG");
  auto decoded = DecodePng(*bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 5);
  EXPECT_EQ(decoded->height, 3);
  // Comparing the whole vectors checks the colour and alpha of all 15 pixels at once.
  EXPECT_EQ(decoded->pixels, original.pixels);

  test::TempFolder folder;
  // The file round trip through a temporary folder must give the same pixels as the in-memory one.
  ASSERT_TRUE(SavePngFile(original, folder / u"bild.png"));
  EXPECT_EQ(LoadPngFile(folder / u"bild.png")->pixels, original.pixels);
}

TEST(Pictures, BrokenOrMissingPicturesAreRefused) {
  EXPECT_FALSE(DecodePng({}));
  // A start that looks like a signature but breaks off after four bytes must still be refused.
  EXPECT_FALSE(DecodePng({0x89, 'P', 'N', 'G', 1, 2, 3}));
  EXPECT_FALSE(LoadPngFile(u"C:\\gibt\\es\\nicht.png"));
  EXPECT_FALSE(LoadPngResource(u"Emblem_300"));
  // An empty Bitmap has nothing to encode, so encoding fails as well.
  EXPECT_FALSE(EncodePng(Bitmap{}));
}

TEST(Pictures, ThePictureForTheScreensDpiComesFromTheResources) {
  // Each pair is a DPI and the expected width. A DPI between stored sizes gets the next smaller
  // picture, so 120 loads the 96-pixel one and 168 the 144-pixel one.
  for (auto [dpi, size] : {std::pair{96, 96}, {120, 96}, {144, 144}, {168, 144}, {192, 192}}) {
    auto picture = LoadPngResource(PictureResourceName(u"Emblem", dpi));
    ASSERT_TRUE(picture) << dpi;
    EXPECT_EQ(picture->width, size) << dpi;
  }
}

TEST(Pictures, ImageListsTakePicturesAtTheirSize) {
  // The list holds 16-pixel images, so the picture read back through At is 16 wide whatever size
  // StatusOk has.
  ImageList list(16);
  int index = list.Add(*LoadPngResource(u"StatusOk"));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(ImageList_GetImageCount(list.Handle()), 1);
  const Bitmap& small = list.At(0);
  ASSERT_EQ(small.width, 16);
  Color middle = ColorOfPixel(small.at(8, 3));  // the green of the circle, not the white tick
  EXPECT_GT(middle.green(), 100);
  EXPECT_LT(middle.red(), 80);
  // The top byte of a pixel holds its alpha, so 0 means fully transparent.
  EXPECT_EQ(small.at(0, 0) >> 24, 0u);  // the corner stays transparent
}

TEST_F(GalleryTest, PicturesAreDrawnWithTheirTransparency) {
  Bitmap emblem = ScreenPicture(gallery_, gallery_.ImgEmblem.Handle());
  // Where the PNG is transparent, the control shows the button-face colour behind it.
  EXPECT_EQ(ColorOfPixel(emblem.at(1, 1)), Color{GetSysColor(COLOR_BTNFACE)});  // transparent in the PNG
  Color body = ColorOfPixel(emblem.at(20, 48));                                 // the blue box
  EXPECT_GT(body.blue(), 150);
  EXPECT_LT(body.red(), 40);
}

TEST_F(GalleryTest, StatusPicturesComeFromTheImageList) {
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  HWND status = gallery_.ImgStatus1.Handle();
  Color before = ScreenPixel(gallery_, status, 8, 3);
  EXPECT_GT(before.red(), 150);  // the red cross
  // ShowListPicture draws image 1 of the list and records that index in Tag.
  gallery_.ImgStatus1.ShowListPicture(gallery_.StatusPictures, 1);
  EXPECT_EQ(gallery_.ImgStatus1.Tag(), 1);
  Color after = ScreenPixel(gallery_, status, 8, 3);
  EXPECT_GT(after.green(), 100);  // the green tick
  EXPECT_LT(after.red(), 80);
  // Buttons carry pictures too.
  BUTTON_IMAGELIST pictures{};
  SendMessageW(gallery_.BtnCheck.Handle(), BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&pictures));
  EXPECT_EQ(ImageList_GetImageCount(pictures.himl), 1);
}

}  // namespace
}  // namespace zn::ui
