/*
 * Builds the parts the setup windows share: the form options for a fixed window centred on the
 * screen, the header panel with a title, a description and an icon taken from a file, the removal
 * of the caption bar's system menu, and the measuring of a caption's width. SetupHeader places its
 * labels and icon relative to the width it is given, so the caller passes the form's design width.
 * ShowIconOf draws the icon onto a white 32x32 bitmap, hands the bitmap's pixels to the image, and
 * then frees every GDI object it created.
 */
#include "setup/program/SetupFrame.h"

#include <shellapi.h>
#include <windows.h>

#include "ui/GdiBitmap.h"

namespace zn::setup {
namespace {

constexpr int kIconSize = 32;

}  // namespace

ui::FormOptions SetupWindowOptions(int height, int dpi) {
  return {.caption = kSetupCaption,
          .clientSize = {kSetupWidth, height},
          .position = ui::FormPosition::ScreenCenter,
          .showInTaskbar = true,
          .dpi = dpi};
}

// The icon sits 16 pixels from the right edge and is centred vertically: with a header height of
// 58 and an icon size of 32, its top is (58 - 32) / 2 = 13.
SetupHeader::SetupHeader(ui::Form& form, int width)
    : PnlHeader(form, u"PnlHeader", {0, 0, width, kHeaderHeight}),
      LblTitle(PnlHeader, u"LblTitle", {16, 9, width - 80, 17}, u""),
      LblDescription(PnlHeader, u"LblDescription", {28, 28, width - 84, 28}, u""),
      ImgIcon(PnlHeader, u"ImgIcon",
              {width - 16 - kIconSize, (kHeaderHeight - kIconSize) / 2, kIconSize, kIconSize}) {
  PnlHeader.SetBackColor(ui::kWhite);
  // Its frame is the line below it; the others lie on the window's edges.
  PnlHeader.SetBorder(true);
  LblTitle.SetFont({.bold = true});
  ImgIcon.SetFit(ui::ImageFit::Center);
}

void SetupHeader::Show(std::u16string_view title, std::u16string_view description) {
  LblTitle.SetCaption(title);
  LblDescription.SetCaption(description);
}

void SetupHeader::ShowIconOf(const std::u16string& file) {
  HICON icon = nullptr;
  // ExtractIconExW returns how many icons it extracted, so zero or a null handle means the file
  // has no icon, and the image keeps whatever picture it already had.
  if (ExtractIconExW(reinterpret_cast<const wchar_t*>(file.c_str()), 0, &icon, nullptr, 1) == 0 || !icon)
    return;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, kIconSize, kIconSize);
  HGDIOBJ previous = SelectObject(dc, canvas);
  RECT area{0, 0, kIconSize, kIconSize};
  // The bitmap is filled with white first, so transparent parts of the icon blend with the white
  // header instead of with the bitmap's undefined contents.
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(dc, 0, 0, icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
  ImgIcon.SetPicture(ui::ReadPixels(dc, 0, 0, kIconSize, kIconSize));
  // The bitmap has to be selected out of the DC before DeleteObject can free it.
  SelectObject(dc, previous);
  DeleteObject(canvas);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  DestroyIcon(icon);
}

void RemoveSystemMenu(ui::Form& form) {
  HWND window = form.Handle();
  SetWindowLongPtrW(window, GWL_STYLE,
                    GetWindowLongPtrW(window, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_SYSMENU));
  // SWP_FRAMECHANGED makes Windows recompute the non-client area, so the caption bar drops its
  // icon and close button at once.
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

int CaptionWidth(const ui::Control& control) {
  ui::Form& form = control.OwnerForm();
  std::u16string text = control.Caption();
  HDC dc = GetDC(control.Handle());
  HGDIOBJ previous = SelectObject(dc, form.FontFor(control.Font()));
  SIZE size{};
  GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()),
                        &size);
  SelectObject(dc, previous);
  ReleaseDC(control.Handle(), dc);
  // The extent is measured in device pixels at the form's DPI, and MulDiv scales it back to 96
  // DPI; for example, 150 pixels at 144 DPI give 100.
  return MulDiv(size.cx, 96, form.Dpi());
}

}  // namespace zn::setup
