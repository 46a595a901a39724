#pragma once
// The borderless wait window: a message and, while a program is given time to end, the seconds
// left in its second line.

#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace zn::app {

class TSyncingDlg : public ui::Form {
 public:
  // Centred on the screen, or with its top-left corner at `corner` (screen pixels).
  TSyncingDlg(ui::Form* owner, std::optional<ui::Point> corner);

  ui::Panel PnlFrame;
  ui::Label LblMessage;
  ui::Label LblSeconds;
};

}  // namespace zn::app
