#pragma once
// The element ticks of a backup selection as the wizard's cards show them: defaults, the offer
// for the Outlook in use and the browsers found, all/none per card, the accounts/passwords link,
// the count of chosen items, and the element keys of task and selection files.

#include <map>
#include <string>
#include <string_view>

#include "backup/ElementTable.h"

namespace zn::backup {

using ElementTicks = std::map<std::u16string, bool, std::less<>>;

class BackupSelection {
 public:
  // Every box ticked; offered as on a computer without Outlook and browsers until Offer.
  BackupSelection();

  // On entering the element cards, and in an unattended run before the task file's keys apply.
  // The boxes of browsers that are not installed are unticked.
  void Offer(const ElementContext& context);
  const ElementContext& Context() const { return context_; }

  // Throws std::out_of_range for a name that is not in the element table.
  ElementOffer OfferOf(std::u16string_view checkBox) const;
  bool Ticked(std::u16string_view checkBox) const;
  bool Enabled(std::u16string_view checkBox) const;
  // A tick of "CBSave9" enables or disables "CBSave9PW" with it.
  void SetTicked(std::u16string_view checkBox, bool ticked);
  // Ticked and enabled: the run saves exactly these.
  bool Saves(std::u16string_view checkBox) const;

  // "Alle": every box of the card ticked when enabled, unticked when disabled.
  void All(ElementCard card);
  // "Keine": every box of the card unticked (on the element card "CBSave9PW" with it).
  void None(ElementCard card);

  // Chosen items for the progress bar and the final check: ticked data files, own-file entries
  // and one for every element box that is ticked and enabled.
  size_t Count(size_t tickedDataFiles, size_t ownFileEntries) const;

  // Ticks by file key ("ZNU9", "IE0", "ZNPT1", ...), as task and selection files store them.
  ElementTicks FileKeyTicks() const;
  // Applies a file's ticks: a key that is missing reads as ticked; browser keys change only boxes
  // that are enabled on this computer.
  void ApplyFileKeyTicks(const ElementTicks& ticks);

 private:
  bool& Tick(std::u16string_view checkBox);
  ElementContext context_;
  std::map<std::u16string_view, bool> ticks_;
};

}  // namespace zn::backup
