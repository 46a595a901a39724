#pragma once
// The password prompt for an encrypted backup.

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace zn::app {

class TPasswortEncryptDlg : public ui::Form {
 public:
  explicit TPasswortEncryptDlg(ui::Form* owner);

  ui::Label LblInfo;
  ui::Label LblPassword;
  ui::Edit PasswortEdit;
  ui::Button BtnOK;
  ui::Button BtnCancel;
};

}  // namespace zn::app
