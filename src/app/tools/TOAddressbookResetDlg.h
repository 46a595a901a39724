/*
 * Declares the modal form of the address-book repair tool. Its labels, its profile combo box and
 * its help, repair and close buttons are public; the repair handler, the tool context and the list
 * of profile choices are private.
 */
#pragma once
// "Adressbuch-Ansicht korrigieren": the profile whose address book is repaired.

#include <functional>
#include <vector>

#include "app/tools/ProfileChoices.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace zn::app::tools {

class TOAddressbookResetDlg : public ui::Form {
 public:
  TOAddressbookResetDlg(ui::Form* owner, ToolContext context, std::function<void()> help, int dpi = 0);

  ui::Label LblInfo;
  ui::Label LblInfo2;
  ui::Label LblPrompt;
  ui::Label LblProfile;
  ui::ComboBox CmbProfile;
  ui::Button btnHelp;
  ui::Button btnRepair;
  ui::Button btnClose;

 private:
  void btnRepairClick();

  ToolContext context_;
  std::vector<ProfileChoice> profiles_;
};

}  // namespace zn::app::tools
