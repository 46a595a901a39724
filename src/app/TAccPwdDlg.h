#pragma once
// The passwords of the restored mail accounts, for the user to note down.

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Memo.h"

namespace zn::app {

class TAccPwdDlg : public ui::Form {
 public:
  explicit TAccPwdDlg(ui::Form* owner);

  ui::Label LblHeading;
  ui::Memo MemoPwd;
  ui::Button BtnClose;
};

}  // namespace zn::app
