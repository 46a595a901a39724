#pragma once
// "8 Wiederherstellung": the overview of the chosen elements with their status pictures, the
// status line, the percentage and the progress of the current archive operation.

#include "app/backupwizard/OverviewBox.h"
#include "app/backupwizard/WizardPage.h"
#include "ui/ProgressBar.h"

namespace zn::app::restorewizard {

class RestoreRunCard : public wizard::WizardPage {
 public:
  explicit RestoreRunCard(ui::CardPanel& panel);

  wizard::OverviewBox Overview;  // "sbOverview"; lines "ImgOv" / "LblOv" + status key
  ui::Label LblStatus;
  ui::Label lblPercent;  // the progress bar's hint: the percentage followed by "%"
  ui::ProgressBar ProgressRestore;
};

}  // namespace zn::app::restorewizard
