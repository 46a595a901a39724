#pragma once
// The check boxes of the restore wizard's element lines on one card, in the table's order, laid
// out one under the other; "bestehende löschen" is indented below the Internet Explorer line.

#include <deque>

#include "app/restorewizard/RestoreElementLines.h"
#include "ui/CheckBox.h"

namespace zn::app::restorewizard {

struct RestoreElementBox {
  RestoreElementBox(ui::Control& card, const RestoreElementLine& line);
  const RestoreElementLine& line;
  ui::CheckBox box;  // "CB" + key, unticked
};

// Where the boxes go: a column of the card, from its top down.
struct BoxColumn {
  int left, top, width;
};

class RestoreElementBoxes {
 public:
  // The lines of the card; on the additional-data card those of the browser group or the others.
  RestoreElementBoxes(ui::Control& card, RestoreWizardCard which, bool browsers, BoxColumn column);

  // nullptr when the key's line is not among these.
  RestoreElementBox* Find(std::u16string_view key);
  // Lays the shown boxes out down the column, each as high as its wrapped caption needs, without
  // gaps for hidden ones; returns the top of the next free row.
  int Arrange();

  std::deque<RestoreElementBox> Rows;

 private:
  BoxColumn column_;
};

}  // namespace zn::app::restorewizard
