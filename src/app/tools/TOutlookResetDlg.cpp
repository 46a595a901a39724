/*
 * Builds the reset dialog. Three boxes choose what to delete, a fourth decides whether deleted
 * data goes to the recycle bin, and the reset button runs OutlookReset with the current choice.
 * The reset button is enabled only while ResetAllowed accepts the choice, which is rechecked on
 * each click of the first three boxes. The context's keepResponsive is pointed at the message
 * loop, so the windows stay live while the reset runs.
 */
#include "app/tools/TOutlookResetDlg.h"

#include "ui/MessageLoop.h"
#include "ui/portable/Metrics.h"

namespace zn::app::tools {
namespace {

constexpr int kWidth = 470, kHeight = 274;
constexpr int kInner = kWidth - 2 * ui::kMargin;
// Checkboxes are indented 12 pixels under their bold group label.
constexpr int kBox = ui::kMargin + 12, kBoxWidth = kInner - 12;
constexpr int kButtonTop = kHeight - ui::kMargin - ui::kButtonHeight;
const std::vector<ui::Rect> kButtons =
    ui::ButtonRowRight(kWidth - ui::kMargin, kButtonTop, {150, ui::kButtonWidth});

}  // namespace

TOutlookResetDlg::TOutlookResetDlg(ui::Form* owner, ToolContext context, std::function<void()> help, int dpi)
    : Form(owner, u"TOutlookResetDlg",
           {.caption = u"Outlook zurücksetzen", .clientSize = {kWidth, kHeight}, .dpi = dpi}),
      LblInfo(*this, u"LblInfo", {ui::kMargin, ui::kMargin, kInner, 45},
              u"Hiermit können Sie die Outlook-Profile löschen, Einstellungen zurücksetzen und alle "
              u"Outlook-Daten "
              u"löschen. Dies ist z.B. bei einer kompletten Neuinstallation interessant."),
      LblData(*this, u"LblData", {ui::kMargin, 64, kInner, 17},
              u"Outlook-Daten mit E-Mails, Kontakten, Terminen, Notizen"),
      chkOutlookData(*this, u"chkOutlookData", {kBox, 84, kBoxWidth, 19}, u"Outlook-&Daten komplett löschen"),
      LblRegistry(*this, u"LblRegistry", {ui::kMargin, 114, kInner, 17}, u"Einträge in der Windows Registry"),
      chkRegistryProfiles(*this, u"chkRegistryProfiles", {kBox, 134, kBoxWidth, 19},
                          u"Registry-Einträge der Outlook &Profile entfernen"),
      chkRegistryOptions(*this, u"chkRegistryOptions", {kBox, 156, kBoxWidth, 19},
                         u"Registry-Einträge der Outlook &Einstellungen entfernen"),
      BvlTrash(*this, u"BvlTrash", {ui::kMargin, 186, kInner, 2}),
      chkTrashcan(*this, u"chkTrashcan", {ui::kMargin, 198, kInner, 19},
                  u"Gelöschte Daten in Papierkorb verschieben", true),
      btnHelp(*this, u"btnHelp", {ui::kMargin, kButtonTop, ui::kButtonWidth, ui::kButtonHeight}, u"&Hilfe"),
      btnOk(*this, u"btnOk", kButtons[0], u"Outlook &zurücksetzen"),
      btnClose(*this, u"btnClose", kButtons[1], u"&Schließen", ui::ModalResult::Cancel),
      context_(std::move(context)) {
  LblInfo.SetWordWrap(true);
  LblData.SetFont({.bold = true});
  LblRegistry.SetFont({.bold = true});
  // The recycle-bin box gets no handler, so toggling it does not recheck whether the reset is
  // allowed.
  for (ui::CheckBox* box : {&chkOutlookData, &chkRegistryProfiles, &chkRegistryOptions})
    box->onClick = [this] { BoxClick(); };
  btnHelp.onClick = std::move(help);
  btnOk.onClick = [this] { btnOkClick(); };
  // The button starts disabled until a box click lets ResetAllowed decide.
  btnOk.SetEnabled(false);
  SetCancelButton(&btnClose);
  SetActiveControl(&chkOutlookData);
  // This is set after context_ has been moved in, so the reset's longer steps pump messages
  // through this dialog's copy of the context.
  context_.keepResponsive = [] { ui::ProcessMessages(); };
}

ResetChoice TOutlookResetDlg::Choice() const {
  return {chkOutlookData.Checked(), chkRegistryProfiles.Checked(), chkRegistryOptions.Checked(),
          chkTrashcan.Checked()};
}

void TOutlookResetDlg::BoxClick() {
  btnOk.SetEnabled(ResetAllowed(Choice()));
}

void TOutlookResetDlg::btnOkClick() {
  // Both buttons are disabled during the run because keepResponsive processes messages; otherwise
  // a click could start a second reset or close the dialog while the first one is still running.
  btnOk.SetEnabled(false);
  btnClose.SetEnabled(false);
  OutlookReset(context_).Run(Choice());
  // Afterwards the reset button follows the boxes again, as they stand at that moment.
  btnOk.SetEnabled(ResetAllowed(Choice()));
  btnClose.SetEnabled(true);
}

}  // namespace zn::app::tools
