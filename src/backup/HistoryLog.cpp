/*
 * Appends one block of lines per call to the history log in the backup folder and rewrites the
 * whole file each time. LogHistory reads and decodes the existing log, or starts a new one with a
 * title header. It then adds the lines EntryLines builds for a start, an end or a cancellation and
 * encodes the text back in the encoding it found. A Start entry opens a block, and a later End or
 * Cancelled entry closes it with a status line and a separator.
 */
#include "backup/HistoryLog.h"

#include <string>
#include <vector>

#include "backup/ReportFile.h"
#include "foundation/DateFormat.h"
#include "foundation/IniFileBytes.h"
#include "text/Format.h"

namespace zn::backup {

namespace {

constexpr char16_t kCancelledStatus[] = u"Status   : ABGEBROCHEN";

std::vector<std::u16string> StartLines(AfterRunContext& run, std::u16string_view version) {
  const RunState& s = run.state;
  std::vector<std::u16string> lines{
      std::u16string(kReportSeparator), u"Version  : V" + std::u16string(version),
      u"Datum    : " + foundation::FormatDateTime(run.platform.locale.Now()), u"Profil   : " + s.profile};
  // Unattended runs also record the task file they were started with.
  if (s.unattended) {
    lines.emplace_back(u"Sicherung: automatisiert");
    lines.push_back(u"Parameter: " + s.taskFile);
  } else {
    lines.emplace_back(u"Sicherung: manuell");
  }
  // The final path is used when it is set, otherwise the archive's working path.
  lines.push_back(u"Backup   : " + (s.finalPath.empty() ? s.archivePath : s.finalPath));
  return lines;
}

std::vector<std::u16string> EntryLines(AfterRunContext& run, HistoryEntry kind, std::u16string_view version) {
  const RunState& s = run.state;
  switch (kind) {
    case HistoryEntry::Start:
      return StartLines(run, version);
    case HistoryEntry::End:
      // The status follows the same order as the report: stopped first, then OK, else FEHLER; a
      // stopped run is logged in the same way as a cancellation.
      return {s.AllZipStop     ? kCancelledStatus
              : s.IsBackupOkay ? u"Status   : OK"
                               : u"Status   : FEHLER",
              std::u16string(kReportSeparator)};
    case HistoryEntry::Cancelled:
      return {kCancelledStatus, std::u16string(kReportSeparator)};
  }
  // Reached only for a value outside the three entries, which adds no lines.
  return {};
}

}  // namespace

bool LogHistory(AfterRunContext& run, HistoryEntry kind, std::u16string_view version) {
  platform::FileSystem& files = run.platform.files;
  const std::u16string& folder = run.state.backupFolder;
  const std::u16string path = folder + kHistoryLogName;
  std::u16string text;
  // The log keeps the system's code page while every character fits; otherwise it becomes UTF-16.
  foundation::IniEncoding encoding = foundation::IniEncoding::Ansi;
  if (files.FileExists(path)) {
    std::string bytes;
    // A log that cannot be read stops the entry without writing, so the existing history is not
    // replaced by a fresh header.
    if (files.ReadAll(path, bytes) != 0) {
      run.Tell(text::Format(u"Die Logdatei %s im Ordner %s kann nicht aktualisiert werden!",
                            {kHistoryLogName, folder}));
      return false;
    }
    foundation::IniFileText file = foundation::DecodeIniFile(bytes, run.platform.codePage);
    text = std::move(file.text);
    encoding = file.encoding;
    // A last line without CRLF is closed first, so the new block starts on its own line.
    if (!text.empty() && !text.ends_with(u"\r\n")) text += u"\r\n";
  } else {
    // A new log starts with a separator, the title line, another separator and a blank line.
    for (std::u16string line :
         {std::u16string(kReportSeparator),
          u"Logdatei für Sicherungen der Software " + std::u16string(foundation::kProductName),
          std::u16string(kReportSeparator), std::u16string()})
      text += line + u"\r\n";
  }
  for (const auto& line : EntryLines(run, kind, version)) text += line + u"\r\n";
  // The whole text is written back, in the old log's encoding, or as ANSI for a new log.
  if (files.WriteAll(path, foundation::EncodeIniFile(text, encoding, run.platform.codePage)) != 0) {
    run.Tell(text::Format(
        u"Die Logdatei %s konnte nicht in den Ordner %s geschrieben werden!\rSorgen Sie bitte dafür, "
        u"dass diese Datei zukünftig nicht schreibgeschützt ist.",
        {kHistoryLogName, folder}));
    return false;
  }
  return true;
}

}  // namespace zn::backup
