/*
 * Builds the "02 Datendateien" card: a caption, a list with a tick box per row, and two check
 * boxes stacked above the bottom row. The list stretches to fill the space between them.
 */
#include "app/backupwizard/WizardDataFileCard.h"

#include "app/backupwizard/WizardLayout.h"

namespace zn::app::wizard {
namespace {

using ui::kCheckHeight, ui::kMargin;

constexpr int kListTop = kContentTop + ui::kLabelHeight + ui::kLabelGap;
// chkAllPST sits just under the bottom row's top, and chkNoOstBackup one row pitch above it.
constexpr int kAllTop = kBottomRow + 3;
constexpr int kOstTop = kAllTop - kRowPitch;
// The list ends a gap above chkNoOstBackup, so it takes whatever height the content top and those
// two rows leave.
constexpr int kListHeight = kOstTop - ui::kGap - kListTop;

}  // namespace

WizardDataFileCard::WizardDataFileCard(ui::CardPanel& panel)
    : WizardPage(panel, WizardCard::CardDataFiles, u"CardDataFiles", u"LblTitleDataFiles"),
      LblDataFiles(*this, u"LblDataFiles", {kMargin, LabelTop(kListTop), kInner, ui::kLabelHeight},
                   u"&Datendateien des gewählten Profils, die gesichert werden sollen:"),
      ListBoxDatendatei(*this, u"ListBoxDatendatei", {kMargin, kListTop, kInner, kListHeight},
                        ui::ListBoxOptions{.checkBoxes = true}),
      chkAllPST(*this, u"chkAllPST", {kMargin, kAllTop, kInner, kCheckHeight},
                u"beim automatisierten Backup immer alle aktiven Datendateien sichern"),
      chkNoOstBackup(*this, u"chkNoOstBackup", {kMargin, kOstTop, kInner, kCheckHeight},
                     u"Offline-Datendateien (*.ost) nicht sichern") {
  // Both check boxes start hidden; nothing on this card shows them.
  chkAllPST.SetVisible(false);
  chkNoOstBackup.SetVisible(false);
}

}  // namespace zn::app::wizard
