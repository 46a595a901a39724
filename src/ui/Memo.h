#pragma once
// A text of many lines: reports, logs, lists of passwords.

#include <vector>

#include "ui/Edit.h"

namespace zn::ui {

class Memo : public Edit {
 public:
  // Without word wrap the memo scrolls sideways too.
  Memo(Control& parent, std::u16string name, const Rect& bounds, bool wordWrap = true);

  std::vector<std::u16string> Lines() const;
  void SetLines(const std::vector<std::u16string>& lines);
  // Adds a line at the end and shows it (report lines during a run).
  void AppendLine(std::u16string_view line);
  void Clear() { SetText(u""); }
};

}  // namespace zn::ui
