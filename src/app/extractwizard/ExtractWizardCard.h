#pragma once
// The two cards of the extract wizard's card panel, by index, with their titles.

#include <string_view>

namespace zn::app::extractwizard {

enum class ExtractWizardCard : int {
  CardSelect = 0,   // the backup and, optionally, the profile
  CardExtract = 1,  // the data files and the target folder
};

inline constexpr int kExtractCardCount = 2;

inline std::u16string_view CardTitle(ExtractWizardCard card) {
  return card == ExtractWizardCard::CardSelect ? u"Auswahl des Backups (1/2)"
                                               : u"Auswahl der Datendateien (2/2)";
}

}  // namespace zn::app::extractwizard
