/*
 * Builds the about box from fixed-position controls in a 440 by 196 client area, with the texts in
 * a column right of the icon. The two link labels hand their addresses to the caller's open
 * callback.
 */
#include "app/TAboutDlg.h"

#include "app/ProductAddresses.h"
#include "ui/ImageCodec.h"
#include "ui/portable/Dpi.h"
#include "ui/portable/Metrics.h"

namespace zn::app {
namespace {

constexpr int kWidth = 440, kHeight = 196;
// The text column starts at x 80 and ends one margin before the right edge, so it is 440 - 80 -
// kMargin wide.
constexpr int kText = 80, kTextWidth = kWidth - kText - ui::kMargin;

}  // namespace

TAboutDlg::TAboutDlg(ui::Form* owner, std::u16string_view versionLine,
                     std::function<void(std::u16string_view)> open)
    : Form(owner, u"TAboutDlg", {.caption = u"Info ", .clientSize = {kWidth, kHeight}}),
      ImgIcon(*this, u"ImgIcon", {ui::kMargin, ui::kMargin, 56, 56}),
      LblProduct(*this, u"LblProduct", {kText, ui::kMargin, kTextWidth, 20},
                 u"Zentrova - Microsoft Outlook Backup"),
      LblDate(*this, u"LblDate", {kText, 36, kTextWidth, 15}, kBuildDate),
      LblVersion(*this, u"LblVersion", {kText, 54, kTextWidth, 15}, versionLine),
      LinkMail(*this, u"LinkMail", {kText, 80, kTextWidth, 15}, kSupportMail),
      LinkWeb(*this, u"LinkWeb", {kText, 98, kTextWidth, 15}, kWebAddress),
      LblTrademark(*this, u"LblTrademark", {kText, 124, kTextWidth, 15},
                   u"Outlook ist eine registrierte Marke der Microsoft Corporation"),
      BtnOK(*this, u"BtnOK",
            {kWidth - ui::kMargin - ui::kButtonWidth, kHeight - ui::kMargin - ui::kButtonHeight,
             ui::kButtonWidth, ui::kButtonHeight},
            u"OK", ui::ModalResult::Ok) {
  LblProduct.SetFont({.bold = true});
  ImgIcon.SetFit(ui::ImageFit::Proportional);
  // Loads the PNG resource picked for the window's DPI; when that fails, an empty bitmap leaves
  // the image blank.
  ImgIcon.SetPicture(ui::LoadPngResource(ui::PictureResourceName(u"Main", Dpi())).value_or(ui::Bitmap{}));
  // open is captured by value, so each link keeps its own copy. The mail link gets the mailto:
  // prefix, and the web link passes its address unchanged.
  LinkMail.onClick = [open] { open(std::u16string(u"mailto:") + kSupportMail); };
  LinkWeb.onClick = [open] { open(kWebAddress); };
  // The single OK button is both default and cancel, so Enter and Esc both close the box with
  // ModalResult::Ok.
  SetDefaultButton(&BtnOK);
  SetCancelButton(&BtnOK);
  SetActiveControl(&BtnOK);
}

}  // namespace zn::app
