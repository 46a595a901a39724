#pragma once
// The element cards "03 Elemente", "04 Optionen" and "05 Office + Browser": one check box per
// element of the element table with its caption, a note in place of a box that the Outlook
// version hides, and the "Alle"/"Keine" buttons. The Office + Browser card sets its boxes in two
// groups side by side.

#include <deque>
#include <optional>

#include "app/backupwizard/WizardPage.h"
#include "backup/ElementTable.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/GroupBox.h"

namespace zn::app::wizard {

class WizardElementCard : public WizardPage {
 public:
  WizardElementCard(ui::CardPanel& panel, backup::ElementCard kind);

  struct Row {
    Row(ui::Control& card, const backup::ElementDef& element);
    const backup::ElementDef& element;
    ui::CheckBox box;               // named as the table names it ("CBSave9"), ticked
    std::optional<ui::Label> note;  // "CBSave7Note", for elements the table gives a note
  };

  // nullptr when the box is not on this card.
  Row* Find(std::u16string_view checkBox);
  // Shows the box as offered (visible, enabled, caption) or its note in its place, and lays the
  // card out again.
  void ShowOffer(std::u16string_view checkBox, const backup::ElementOffer& offer);
  // Lays the shown boxes and notes out one under the other, without gaps for hidden ones.
  void Arrange();

  std::optional<ui::GroupBox> GrpOffice, GrpBrowser;  // the Office + Browser card only
  std::deque<Row> Rows;
  ui::Button BtnAll;   // "btnAllElements", "btnAllOptions", "btnAllBCMOffice"
  ui::Button BtnNone;  // "btnNoneElements", "btnNoneOptions", "btnNoneBCMOffice"

 private:
  std::deque<Row> MakeRows(backup::ElementCard kind);
  int ArrangeColumn(bool browsers, int left, int width, int top);
  backup::ElementCard kind_;
};

}  // namespace zn::app::wizard
