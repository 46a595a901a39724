/*
 * Builds the dialog that unblocks attachment extensions: an explanatory text, one edit for a
 * semicolon-separated list, and help, release and close buttons. On show, the edit is filled from
 * ReadLevel1Remove. The release button passes the edit's current text to ReleaseExtensions and
 * leaves the dialog open.
 */
#include "app/tools/TOLevelRemove1Dlg.h"

#include "app/tools/AttachmentExtensions.h"
#include "ui/portable/Metrics.h"

namespace zn::app::tools {
namespace {

constexpr int kWidth = 470, kHeight = 250;
constexpr int kInner = kWidth - 2 * ui::kMargin;
constexpr int kButtonTop = kHeight - ui::kMargin - ui::kButtonHeight;
// One rectangle per given width, 150 and the standard button width; the release and close buttons
// take them in that order.
const std::vector<ui::Rect> kButtons =
    ui::ButtonRowRight(kWidth - ui::kMargin, kButtonTop, {150, ui::kButtonWidth});

constexpr char16_t kInfo[] =
    u"Standardmäßig verhindert Outlook, dass E-Mail-Anhänge mit bestimmten Dateiendungen geöffnet bzw. "
    u"E-Mails mit solchen versendet werden können. In vielen Situationen möchte man aber genau diesen Anhang "
    u"öffnen.\r\n\r\nGeben Sie die jeweilige Endung an, die nicht mehr gesperrt werden soll, z.B. *.exe\r\n"
    u"Mehrere Endungen geben Sie durch Semikolon getrennt voneinander an: *.exe;*.url";

}  // namespace

TOLevelRemove1Dlg::TOLevelRemove1Dlg(ui::Form* owner, ToolContext context, std::function<void()> help,
                                     int dpi)
    : Form(owner, u"TOLevelRemove1Dlg",
           {.caption = u"Dateiendungen freigeben", .clientSize = {kWidth, kHeight}, .dpi = dpi}),
      LblInfo(*this, u"LblInfo", {ui::kMargin, ui::kMargin, kInner, 120}, kInfo),
      LblHeading(*this, u"LblHeading", {ui::kMargin, 142, kInner, 17}, u"Dateiendungen freigeben"),
      EdtExtensions(*this, u"EdtExtensions", {ui::kMargin, 162, kInner, 23}),
      btnHelp(*this, u"btnHelp", {ui::kMargin, kButtonTop, ui::kButtonWidth, ui::kButtonHeight}, u"&Hilfe"),
      btnRelease(*this, u"btnRelease", kButtons[0], u"Endungen &freigeben"),
      btnClose(*this, u"btnClose", kButtons[1], u"&Schließen", ui::ModalResult::Cancel),
      context_(std::move(context)) {
  LblInfo.SetWordWrap(true);
  LblHeading.SetFont({.bold = true});
  btnHelp.onClick = std::move(help);
  // The handler sets no modal result, so the dialog stays open after releasing and closes only
  // through the close button.
  btnRelease.onClick = [this] { ReleaseExtensions(context_, EdtExtensions.Text()); };
  // This is read on each show, so the edit reflects the extensions currently stored.
  onShow = [this] { EdtExtensions.SetText(ReadLevel1Remove(context_)); };
  SetDefaultButton(&btnRelease);
  SetCancelButton(&btnClose);
  SetActiveControl(&EdtExtensions);
}

}  // namespace zn::app::tools
