#pragma once
// One card of the backup wizard with its title ("Auswahl der Daten (1/7)") at the top.

#include "ui/CardPanel.h"
#include "ui/Label.h"

namespace zn::app::wizard {

class WizardCard : public ui::Card {
 public:
  // caption: the card's name ("01 Profil wählen"); title: the text shown at its top.
  WizardCard(ui::CardPanel& panel, std::u16string name, std::u16string_view caption, std::u16string titleName,
             std::u16string_view title);

  ui::Label Title;
};

}  // namespace zn::app::wizard
