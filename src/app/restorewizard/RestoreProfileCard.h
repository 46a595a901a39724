#pragma once
// "2 Auswahl des Profils": the mail profile the backup is restored into, the red warning about
// its data being overwritten, and the way on without Outlook data.

#include "app/backupwizard/WizardPage.h"
#include "app/restorewizard/RestoreElementBoxes.h"
#include "ui/ListBox.h"

namespace zn::app::restorewizard {

class RestoreProfileCard : public wizard::WizardPage {
 public:
  explicit RestoreProfileCard(ui::CardPanel& panel);

  ui::Label LblProfiles;
  ui::ListBox LBProfiles;
  ui::Label LblProfileWarning;  // red
  RestoreElementBoxes Boxes;    // "CBWithoutOutlook", hidden
};

}  // namespace zn::app::restorewizard
