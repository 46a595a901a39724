/*
 * Builds the check boxes of one restore card from the shared line table and stacks the visible
 * ones in a column, growing each box to fit its wrapped caption.
 */
#include "app/restorewizard/RestoreElementBoxes.h"

#include <algorithm>

#include "app/backupwizard/WizardLayout.h"

namespace zn::app::restorewizard {
namespace {

using ui::kCheckHeight;

constexpr int kSubIndent = 20;  // "bestehende löschen" under the Internet Explorer line

}  // namespace

RestoreElementBox::RestoreElementBox(ui::Control& card, const RestoreElementLine& line)
    : line(line), box(card, CheckBoxName(line), {ui::kMargin, 0, 100, kCheckHeight}, line.caption) {
  // Word wrap lets Arrange measure long captions; the width of 100 holds only until Arrange sets
  // the bounds.
  box.SetWordWrap(true);
}

RestoreElementBoxes::RestoreElementBoxes(ui::Control& card, RestoreWizardCard which, bool browsers,
                                         BoxColumn column)
    : column_(column) {
  // Keeps the lines of this card whose browser flag matches, in table order.
  for (const RestoreElementLine& line : RestoreElementLines())
    if (line.card == which && line.browser == browsers) Rows.emplace_back(card, line);
  Arrange();
}

RestoreElementBox* RestoreElementBoxes::Find(std::u16string_view key) {
  const RestoreElementLine* line = FindRestoreLine(key);
  // Rows are matched by the address of their table line, so a key the table does not know finds no
  // row.
  for (RestoreElementBox& row : Rows)
    if (&row.line == line) return &row;
  return nullptr;
}

int RestoreElementBoxes::Arrange() {
  const auto [left, top0, width] = column_;
  int top = top0;
  for (RestoreElementBox& row : Rows) {
    // Hidden rows take no space, so a change of visibility needs a new Arrange.
    if (!row.box.Visible()) continue;
    const int indent = row.line.key == u"IEDelete" ? kSubIndent : 0;
    ui::CheckBox& box = row.box;
    box.SetBounds({left + indent, top, width - indent, kCheckHeight});
    // The box first gets its width so NeededHeight can wrap the caption, and any height beyond one
    // label line is added to the box.
    const int height = std::max(kCheckHeight, box.NeededHeight() + kCheckHeight - ui::kLabelHeight);
    box.SetBounds({left + indent, top, width - indent, height});
    top += height + wizard::kRowPitch - kCheckHeight;
  }
  // The top just below the last row, where the caller can place what follows.
  return top;
}

}  // namespace zn::app::restorewizard
