#include "app/THinweisDlg.h"

#include "ui/ImageCodec.h"
#include "ui/portable/Dpi.h"
#include "ui/portable/Metrics.h"

namespace zn::app {
namespace {

constexpr int kWidth = 440, kHeight = 150;
constexpr int kText = 72, kTextWidth = kWidth - kText - ui::kMargin;

}  // namespace

THinweisDlg::THinweisDlg(ui::Form* owner)
    : Form(owner, u"THinweisDlg", {.caption = u"Information ", .clientSize = {kWidth, kHeight}}),
      ImgInfo(*this, u"ImgInfo", {ui::kMargin, ui::kMargin, 48, 48}),
      lblText(*this, u"lblText", {kText, ui::kMargin, kTextWidth, 72}, u""),
      chkNotAgain(*this, u"chkNotAgain", {kText, 90, kTextWidth, 17}, u"Hinweis nicht noch einmal anzeigen"),
      lblForRegistry(*this, u"lblForRegistry", {0, 0, 0, 0}, u""),
      BtnOK(*this, u"BtnOK",
            {kWidth - ui::kMargin - ui::kButtonWidth, kHeight - ui::kMargin - ui::kButtonHeight,
             ui::kButtonWidth, ui::kButtonHeight},
            u"OK", ui::ModalResult::Ok) {
  lblText.SetWordWrap(true);
  lblText.SetShowAmpersand(true);
  lblForRegistry.SetVisible(false);
  ImgInfo.SetFit(ui::ImageFit::Proportional);
  ImgInfo.SetPicture(ui::LoadPngResource(ui::PictureResourceName(u"Main", Dpi())).value_or(ui::Bitmap{}));
  SetDefaultButton(&BtnOK);
  SetCancelButton(&BtnOK);
  SetActiveControl(&BtnOK);
}

}  // namespace zn::app
