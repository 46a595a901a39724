/*
 * Maps each wizard card to its card-panel name and its shown title through one table indexed by
 * the card's value.
 */
#include "app/backupwizard/WizardCard.h"

#include <array>

namespace zn::app::wizard {
namespace {

struct CardTexts {
  std::u16string_view name;
  std::u16string_view title;
};

// The entries must follow the order of WizardCard's values, because both lookups index this array
// with CardIndex.
constexpr std::array<CardTexts, kCardCount> kCards = {{
    {u"00 Art der Sicherung", u"Art der Sicherung"},
    {u"01 Profil wählen", u"Auswahl der Daten (1/7)"},
    {u"02 Datendateien", u"Auswahl der Datendateien (2/7)"},
    {u"03 Elemente", u"Auswahl der Einstellungen (3/7)"},
    {u"04 Optionen", u"Auswahl der Optionen (4/7)"},
    {u"05 Office + Browser", u"Auswahl der Einstellungen (5/7)"},
    {u"06 Eigene Dateien", u"Sichern eigener Dateien (6/7)"},
    {u"07 Ende der Auswahl", u"Ende der Auswahl (7/7)"},
    {u"08 Backup", u"Backup der Daten"},
    {u"09 Report", u"Report"},
    {u"10 Aufgabenplaner", u"Automatische Sicherung planen"},
}};

}  // namespace

std::u16string_view CardName(WizardCard card) {
  // at() throws std::out_of_range for an index outside 0 to 10, e.g. for CardAt(11).
  return kCards.at(static_cast<size_t>(CardIndex(card))).name;
}

std::u16string_view CardTitle(WizardCard card) {
  return kCards.at(static_cast<size_t>(CardIndex(card))).title;
}

}  // namespace zn::app::wizard
