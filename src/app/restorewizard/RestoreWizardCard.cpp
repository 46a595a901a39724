/*
 * Looks up the panel name and the shown title of each wizard card in one table whose rows follow
 * the enum's values 0 to 9, so CardName and CardTitle both index it by CardIndex.
 */
#include "app/restorewizard/RestoreWizardCard.h"

#include <array>

namespace zn::app::restorewizard {
namespace {

struct CardTexts {
  std::u16string_view name;
  std::u16string_view title;
};

// Row i must belong to the card whose value is i; std::array::at throws std::out_of_range for a
// value outside 0 to 9.
constexpr std::array<CardTexts, kRestoreCardCount> kCards = {{
    {u"0 Art der Wiederherstellung", u"Art der Wiederherstellung"},
    {u"1 Auswahl des Backups", u"Auswahl des Backups (1/7)"},
    {u"2 Auswahl des Profils", u"Auswahl des Profils (2/7)"},
    {u"3 Auswahl der Daten", u"Auswahl der Daten (3/7)"},
    {u"4 Auswahl der Optionen", u"Auswahl der Optionen (4/7)"},
    {u"5 Zusätzliche Daten", u"Zusätzliche Daten (5/7)"},
    {u"6 Eigene Dateien", u"Einspielen eigener Dateien (6/7)"},
    {u"7 Ende der Auswahl", u"Ende der Auswahl (7/7)"},
    {u"8 Wiederherstellung", u"Wiederherstellen der Daten"},
    {u"9 Report", u"Report"},
}};

}  // namespace

std::u16string_view CardName(RestoreWizardCard card) {
  return kCards.at(static_cast<size_t>(CardIndex(card))).name;
}

std::u16string_view CardTitle(RestoreWizardCard card) {
  return kCards.at(static_cast<size_t>(CardIndex(card))).title;
}

}  // namespace zn::app::restorewizard
