/*
 * A control that paints a picture itself. SetPicture stores the Bitmap and invalidates the window.
 * WM_PAINT fills the client area with the control's back colour, or the surface colour when that
 * is default, and then draws the picture with DrawBitmap into the rectangle that TargetRect
 * derives from the fit mode. Erasing is suppressed because Paint covers the whole area. Releasing
 * the left button calls onClick.
 */
#include "ui/Image.h"

#include <algorithm>

#include "ui/Form.h"
#include "ui/GdiBitmap.h"
#include "ui/ImageList.h"

namespace zn::ui {

Image::Image(Control& parent, std::u16string name, const Rect& bounds)
    : Control(parent, std::move(name), bounds) {
  CreateHandle(OwnWindowClass(L"ZnImage", 0), 0, 0, u"");
}

void Image::SetPicture(Bitmap picture) {
  picture_ = std::move(picture);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void Image::ShowListPicture(const ImageList& list, int index) {
  SetTag(index);
  // An index outside the list clears the picture, while the tag still records the index.
  SetPicture(index >= 0 && index < list.Count() ? list.At(index) : Bitmap{});
  // Paints now instead of waiting for the next message loop pass.
  UpdateWindow(Handle());
}

void Image::SetFit(ImageFit fit) {
  fit_ = fit;
  InvalidateRect(Handle(), nullptr, TRUE);
}

RECT Image::TargetRect() const {
  RECT area;
  GetClientRect(Handle(), &area);
  int width = area.right, height = area.bottom;
  int w = picture_.width, h = picture_.height;
  // Stretch ignores the picture's proportions.
  if (fit_ == ImageFit::Stretch) return area;
  if (fit_ == ImageFit::Proportional && w > 0 && h > 0) {
    // Scale down to fit; scale up only by whole steps, so that small pictures stay sharp.
    double factor = std::min(static_cast<double>(width) / w, static_cast<double>(height) / h);
    // A 16×16 picture in a 40×50 control: the factor is min(2.5, 3.125) = 2.5, cut to 2, so it is
    // drawn 32×32 at (4, 9). A 200×100 picture in 100×100 gets 0.5 and is drawn 100×50 at (0, 25).
    if (factor > 1) factor = static_cast<int>(factor);
    w = static_cast<int>(w * factor);
    h = static_cast<int>(h * factor);
  }
  // In Center mode a picture larger than the control gets negative offsets and is clipped on both
  // sides.
  int left = (width - w) / 2, top = (height - h) / 2;
  return RECT{left, top, left + w, top + h};
}

void Image::Paint(HDC dc) {
  RECT area;
  GetClientRect(Handle(), &area);
  FillRect(dc, &area, OwnerForm().BrushFor(BackColor().IsDefault() ? SurfaceColor() : BackColor()));
  if (!picture_.empty()) DrawBitmap(dc, picture_, TargetRect());
}

LRESULT Image::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT:
      return PaintMessage([this](HDC dc) { Paint(dc); });
    case WM_LBUTTONUP:
      if (onClick) onClick();
      return 0;
  }
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace zn::ui
