/*
 * Builds the element-selection card. The left half holds a checkable list of the backup's data
 * files, with a panel of tick-all and clear-all buttons beneath it. The second column holds the
 * CardElemente check boxes from the shared line table, starting at the same top as the list.
 * RestoreWizard::Wire later hooks the list and buttons to the flow.
 */
#include "app/restorewizard/RestoreElementCard.h"

#include "app/backupwizard/WizardLayout.h"

namespace zn::app::restorewizard {
namespace {

using namespace wizard;
using ui::kButtonHeight, ui::kButtonWidth, ui::kGap, ui::kLabelHeight, ui::kMargin;

// The list starts one label row plus the label gap below the content top, leaving room for its
// caption label above it.
constexpr int kListTop = kContentTop + kLabelHeight + ui::kLabelGap;
// The list reaches down to one gap above the bottom row, where the All/None panel sits.
constexpr int kListHeight = kBottomRow - kGap - kListTop;

}  // namespace

RestoreElementCard::RestoreElementCard(ui::CardPanel& panel)
    : WizardPage(panel, CardName(RestoreWizardCard::CardElemente), CardTitle(RestoreWizardCard::CardElemente),
                 u"CardElemente", u"LblTitleElemente"),
      LblDataFiles(*this, u"LblDataFiles", {kMargin, LabelTop(kListTop), kHalf, kLabelHeight},
                   u"Date&ndateien der Sicherung:"),
      LBDataFiles(*this, u"LBDataFiles", {kMargin, kListTop, kHalf, kListHeight},
                  ui::ListBoxOptions{.checkBoxes = true}),
      PnlDataFilesAll(*this, u"PnlDataFilesAll", {kMargin, kBottomRow, kHalf, kButtonHeight}),
      btnAllDataFiles(PnlDataFilesAll, u"btnAllDataFiles", {0, 0, kButtonWidth, kButtonHeight}, kAllCaption),
      btnNoneDataFiles(PnlDataFilesAll, u"btnNoneDataFiles",
                       {kButtonWidth + kGap, 0, kButtonWidth, kButtonHeight}, kNoneCaption),
      LblElements(*this, u"LblElements", {kSecondColumn, LabelTop(kListTop), kHalf, kLabelHeight},
                  u"Outlook Elemente:"),
      Boxes(*this, RestoreWizardCard::CardElemente, false, {kSecondColumn, kListTop, kHalf}) {
  btnAllDataFiles.SetHint(u"Alle Datendateien auswählen");
  btnNoneDataFiles.SetHint(u"Keine Datendatei auswählen");
}

}  // namespace zn::app::restorewizard
