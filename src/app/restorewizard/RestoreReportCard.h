#pragma once
// "9 Report": the report of the restore, in a fixed-pitch font so that its columns line up.

#include "app/backupwizard/WizardPage.h"
#include "ui/Memo.h"

namespace zn::app::restorewizard {

class RestoreReportCard : public wizard::WizardPage {
 public:
  explicit RestoreReportCard(ui::CardPanel& panel);

  ui::Label LblReportInfo;
  ui::Memo Memo1;  // read-only
};

}  // namespace zn::app::restorewizard
