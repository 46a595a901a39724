/*
 * Lays out the hint box: a picture at the left, the hint text beside it, the check box under the
 * text and OK below. Arrange derives every position from the text's measured height, so it runs at
 * construction and after each SetText.
 */
#include "app/THinweisDlg.h"

#include <algorithm>

#include "ui/ImageCodec.h"
#include "ui/portable/Dpi.h"
#include "ui/portable/Metrics.h"

namespace zn::app {
namespace {

constexpr int kWidth = 440;
constexpr int kPicture = 48;
constexpr int kText = 72, kTextWidth = kWidth - kText - ui::kMargin;
constexpr int kTextMinHeight = 72;  // a short hint keeps the box well below the picture
constexpr int kButtonGap = 9;

}  // namespace

THinweisDlg::THinweisDlg(ui::Form* owner, int dpi)
    : Form(owner, u"THinweisDlg",
           {.caption = u"Information ", .clientSize = {kWidth, kTextMinHeight}, .dpi = dpi}),
      ImgInfo(*this, u"ImgInfo", {ui::kMargin, ui::kMargin, kPicture, kPicture}),
      lblText(*this, u"lblText", {kText, ui::kMargin, kTextWidth, kTextMinHeight}, u""),
      chkNotAgain(*this, u"chkNotAgain", {kText, 0, kTextWidth, ui::kCheckHeight},
                  u"Hinweis nicht noch einmal anzeigen"),
      lblForRegistry(*this, u"lblForRegistry", {0, 0, 0, 0}, u""),
      BtnOK(*this, u"BtnOK",
            {kWidth - ui::kMargin - ui::kButtonWidth, 0, ui::kButtonWidth, ui::kButtonHeight}, u"OK",
            ui::ModalResult::Ok) {
  lblText.SetWordWrap(true);
  // Ampersands in the hint are shown as written rather than taken as shortcut marks.
  lblText.SetShowAmpersand(true);
  // lblForRegistry carries only the setting name for the caller and is never shown.
  lblForRegistry.SetVisible(false);
  ImgInfo.SetFit(ui::ImageFit::Proportional);
  ImgInfo.SetPicture(ui::LoadPngResource(ui::PictureResourceName(u"Main", Dpi())).value_or(ui::Bitmap{}));
  SetDefaultButton(&BtnOK);
  SetCancelButton(&BtnOK);
  SetActiveControl(&BtnOK);
  Arrange();
}

void THinweisDlg::SetText(std::u16string_view text) {
  lblText.SetCaption(text);
  // Setting lblText's caption directly skips this re-layout.
  Arrange();
}

void THinweisDlg::Arrange() {
  // The height is at least 72 pixels. A one-line hint still gets 72, a text measuring 120 gets
  // 120, and the check box then follows at kMargin + 120 + kGap.
  const int textHeight = std::max(kTextMinHeight, lblText.NeededHeight());
  lblText.SetBounds({kText, ui::kMargin, kTextWidth, textHeight});
  const int boxTop = ui::kMargin + textHeight + ui::kGap;
  chkNotAgain.SetBounds({kText, boxTop, kTextWidth, ui::kCheckHeight});
  // The button sits 9 pixels under the check box, and the window ends one margin under the button.
  const int buttonTop = boxTop + ui::kCheckHeight + kButtonGap;
  BtnOK.SetBounds({kWidth - ui::kMargin - ui::kButtonWidth, buttonTop, ui::kButtonWidth, ui::kButtonHeight});
  SetClientSize({kWidth, buttonTop + ui::kButtonHeight + ui::kMargin});
}

}  // namespace zn::app
