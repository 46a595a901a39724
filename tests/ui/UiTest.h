#pragma once
// The base of the GUI tests: the user-interface session of the test process, the program's real
// message boxes, and a check that every test leaves no dialog open and none unanswered.

#include <gtest/gtest.h>

#include "gallery/GalleryForm.h"
#include "platform/win32/Win32Prompter.h"
#include "ui/driver/DialogAnswers.h"
#include "ui/driver/UiDriver.h"

namespace zn::ui {

class UiTest : public ::testing::Test {
 protected:
  void TearDown() override;
  // Everything the dialogs script was given was used, and nothing unexpected appeared.
  static void ExpectAllAnswered(const DialogAnswers& answers);
  // The client area of a window of the form as it is on screen, and one of its pixels.
  static Bitmap ScreenPicture(Form& form, HWND window);
  static Color ScreenPixel(Form& form, HWND window, int x, int y);

  platform::Win32Prompter prompter_{u"Zentrova"};
};

// A shown gallery and its driver; side menus open and close at once.
class GalleryTest : public UiTest {
 protected:
  GalleryTest();
  gallery::GalleryForm gallery_{prompter_};
  UiDriver driver_{gallery_};
};

}  // namespace zn::ui
