/*
 * Builds the own-files card: an info text at the top, a sorted multi-select list with three
 * buttons stacked to its right, a hidden wait label below those buttons, and a remember checkbox
 * on the bottom row. The constructor only places and configures the controls and attaches no
 * handlers.
 */
#include "app/backupwizard/WizardOwnFilesCard.h"

#include "app/backupwizard/WizardLayout.h"
#include "app/backupwizard/WizardMessages.h"

namespace zn::app::wizard {
namespace {

using ui::kButtonHeight, ui::kGap, ui::kMargin;
using ui::Rect;

constexpr int kButtonWidth = 150;  // "Ordner hinzufügen..." needs more than the standard width
// The list starts 38 units below the content top plus room for its label, so LblFileBox, placed at
// LabelTop(kListTop), sits just above the list.
constexpr int kListTop = kContentTop + 38 + ui::kLabelHeight + ui::kLabelGap;
// The list and the button column share the inner width: the list gets what is left after the
// 150-wide buttons and one group gap.
constexpr int kListWidth = kInner - kButtonWidth - ui::kGroupGap;
constexpr int kButtonLeft = kRight - kButtonWidth;
// The list stretches down to one group gap above the bottom row, where ChkRemFiles sits.
constexpr int kListHeight = kBottomRow - ui::kGroupGap - kListTop;

Rect SideButton(int index) {
  // Slots step down from the list top by button height plus gap, so index 0 lines up with the
  // list's top edge. Index 3, the slot after the third button, anchors LblWait.
  return {kButtonLeft, kListTop + index * (kButtonHeight + kGap), kButtonWidth, kButtonHeight};
}

}  // namespace

WizardOwnFilesCard::WizardOwnFilesCard(ui::CardPanel& panel)
    : WizardPage(panel, WizardCard::CardOwnFiles, u"CardOwnFiles", u"LblTitleOwnFiles"),
      LblOwnFilesInfo(*this, u"LblOwnFilesInfo", {kMargin, kContentTop, kInner, 30},
                      u"Sichern Sie zusätzlich Dateien und Ordner, die sich in Ihrem Ordner \"Dokumente\" "
                      u"oder einem seiner Unterordner befinden."),
      LblFileBox(*this, u"LblFileBox", {kMargin, LabelTop(kListTop), kListWidth, ui::kLabelHeight},
                 u"Zu &sichernde Dateien und Ordner:"),
      FileBox(*this, u"FileBox", {kMargin, kListTop, kListWidth, kListHeight},
              ui::ListBoxOptions{.multiSelect = true, .sorted = true}),
      BtnAddFiles(*this, u"BtnAddFiles", SideButton(0), u"&Dateien hinzufügen..."),
      BtnAddFolder(*this, u"BtnAddFolder", SideButton(1), u"&Ordner hinzufügen..."),
      BtnRemoveFile(*this, u"BtnRemoveFile", SideButton(2), u"&Entfernen"),
      LblWait(*this, u"LblWait", {kButtonLeft, SideButton(3).top + ui::kGroupGap, kButtonWidth, 60},
              messages::kOwnFilesWait),
      ChkRemFiles(*this, u"ChkRemFiles", {kMargin, kBottomRow + 3, kInner, ui::kCheckHeight},
                  u"Liste der eigenen Dateien für die nächste Sicherung &merken") {
  // Lets the long info sentence break across lines inside its 30-unit-high box instead of being
  // cut at kInner.
  LblOwnFilesInfo.SetWordWrap(true);
  LblWait.SetVisible(false);
}

}  // namespace zn::app::wizard
