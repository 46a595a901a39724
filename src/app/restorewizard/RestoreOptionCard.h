#pragma once
// "4 Auswahl der Optionen": the Outlook options with "Alles"/"Keine".

#include "app/backupwizard/WizardPage.h"
#include "app/restorewizard/RestoreElementBoxes.h"
#include "ui/Button.h"

namespace zn::app::restorewizard {

class RestoreOptionCard : public wizard::WizardPage {
 public:
  explicit RestoreOptionCard(ui::CardPanel& panel);

  RestoreElementBoxes Boxes;  // "CBProgPrefs" ... "CBOptJunk"
  ui::Button btnAllOptions;
  ui::Button btnNoneOptions;
};

}  // namespace zn::app::restorewizard
