/*
 * Keeps one tick per element check box and works out each box's offer from the stored context and
 * the accounts box's tick. Ticks change only through the private Tick, whose lookup throws for
 * unknown names; Saves, Count and FileKeyTicks read them back for the run and for task files.
 */
#include "backup/BackupSelection.h"

#include <stdexcept>

namespace zn::backup {

namespace {

const ElementDef& Element(std::u16string_view checkBox) {
  const ElementDef* element = FindElement(checkBox);
  if (!element) throw std::out_of_range("unknown element check box");
  return *element;
}

}  // namespace

BackupSelection::BackupSelection() {
  // The map's keys are views into the static element table, so they never outlive their strings.
  for (const ElementDef& element : ElementTable()) ticks_[element.checkBox] = true;
}

void BackupSelection::Offer(const ElementContext& context) {
  context_ = context;
  // A browser that is not installed shows its box disabled and unticked.
  for (const ElementDef& element : ElementTable()) {
    if (element.rule == OfferRule::Browser && !Enabled(element.checkBox)) Tick(element.checkBox) = false;
  }
}

ElementOffer BackupSelection::OfferOf(std::u16string_view checkBox) const {
  // The accounts box's tick is what enables or disables the passwords box.
  return OfferFor(Element(checkBox), context_, Ticked(u"CBSave9"));
}

bool BackupSelection::Ticked(std::u16string_view checkBox) const {
  return ticks_.at(Element(checkBox).checkBox);
}

bool BackupSelection::Enabled(std::u16string_view checkBox) const {
  return OfferOf(checkBox).enabled;
}

bool& BackupSelection::Tick(std::u16string_view checkBox) {
  return ticks_.at(Element(checkBox).checkBox);
}

void BackupSelection::SetTicked(std::u16string_view checkBox, bool ticked) {
  Tick(checkBox) = ticked;
}

bool BackupSelection::Saves(std::u16string_view checkBox) const {
  // Visibility is not looked at: a box hidden by a version rule that keeps it enabled still counts
  // when ticked.
  return Ticked(checkBox) && Enabled(checkBox);
}

void BackupSelection::All(ElementCard card) {
  // Table order: "CBSave9" is ticked before "CBSave9PW" asks whether it is enabled.
  for (const ElementDef& element : ElementTable()) {
    if (element.card == card) Tick(element.checkBox) = Enabled(element.checkBox);
  }
}

void BackupSelection::None(ElementCard card) {
  for (const ElementDef& element : ElementTable()) {
    if (element.card == card) Tick(element.checkBox) = false;
  }
}

size_t BackupSelection::Count(size_t tickedDataFiles, size_t ownFileEntries) const {
  // Example: 2 ticked data files, 1 own entry and 5 saved elements give 8.
  size_t count = tickedDataFiles + ownFileEntries;
  for (const ElementDef& element : ElementTable()) {
    if (Saves(element.checkBox)) ++count;
  }
  return count;
}

ElementTicks BackupSelection::FileKeyTicks() const {
  ElementTicks ticks;
  for (const ElementDef& element : ElementTable()) ticks.emplace(element.fileKey, Ticked(element.checkBox));
  return ticks;
}

void BackupSelection::ApplyFileKeyTicks(const ElementTicks& ticks) {
  for (const ElementDef& element : ElementTable()) {
    // Disabled browser boxes are left untouched, so they stay unticked when Offer ran first.
    if (element.rule == OfferRule::Browser && !Enabled(element.checkBox)) continue;
    auto found = ticks.find(element.fileKey);
    // Example: ticks holding only ZNU4 = false untick CBSave4 and tick every other box except
    // disabled browser ones.
    Tick(element.checkBox) = found == ticks.end() || found->second;
  }
}

}  // namespace zn::backup
