#pragma once
// The cards of the restore wizard's card panel, by index, with their names and titles.

#include <string_view>

namespace zn::app::restorewizard {

enum class RestoreWizardCard : int {
  CardStart = 0,
  CardSelectBackup = 1,
  CardProfile = 2,
  CardElemente = 3,
  CardOptionen = 4,
  CardOfficeBrowser = 5,
  CardDateien = 6,
  CardEndAuswahl = 7,
  CardRestore = 8,
  CardReport = 9,
};

inline constexpr int kRestoreCardCount = 10;

// The card's name in the card panel ("0 Art der Wiederherstellung" ... "9 Report").
std::u16string_view CardName(RestoreWizardCard card);
// The title shown above the card ("Auswahl des Backups (1/7)", ...).
std::u16string_view CardTitle(RestoreWizardCard card);

inline int CardIndex(RestoreWizardCard card) {
  return static_cast<int>(card);
}

}  // namespace zn::app::restorewizard
