#pragma once
// One page of the backup wizard's card panel with its title ("Auswahl der Daten (1/7)") at the top.

#include "app/backupwizard/WizardCard.h"
#include "ui/CardPanel.h"
#include "ui/Label.h"

namespace zn::app::wizard {

class WizardPage : public ui::Card {
 public:
  // The card carries the card's name ("01 Profil wählen") and shows its title at the top; name and
  // titleName name the card and the title's label.
  WizardPage(ui::CardPanel& panel, WizardCard card, std::u16string name, std::u16string titleName);

  ui::Label Title;
};

}  // namespace zn::app::wizard
