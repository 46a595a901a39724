#pragma once
// "09 Report": the report of the run, in a fixed-pitch font so that its columns line up.

#include "app/backupwizard/WizardPage.h"
#include "ui/Memo.h"

namespace zn::app::wizard {

class WizardReportCard : public WizardPage {
 public:
  explicit WizardReportCard(ui::CardPanel& panel);

  ui::Memo Memo1;  // read-only
};

}  // namespace zn::app::wizard
