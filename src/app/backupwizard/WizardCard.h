#pragma once
// The cards of the backup wizard's card panel, by index, with their names and titles.

#include <string_view>

namespace zn::app::wizard {

enum class WizardCard : int {
  CardStart = 0,
  CardProfile = 1,
  CardDataFiles = 2,
  CardElements = 3,
  CardOptions = 4,
  CardOfficeBrowser = 5,
  CardOwnFiles = 6,
  CardAutomat = 7,
  CardBackup = 8,
  CardReport = 9,
  CardTask = 10,
};

inline constexpr int kCardCount = 11;

// The card's name in the card panel ("00 Art der Sicherung" ... "10 Aufgabenplaner").
std::u16string_view CardName(WizardCard card);
// The title shown above the card ("Auswahl der Daten (1/7)", ...).
std::u16string_view CardTitle(WizardCard card);

inline int CardIndex(WizardCard card) {
  return static_cast<int>(card);
}
inline WizardCard CardAt(int index) {
  return static_cast<WizardCard>(index);
}

}  // namespace zn::app::wizard
