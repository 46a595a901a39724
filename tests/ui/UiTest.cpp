/*
 * Shared helpers of the GUI tests: resetting the application style after each test, checking that
 * a dialog script was used up, and reading a window's client area from a capture of its form.
 */
#include "UiTest.h"

#include <windows.h>

#include "ui/Capture.h"
#include "ui/Style.h"

namespace zn::ui {

void UiTest::TearDown() {
  // A style chosen by one test would otherwise carry over into the next.
  SetApplicationStyle(u"Windows");
}

void UiTest::ExpectAllAnswered(const DialogAnswers& answers) {
  EXPECT_EQ(answers.Pending(), 0u);
  // Each problem becomes its own failure, so all of them show.
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
}

Bitmap UiTest::ScreenPicture(Form& form, HWND window) {
  Bitmap whole = CaptureForm(form);
  RECT frame, client;
  // The form's frame and the mapped client rectangle are both in screen coordinates, so their
  // difference is the client area's place in the capture: a frame at (100, 50) and a client area
  // at (108, 81) give a crop from (8, 31).
  GetWindowRect(form.Handle(), &frame);
  GetClientRect(window, &client);
  // A RECT is two POINTs, so both corners are mapped in one call.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return Cropped(whole, client.left - frame.left, client.top - frame.top, client.right - client.left,
                 client.bottom - client.top);
}

Color UiTest::ScreenPixel(Form& form, HWND window, int x, int y) {
  // x and y count from the client area's top left corner.
  return ColorOfPixel(ScreenPicture(form, window).at(x, y));
}

GalleryTest::GalleryTest() {
  gallery_.SideMenu.SetAnimationDelay(0);
  gallery_.SideMenu2.SetAnimationDelay(0);
  // Pumping after Show lets the gallery handle its pending messages before a test starts.
  gallery_.Show();
  driver_.Pump();
}

}  // namespace zn::ui
