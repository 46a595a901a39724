#pragma once
// A small modal dialog of the gallery: asks for an archive password.

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace zn::gallery {

class PasswordPrompt : public ui::Form {
 public:
  explicit PasswordPrompt(ui::Form* owner);

  ui::Label LblInfo;
  ui::Label LblPassword;
  ui::Edit PasswortEdit;
  ui::Button BtnOK;
  ui::Button BtnCancel;
};

}  // namespace zn::gallery
