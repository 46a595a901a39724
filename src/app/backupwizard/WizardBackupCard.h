#pragma once
// "08 Backup": the overview of the chosen elements with their status pictures, the status line,
// the percentage and progress of the current archive operation, and the shutdown choice.

#include "app/backupwizard/OverviewBox.h"
#include "app/backupwizard/WizardPage.h"
#include "ui/CheckBox.h"
#include "ui/ProgressBar.h"

namespace zn::app::wizard {

class WizardBackupCard : public WizardPage {
 public:
  explicit WizardBackupCard(ui::CardPanel& panel);

  OverviewBox Overview;
  ui::Label LblStatus;
  ui::Label lblPercent;
  ui::ProgressBar ProgressBackup;
  ui::CheckBox chkShutDown;
};

}  // namespace zn::app::wizard
