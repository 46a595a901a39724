#pragma once
// "Outlook zurücksetzen": the boxes of what to delete and whether it goes to the recycle bin.

#include <functional>

#include "app/tools/OutlookReset.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"

namespace zn::app::tools {

class TOutlookResetDlg : public ui::Form {
 public:
  TOutlookResetDlg(ui::Form* owner, ToolContext context, std::function<void()> help, int dpi = 0);

  ResetChoice Choice() const;

  ui::Label LblInfo;
  ui::Label LblData;
  ui::CheckBox chkOutlookData;
  ui::Label LblRegistry;
  ui::CheckBox chkRegistryProfiles;
  ui::CheckBox chkRegistryOptions;
  ui::Bevel BvlTrash;
  ui::CheckBox chkTrashcan;
  ui::Button btnHelp;
  ui::Button btnOk;
  ui::Button btnClose;

 private:
  void BoxClick();
  void btnOkClick();

  ToolContext context_;
};

}  // namespace zn::app::tools
