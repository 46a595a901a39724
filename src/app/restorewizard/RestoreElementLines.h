#pragma once
// The element lines of the restore wizard: one check box per element a backup can give back, on
// its card, with its caption, and the overview line that shows its status picture while the
// restore runs. Keys are the status keys of the archive comment ("Pop3", "OptJunk"), plus "IE"
// (the Internet Explorer favourites), "IEDelete" (delete the existing favourites first),
// "WithoutOutlook" (go on without Outlook data) and "OwnFilesIgnore" (leave the own files out).

#include <span>
#include <string_view>

#include "app/backupwizard/OverviewLines.h"
#include "app/restorewizard/RestoreWizardCard.h"

namespace zn::app::restorewizard {

// The buttons that tick or clear every enabled line of a card, or every data file.
inline constexpr std::u16string_view kAllCaption = u"A&lles";
inline constexpr std::u16string_view kNoneCaption = u"Ke&ine";

struct RestoreElementLine {
  std::u16string_view key;
  RestoreWizardCard card;  // CardProfile, CardElemente, CardOptionen, CardOfficeBrowser, CardDateien
  bool browser;            // in the browser group of the additional-data card
  std::u16string_view caption;
  // The caption for the other installation: the Chromium-based Edge, an Opera before version 16.
  std::u16string_view otherCaption = {};
};

// In the order of their cards, top to bottom.
std::span<const RestoreElementLine> RestoreElementLines();
// The line of a key; "EdgeChrome" finds the Edge line. nullptr for an unknown key.
const RestoreElementLine* FindRestoreLine(std::u16string_view key);
// The name of the line's check box: "CB" + key ("CBPop3").
std::u16string CheckBoxName(const RestoreElementLine& line);
// The overview line (group and label) that shows the line's status picture while the restore
// runs; nullptr for the lines without one ("IEDelete", "WithoutOutlook", "OwnFilesIgnore").
const wizard::OverviewEntry* OverviewLineOf(const RestoreElementLine& line);

}  // namespace zn::app::restorewizard
