#pragma once
// "7 Ende der Auswahl": what will be restored into which profile, or in red that nothing is
// chosen.

#include "app/backupwizard/WizardPage.h"

namespace zn::app::restorewizard {

class RestoreSummaryCard : public wizard::WizardPage {
 public:
  explicit RestoreSummaryCard(ui::CardPanel& panel);

  ui::Label LblSummary;  // black, or the style's red when nothing is chosen
};

}  // namespace zn::app::restorewizard
