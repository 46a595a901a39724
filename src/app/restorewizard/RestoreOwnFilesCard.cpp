/*
 * Builds the own-files card. An info line comes first, then a labelled, sorted, multi-select list
 * with the remove button to its right, and the ignore-list box just below the bottom row. The
 * vertical positions are derived from the constants, so the list fills the space between its label
 * and the bottom row.
 */
#include "app/restorewizard/RestoreOwnFilesCard.h"

#include "app/backupwizard/WizardLayout.h"

namespace zn::app::restorewizard {
namespace {

using namespace wizard;
using ui::kButtonHeight, ui::kButtonWidth, ui::kLabelHeight, ui::kMargin;

constexpr int kInfoHeight = 30;
// The list sits under the info line, a group gap, and then its label row and label gap.
constexpr int kListTop = kContentTop + kInfoHeight + ui::kGroupGap + kLabelHeight + ui::kLabelGap;
// Leaves room right of the list for the remove button plus a group gap.
constexpr int kListWidth = kInner - kButtonWidth - ui::kGroupGap;
// The list stops a group gap above the bottom row, where the ignore box goes.
constexpr int kListHeight = kBottomRow - ui::kGroupGap - kListTop;

}  // namespace

RestoreOwnFilesCard::RestoreOwnFilesCard(ui::CardPanel& panel)
    : WizardPage(panel, CardName(RestoreWizardCard::CardDateien), CardTitle(RestoreWizardCard::CardDateien),
                 u"CardDateien", u"LblTitleDateien"),
      LblOwnFilesInfo(*this, u"LblOwnFilesInfo", {kMargin, kContentTop, kInner, kInfoHeight},
                      u"Die gelisteten Dateien werden in den DOKUMENTE Ordner des derzeit angemeldeten "
                      u"Windowsbenutzers eingespielt."),
      LblOwnFiles(*this, u"LblOwnFiles", {kMargin, LabelTop(kListTop), kListWidth, kLabelHeight},
                  u"&Gesicherte eigene Dateien:"),
      LBOwnFiles(*this, u"LBOwnFiles", {kMargin, kListTop, kListWidth, kListHeight},
                 ui::ListBoxOptions{.multiSelect = true, .sorted = true}),
      btnRemoveFile(*this, u"btnRemoveFile", {kRight - kButtonWidth, kListTop, kButtonWidth, kButtonHeight},
                    u"&Entfernen"),
      Boxes(*this, RestoreWizardCard::CardDateien, false, {kMargin, kBottomRow + 3, kInner}) {
  btnRemoveFile.SetHint(u"Ausgewählten Eintrag aus der Liste entfernen");
  // The button starts disabled. RenderOwnFilesAndSummary later sets it from removeOwnFileEnabled.
  btnRemoveFile.SetEnabled(false);
}

}  // namespace zn::app::restorewizard
