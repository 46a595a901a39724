/*
 * Turns a backup job into overview lines, each with a status key, a group caption and a caption
 * without accelerator. BuildOverview walks the element table in its order for the ticked check
 * boxes, then appends fixed lines for own files and data files. SetPicture and DoneLines work on
 * the vector it returns, matching lines by key.
 */
#include "app/wizard/BackupOverview.h"

namespace zn::app::wizard {
namespace {

constexpr char16_t kOutlookGroup[] = u"Outlook Elemente";
constexpr char16_t kOptionsGroup[] = u"Outlook Optionen";
constexpr char16_t kOfficeGroup[] = u"Office + OneNote";
constexpr char16_t kBrowserGroup[] = u"Browser-Daten";
constexpr char16_t kOwnFilesGroup[] = u"Eigene Dateien";
constexpr char16_t kDataFilesGroup[] = u"Outlook-Datendateien";

// A caption without its accelerator: "&" goes, "&&" becomes "&".
std::u16string Plain(std::u16string_view caption) {
  std::u16string text;
  for (size_t i = 0; i < caption.size(); ++i) {
    // An "&" that is not the last character is dropped and the character after it kept, so
    // "&Signaturen" gives "Signaturen" and "A&&B" gives "A&B"; a trailing "&" stays.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

std::u16string_view GroupOf(const backup::ElementDef& element) {
  switch (element.card) {
    case backup::ElementCard::Elements:
      return kOutlookGroup;
    case backup::ElementCard::Options:
      return kOptionsGroup;
    case backup::ElementCard::OfficeBrowser:
      break;
  }
  // Only the OfficeBrowser card reaches here; its elements go to the browser group by their offer
  // rule, and CBSave6 is counted there too.
  const bool browser = element.rule == backup::OfferRule::Browser || element.checkBox == u"CBSave6";
  return browser ? kBrowserGroup : kOfficeGroup;
}

}  // namespace

std::vector<OverviewLine> BuildOverview(const backup::BackupJob& job, const backup::ElementContext& context) {
  std::vector<OverviewLine> lines;
  for (const auto& element : backup::ElementTable()) {
    if (!job.Has(std::u16string(element.checkBox))) continue;
    std::u16string key(backup::StatusKeyFor(element, context));
    // CBSave6 always gets the key "IE", and this runs before the empty check, so a ticked CBSave6
    // is never dropped.
    if (element.checkBox == u"CBSave6") key = u"IE";
    if (key.empty()) continue;
    const backup::ElementOffer offer = backup::OfferFor(element, context, true);
    lines.push_back({key, std::u16string(GroupOf(element)), Plain(offer.caption)});
  }
  if (!job.ownFiles.empty()) lines.push_back({u"OwnFiles", kOwnFilesGroup, u"Eigene Dateien und Ordner"});
  if (!job.dataFiles.empty()) {
    lines.push_back({u"DataFiles", kDataFilesGroup, u"Outlook-Datendateien"});
    if (job.outlookVersion > 9) lines.push_back({u"Filter", kDataFilesGroup, u"E-Mail Regeln"});
    if (job.outlookVersion > 11 && !job.Has(u"CBSave7"))
      lines.push_back({u"Cats", kDataFilesGroup, u"Kontakt-Kategorien"});
  }
  return lines;
}

void SetPicture(std::vector<OverviewLine>& lines, std::u16string_view key, int picture) {
  for (auto& line : lines) {
    if (line.key != key) continue;
    line.picture = picture;
    // Every line with this key is updated, so duplicate keys all change; an unknown key changes
    // nothing.
    line.enabled = picture != 2;  // the source is absent here
  }
}

int DoneLines(const std::vector<OverviewLine>& lines) {
  int done = 0;
  for (const auto& line : lines)
    if (line.picture >= 0 && line.picture != 9) ++done;
  return done;
}

}  // namespace zn::app::wizard
