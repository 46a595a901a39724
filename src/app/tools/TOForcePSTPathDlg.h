#pragma once
// "Outlook Standardverzeichnis ändern": the folder in which Outlook creates new data files.

#include <functional>

#include "app/tools/ToolContext.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace zn::app::tools {

class TOForcePSTPathDlg : public ui::Form {
 public:
  TOForcePSTPathDlg(ui::Form* owner, ToolContext context, std::function<void()> help, int dpi = 0);

  ui::Label LblInfo;
  ui::Label LblCurrentCaption;
  ui::Label LblCurrent;
  ui::Label LblNew;
  ui::Edit EdtFolder;
  ui::Button btnBrowse;
  ui::Button btnHelp;
  ui::Button btnChange;
  ui::Button btnClose;

 private:
  void btnBrowseClick();
  void btnChangeClick();

  ToolContext context_;
};

}  // namespace zn::app::tools
