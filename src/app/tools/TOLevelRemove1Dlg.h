/*
 * Declares the form of the extension-unblocking tool. Its controls are public, and the only
 * private member is the tool context that the release and show handlers use.
 */
#pragma once
// "Dateiendungen freigeben": the attachment extensions Outlook no longer blocks.

#include <functional>

#include "app/tools/ToolContext.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace zn::app::tools {

class TOLevelRemove1Dlg : public ui::Form {
 public:
  TOLevelRemove1Dlg(ui::Form* owner, ToolContext context, std::function<void()> help, int dpi = 0);

  ui::Label LblInfo;
  ui::Label LblHeading;
  ui::Edit EdtExtensions;
  ui::Button btnHelp;
  ui::Button btnRelease;
  ui::Button btnClose;

 private:
  ToolContext context_;
};

}  // namespace zn::app::tools
