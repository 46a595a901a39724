/*
 * Writes the junk-mail values from "JUNK.PUID" back into the registry sections of the target
 * profile. RestoreJunkMailSettings reads the entry into memory, parses its lines and collects the
 * sections (below the account manager from Outlook 2010 on). One JunkMailWriter then applies all
 * lines to each section in turn while progress is reported. When no value went anywhere, the lists
 * are exported as files instead.
 */
#include "restore/JunkMailRestore.h"

#include "backup/JunkMailList.h"
#include "foundation/IniFileBytes.h"
#include "foundation/RegistryHelpers.h"
#include "outlook/HexBytes.h"
#include "outlook/ProfileLayout.h"
#include "restore/EntryBytes.h"
#include "restore/JunkListExport.h"
#include "restore/JunkMailLines.h"
#include "restore/RegistryFileRestore.h"
#include "text/Case.h"
#include "text/Format.h"

namespace zn::restore {

namespace {

constexpr std::u16string_view kJunkFile = u"JUNK.PUID";
// From Outlook 2010 on every account keeps its own lists.
constexpr int kFirstWithAccountLists = 14;

constexpr std::u16string_view kNoAccountFound =
    u"Beim Wiederherstellen der Junk-Einstellungen konnte keines der gesicherten Mailkonten gefunden werden! "
    u"Daher werden die blockierten und sicheren Empfänger bzw. Absender in entsprechende Dateien exportiert, "
    u"die Sie dann in Outlook importieren können.\r\rGeben Sie dafür im nächsten Schritt einen Ordner an, in "
    u"den die Einstellungen dateiweise exportiert werden können!";

class JunkMailWriter {
 public:
  JunkMailWriter(RestoreContext& run, const std::vector<JunkLine>& lines)
      : run_(run),
        reg_(run.platform.registry, run.platform.system),
        lines_(lines),
        profile_(run.session.RegTreeToUse + u"\\" + run.session.ZNUFiles.ProfilName) {}

  // True when a value went into the section.
  bool Apply(const backup::JunkSection& section) {
    // The lines of one file section are taken as lying together: the first line that applies fixes
    // the section, and the next junk-mail line of another section ends the pass.
    std::u16string fileSection;
    bool written = false;
    for (const JunkLine& line : lines_) {
      if (!backup::IsJunkMailValue(line.valueName)) continue;
      if (!fileSection.empty() && !text::EqualsNoCase(line.section, fileSection)) break;
      if (!Applies(line, section)) continue;
      if (fileSection.empty()) {
        fileSection = line.section;
        ReportAccount(section);
      }
      // A value whose hex does not decode is skipped; true needs at least one successful write.
      const auto bytes = outlook::BytesOfHex(line.hex);
      if (bytes && reg_.WriteBinary(foundation::kRootCurrentUser, outlook::KeyPath(profile_, section.uid),
                                    line.valueName, *bytes))
        written = true;
    }
    return written;
  }

 private:
  bool Applies(const JunkLine& line, const backup::JunkSection& section) const {
    // A line without an account applies to every section, but only when the backup is older than
    // Outlook 2010; otherwise the accounts must match, ignoring case.
    if (line.account.empty()) return run_.session.BackupedVersion() < kFirstWithAccountLists;
    return text::EqualsNoCase(line.account, section.account);
  }

  void ReportAccount(const backup::JunkSection& section) {
    // The wording follows the target version (Cur), while Applies looks at the backed-up one.
    if (run_.session.Cur() >= kFirstWithAccountLists) {
      run_.report.Add(text::Format(u"Junk-Einstellungen wiederhergestellt für das Mailkonto %s.\r\n",
                                   {JunkAccountText(section.account)}));
    } else {
      run_.report.Add(u"Wiederherstellen der Junk-Einstellungen, die für alle Mailkonten gültig sind.");
    }
  }

  RestoreContext& run_;
  foundation::RegistryHelpers reg_;
  const std::vector<JunkLine>& lines_;
  const std::u16string profile_;
};

}  // namespace

void RestoreJunkMailSettings(RestoreContext& run, RestoreArchive& archive) {
  run.report.Add({});
  run.report.Add(u"Spielt Registry-Einstellungen für Junk-E-Mail Einstellungen ein.");
  bool failed = false;
  const std::optional<std::string> bytes =
      archive.Open() ? EntryBytes(run, archive.Reader(), kJunkFile, failed) : std::nullopt;
  if (!bytes) {
    // There are three outcomes: no such entry gives a note and picture 1; a read error, which
    // EntryBytes has already shown, gives picture 0; an archive that would not open is shown here
    // and gives picture 0.
    const bool absent = !failed && archive.Open();
    if (absent) run.report.Add(NothingSavedText(kJunkFile));
    if (!failed && !absent) run.ReportAndShow(NotRestoredText(kJunkFile));
    run.Picture(kJunkPicture, absent ? 1 : 0);
    return;
  }
  const std::vector<JunkLine> lines =
      JunkLines(foundation::DecodeIniFile(*bytes, run.platform.codePage).text);
  // Before Outlook 2010 an empty key is passed, all accounts then sharing one section.
  const std::u16string accounts =
      run.session.Cur() >= kFirstWithAccountLists
          ? outlook::KeyPath(run.session.RegTreeToUse + u"\\" + run.session.ZNUFiles.ProfilName,
                             outlook::layout::kAccountManager)
          : std::u16string();
  const std::vector<backup::JunkSection> sections = backup::JunkSections(run.platform.registry, accounts);
  JunkMailWriter writer(run, lines);
  bool written = false;
  for (size_t i = 0; i < sections.size(); ++i) {
    written |= writer.Apply(sections[i]);
    // With three sections the bar shows 33, 66 and 100.
    run.observer.Percentage(static_cast<int>((i + 1) * 100 / sections.size()));
  }
  if (!written) {
    run.ReportAndShow(kNoAccountFound);
    ExportJunkLists(run, lines);
    run.Picture(kJunkPicture, 0);
    return;
  }
  run.report.Add(kRegistryFileImported);
  run.Picture(kJunkPicture, 1);
}

}  // namespace zn::restore
