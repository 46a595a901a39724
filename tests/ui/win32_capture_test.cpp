// Pictures of whole windows for review and the documentation.
#include <windows.h>

#include "UiTest.h"
#include "gallery/Captures.h"
#include "support/TempFolder.h"
#include "ui/Capture.h"
#include "ui/ImageCodec.h"

namespace zn::ui {
namespace {

TEST_F(GalleryTest, ACaptureShowsTheWholeWindowWithItsFrame) {
  Bitmap picture = CaptureForm(gallery_);
  RECT window, client;
  GetWindowRect(gallery_.Handle(), &window);
  GetClientRect(gallery_.Handle(), &client);
  ASSERT_EQ(picture.width, window.right - window.left);
  ASSERT_EQ(picture.height, window.bottom - window.top);
  POINT origin{0, 0};
  ClientToScreen(gallery_.Handle(), &origin);
  int top = origin.y - window.top;
  EXPECT_GT(top, 10);  // a caption bar above the client area
  // The caption bar is drawn (not the client's colours), and so is the client area.
  Color caption = ColorOfPixel(picture.at(picture.width / 2, top / 2));
  EXPECT_NE(caption, ColorOfPixel(picture.at(picture.width / 2, top + 20)));
  EXPECT_EQ(ColorOfPixel(picture.at(picture.width / 2, top + 20)), Rgb(0, 99, 177));  // the header
}

TEST_F(GalleryTest, SavedPicturesReadBackAsCaptured) {
  test::TempFolder folder;
  ASSERT_TRUE(SaveFormPicture(gallery_, folder / u"galerie.png"));
  auto saved = LoadPngFile(folder / u"galerie.png");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->pixels, CaptureForm(gallery_).pixels);
  EXPECT_FALSE(SaveFormPicture(gallery_, u"Q:\\kein\\Laufwerk\\galerie.png"));
}

TEST_F(UiTest, TheGalleryCapturesEveryPage) {
  test::TempFolder folder;
  ASSERT_TRUE(gallery::CaptureGallery(prompter_, folder.path()));
  std::pair<const char16_t*, int> expected[] = {
      {u"gallery-fields", 0}, {u"gallery-lists", 0},    {u"gallery-listview", 0},  {u"gallery-choices", 0},
      {u"gallery-run", 0},    {u"gallery-sidemenu", 0}, {u"gallery-sidemenu2", 0}, {u"gallery-classic", 0},
      {u"gallery-dark", 0},   {u"gallery-144dpi", 1},   {u"password-prompt", 2}};
  int widths[3] = {0, 0, 0};
  for (auto [name, kind] : expected) {
    auto picture = LoadPngFile(folder / (std::u16string(name) + u".png"));
    ASSERT_TRUE(picture) << std::u16string(name).size();
    if (!widths[kind]) widths[kind] = picture->width;
    EXPECT_EQ(picture->width, widths[kind]);
  }
  // 150 % is half as large again, give or take the frame.
  EXPECT_NEAR(widths[1], widths[0] * 3 / 2, 12);
}

}  // namespace
}  // namespace zn::ui
