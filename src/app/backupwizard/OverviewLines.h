#pragma once
// The lines of the overview on the backup card: one short caption per element under its group
// heading, found by the status key under which the run reports the element's picture.

#include <span>
#include <string_view>

namespace zn::app::wizard {

enum class OverviewGroup { OutlookElements, OutlookOptions, OfficeOneNote, Browsers, OwnFiles, DataFiles };

struct OverviewEntry {
  OverviewGroup group;
  std::u16string_view statusKey;  // "Pop3", ...; "Edge" stands for "EdgeChrome" as well
  std::u16string_view checkBox;   // the element's box; empty for lines that follow the data files
  std::u16string_view caption;
};

// In the order shown, grouped.
std::span<const OverviewEntry> OverviewLines();
// "Outlook Elemente", ...
std::u16string_view OverviewGroupCaption(OverviewGroup group);
// The key the overview files a status key under: "EdgeChrome" is the Edge line.
std::u16string_view OverviewKey(std::u16string_view statusKey);

}  // namespace zn::app::wizard
