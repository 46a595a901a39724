/*
 * Shows the caller's question with two choice buttons side by side and a remember check box.
 * Answer reports which button was clicked and the check box state.
 */
#include "app/TOutlookVersionDlg.h"

#include "ui/portable/Metrics.h"

namespace zn::app {
namespace {

constexpr int kWidth = 420, kHeight = 150;
constexpr int kInner = kWidth - 2 * ui::kMargin;
// The two buttons are equal in width and share the inner width with a 12-pixel gap between them.
constexpr int kChoiceWidth = (kInner - 12) / 2;

}  // namespace

TOutlookVersionDlg::TOutlookVersionDlg(ui::Form* owner, const outlook::VersionChoiceRequest& request)
    : Form(owner, u"TOutlookVersionDlg", {.caption = request.caption, .clientSize = {kWidth, kHeight}}),
      LblText(*this, u"LblText", {ui::kMargin, ui::kMargin, kInner, 60}, request.text),
      BtnVersion1(*this, u"BtnVersion1", {ui::kMargin, 80, kChoiceWidth, 30}, request.buttons[0],
                  ui::ModalResult::Ok),
      BtnVersion2(*this, u"BtnVersion2", {ui::kMargin + kChoiceWidth + 12, 80, kChoiceWidth, 30},
                  request.buttons[1], ui::ModalResult::Ok),
      ChkRemember(*this, u"ChkRemember", {ui::kMargin, 120, kInner, 17}, request.rememberLabel) {
  LblText.SetWordWrap(true);
  // Both buttons close with ModalResult::Ok, so only chosen_, set in these click handlers, tells
  // them apart.
  BtnVersion1.onClick = [this] { chosen_ = 0; };
  BtnVersion2.onClick = [this] { chosen_ = 1; };
  SetDefaultButton(&BtnVersion1);
  SetActiveControl(&BtnVersion1);
}

// Answer can be read after the window closes; it pairs the chosen index with the remember box.
outlook::VersionChoiceAnswer TOutlookVersionDlg::Answer() const {
  return {chosen_, ChkRemember.Checked()};
}

}  // namespace zn::app
