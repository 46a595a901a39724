/*
 * Builds the borderless wait window: a bordered frame holding a bold, word-wrapped message above a
 * line for the seconds, both empty until the owner fills them.
 */
#include "app/TSyncingDlg.h"

#include "ui/portable/Metrics.h"

namespace zn::app {
namespace {

constexpr int kWidth = 420, kHeight = 96;

ui::FormOptions Options(const std::optional<ui::Point>& corner) {
  ui::FormOptions options{.clientSize = {kWidth, kHeight}, .border = ui::FormBorder::None};
  // With a corner the window is placed manually at it; without one it is centred on the screen.
  options.position = corner ? ui::FormPosition::Manual : ui::FormPosition::ScreenCenter;
  if (corner) options.location = *corner;
  return options;
}

}  // namespace

TSyncingDlg::TSyncingDlg(ui::Form* owner, std::optional<ui::Point> corner)
    : Form(owner, u"TSyncingDlg", Options(corner)),
      PnlFrame(*this, u"PnlFrame", {0, 0, kWidth, kHeight}),
      LblMessage(PnlFrame, u"LblMessage", {16, 16, kWidth - 32, 40}, u""),
      LblSeconds(PnlFrame, u"LblSeconds", {16, 62, kWidth - 32, 18}, u"") {
  PnlFrame.SetBorder(true);
  LblMessage.SetWordWrap(true);
  LblMessage.SetFont({.bold = true});
}

}  // namespace zn::app
