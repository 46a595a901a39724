/*
 * Takes a picture of a form with its frame and caption. The form and all its children are
 * repainted at once and pending messages are processed; then the pixels of the whole window
 * rectangle are read from the window DC. SaveFormPicture writes that picture as a PNG file.
 */
#include "ui/Capture.h"

#include <windows.h>

#include "ui/Form.h"
#include "ui/GdiBitmap.h"
#include "ui/ImageCodec.h"
#include "ui/MessageLoop.h"

namespace zn::ui {

Bitmap CaptureForm(Form& form) {
  HWND hwnd = form.Handle();
  RedrawWindow(hwnd, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ProcessMessages();
  RECT window;
  GetWindowRect(hwnd, &window);
  HDC dc = GetWindowDC(hwnd);
  Bitmap picture = ReadPixels(dc, 0, 0, window.right - window.left, window.bottom - window.top);
  ReleaseDC(hwnd, dc);
  return picture;
}

bool SaveFormPicture(Form& form, const std::u16string& path) {
  return SavePngFile(CaptureForm(form), path);
}

}  // namespace zn::ui
