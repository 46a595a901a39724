#pragma once
// One page of the backup wizard's card panel with its title ("Auswahl der Daten (1/7)") at the top;
// the restore wizard's cards are pages of the same kind.

#include "app/backupwizard/WizardCard.h"
#include "ui/CardPanel.h"
#include "ui/Label.h"

namespace zn::app::wizard {

class WizardPage : public ui::Card {
 public:
  // The card carries the card's name ("01 Profil wählen") and shows its title at the top; name and
  // titleName name the card and the title's label.
  WizardPage(ui::CardPanel& panel, WizardCard card, std::u16string name, std::u16string titleName);
  // A page of another wizard laid out on the same grid (the restore wizard's cards).
  WizardPage(ui::CardPanel& panel, std::u16string_view caption, std::u16string_view title,
             std::u16string name, std::u16string titleName);

  ui::Label Title;
};

}  // namespace zn::app::wizard
