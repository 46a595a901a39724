#include "backup/HistoryLog.h"

#include <string>
#include <vector>

#include "backup/ReportFile.h"
#include "foundation/DateFormat.h"
#include "text/Format.h"

namespace zn::backup {

namespace {

constexpr char16_t kCancelledStatus[] = u"Status   : ABGEBROCHEN";

bool IsUtf16(const std::string& bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xFE;
}

std::u16string FromUtf16(const std::string& bytes) {
  std::u16string text;
  for (size_t i = 2; i + 1 < bytes.size(); i += 2)
    text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                  static_cast<unsigned char>(bytes[i + 1]) << 8);
  return text;
}

// The log keeps the system's code page while every character fits; otherwise it becomes UTF-16.
std::string FileBytes(platform::CodePage& codePage, const std::u16string& text, bool wasUtf16) {
  bool lossless = false;
  std::string ansi = codePage.Encode(text, &lossless);
  return wasUtf16 || !lossless ? Utf16FileBytes(text) : ansi;
}

std::vector<std::u16string> StartLines(AfterRunContext& run, std::u16string_view version) {
  const RunState& s = run.state;
  std::vector<std::u16string> lines{
      std::u16string(kReportSeparator), u"Version  : V" + std::u16string(version),
      u"Datum    : " + foundation::FormatDateTime(run.platform.locale.Now()), u"Profil   : " + s.profile};
  if (s.unattended) {
    lines.emplace_back(u"Sicherung: automatisiert");
    lines.push_back(u"Parameter: " + s.taskFile);
  } else {
    lines.emplace_back(u"Sicherung: manuell");
  }
  lines.push_back(u"Backup   : " + (s.finalPath.empty() ? s.archivePath : s.finalPath));
  return lines;
}

std::vector<std::u16string> EntryLines(AfterRunContext& run, HistoryEntry kind, std::u16string_view version) {
  const RunState& s = run.state;
  switch (kind) {
    case HistoryEntry::Start:
      return StartLines(run, version);
    case HistoryEntry::End:
      return {s.AllZipStop     ? kCancelledStatus
              : s.IsBackupOkay ? u"Status   : OK"
                               : u"Status   : FEHLER",
              std::u16string(kReportSeparator)};
    case HistoryEntry::Cancelled:
      return {kCancelledStatus, std::u16string(kReportSeparator)};
  }
  return {};
}

}  // namespace

bool LogHistory(AfterRunContext& run, HistoryEntry kind, std::u16string_view version) {
  platform::FileSystem& files = run.platform.files;
  const std::u16string& folder = run.state.backupFolder;
  const std::u16string path = folder + kHistoryLogName;
  std::u16string text;
  bool wasUtf16 = false;
  if (files.FileExists(path)) {
    std::string bytes;
    if (files.ReadAll(path, bytes) != 0) {
      run.Tell(text::Format(u"Die Logdatei %s im Ordner %s kann nicht aktualisiert werden!",
                            {kHistoryLogName, folder}));
      return false;
    }
    wasUtf16 = IsUtf16(bytes);
    text = wasUtf16 ? FromUtf16(bytes) : run.platform.codePage.Decode(bytes);
    if (!text.empty() && !text.ends_with(u"\r\n")) text += u"\r\n";
  } else {
    for (std::u16string line :
         {std::u16string(kReportSeparator),
          u"Logdatei für Sicherungen der Software " + std::u16string(foundation::kProductName),
          std::u16string(kReportSeparator), std::u16string()})
      text += line + u"\r\n";
  }
  for (const auto& line : EntryLines(run, kind, version)) text += line + u"\r\n";
  if (files.WriteAll(path, FileBytes(run.platform.codePage, text, wasUtf16)) != 0) {
    run.Tell(text::Format(
        u"Die Logdatei %s konnte nicht in den Ordner %s geschrieben werden!\rSorgen Sie bitte dafür, "
        u"dass diese Datei zukünftig nicht schreibgeschützt ist.",
        {kHistoryLogName, folder}));
    return false;
  }
  return true;
}

}  // namespace zn::backup
