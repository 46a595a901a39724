// The report file next to the archive and the history log of the backup folder.
#include <gtest/gtest.h>

#include "AfterRunFixture.h"
#include "backup/HistoryLog.h"
#include "backup/ReportFile.h"
#include "support/Printing.h"

namespace zn::backup::test {
namespace {

// Skips the first two bytes, the byte order mark, and joins each following pair as a little-endian
// code unit; an odd last byte is ignored.
std::u16string Utf16Text(const std::string& bytes) {
  std::u16string text;
  for (size_t i = 2; i + 1 < bytes.size(); i += 2)
    text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                  static_cast<unsigned char>(bytes[i + 1]) << 8);
  return text;
}

// The report takes the archive's name with .log in place of the extension, starts with the bytes
// FF FE, and each added line ends in CRLF.
TEST(SaveReport, WritesUtf16WithByteOrderMarkNextToTheArchive) {
  AfterRunFixture f;
  f.report.Add(u"Größe: 1 €");
  std::u16string path = SaveReport(f.run, u"D:\\Sicherung\\Outlook_2026-12-12_10-30-00.zentrova");
  EXPECT_EQ(path, u"D:\\Sicherung\\Outlook_2026-12-12_10-30-00.log") << zn::test::PrintToString(path);
  std::string bytes = f.fake.files.Content(path);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(Utf16Text(bytes), u"Größe: 1 €\r\n");
}

// When the backup folder refuses writes, the report goes under the same name into the temp folder;
// when both refuse, the returned path is empty.
TEST(SaveReport, FallsBackToTheTempFolderWhenTheBackupFolderRefuses) {
  AfterRunFixture f;
  f.fake.files.DenyWrites(u"D:\\Sicherung");
  f.report.Add(u"Zeile");
  std::u16string path = SaveReport(f.run, u"D:\\Sicherung\\Outlook_2026-12-12_10-30-00.zentrova");
  EXPECT_EQ(path, u"C:\\Temp\\Outlook_2026-12-12_10-30-00.log") << zn::test::PrintToString(path);
  EXPECT_EQ(Utf16Text(f.fake.files.Content(path)), u"Zeile\r\n");
  f.fake.files.DenyWrites(u"C:\\Temp");
  EXPECT_EQ(SaveReport(f.run, u"D:\\Sicherung\\x.zentrova"), u"");
}

std::u16string HistoryText(AfterRunFixture& f) {
  return f.fake.codePage.Decode(f.fake.files.Content(u"D:\\Sicherung\\Zentrova.log"));
}

// A new log gets the title block once; each run then adds a block with version, time, profile and
// kind, a Parameter line with the task file only for unattended runs, the archive path and the
// status, framed by separator lines.
TEST(LogHistory, NewLogGetsItsHeaderAndTheRunsBlocks) {
  AfterRunFixture f;
  f.state.finalPath = u"D:\\Sicherung\\Outlook_2026-12-12_10-30-00.zentrova";
  ASSERT_TRUE(LogHistory(f.run, HistoryEntry::Start, u"11.20"));
  f.state.IsBackupOkay = false;
  ASSERT_TRUE(LogHistory(f.run, HistoryEntry::End, u"11.20"));
  f.state.unattended = true;
  f.state.taskFile = u"C:\\Aufgaben\\täglich.zvt";
  f.state.IsBackupOkay = true;
  ASSERT_TRUE(LogHistory(f.run, HistoryEntry::Start, u"11.20"));
  ASSERT_TRUE(LogHistory(f.run, HistoryEntry::End, u"11.20"));
  const std::u16string sep = u"--------------------------\r\n";
  EXPECT_EQ(HistoryText(f),
            sep + u"Logdatei für Sicherungen der Software Zentrova\r\n" + sep + u"\r\n" +  //
                sep + u"Version  : V11.20\r\nDatum    : 12.12.2026 10:30:00\r\nProfil   : Outlook\r\n" +
                u"Sicherung: manuell\r\n"
                u"Backup   : D:\\Sicherung\\Outlook_2026-12-12_10-30-00.zentrova\r\n"
                u"Status   : FEHLER\r\n" +
                sep + sep + u"Version  : V11.20\r\nDatum    : 12.12.2026 10:30:00\r\nProfil   : Outlook\r\n" +
                u"Sicherung: automatisiert\r\nParameter: C:\\Aufgaben\\täglich.zvt\r\n"
                u"Backup   : D:\\Sicherung\\Outlook_2026-12-12_10-30-00.zentrova\r\n"
                u"Status   : OK\r\n" +
                sep)
      << zn::test::PrintToString(HistoryText(f));
}

// One profile name outside the code page makes the whole log UTF-16 with a byte order mark, the
// start block included, and a cancelled run ends with ABGEBROCHEN.
TEST(LogHistory, TextOutsideTheCodePageTurnsTheLogIntoUtf16) {
  AfterRunFixture f;
  f.state.profile = u"Почта";
  ASSERT_TRUE(LogHistory(f.run, HistoryEntry::Start, u"11.20"));
  ASSERT_TRUE(LogHistory(f.run, HistoryEntry::Cancelled, u"11.20"));
  std::string bytes = f.fake.files.Content(u"D:\\Sicherung\\Zentrova.log");
  std::u16string text = Utf16Text(bytes);
  EXPECT_NE(text.find(u"Profil   : Почта\r\n"), std::u16string::npos) << zn::test::PrintToString(text);
  EXPECT_TRUE(text.ends_with(u"Status   : ABGEBROCHEN\r\n--------------------------\r\n"));
}

// The same failure goes to a message box when interactive and into the report when unattended,
// never both; the text breaks its line with a lone \r.
TEST(LogHistory, AWriteFailureIsShownInteractivelyAndReportedUnattended) {
  const std::u16string message =
      u"Die Logdatei Zentrova.log konnte nicht in den Ordner D:\\Sicherung\\ geschrieben werden!\rSorgen Sie "
      u"bitte "
      u"dafür, dass diese Datei zukünftig nicht schreibgeschützt ist.";
  AfterRunFixture interactive;
  interactive.fake.files.DenyWrites(u"D:\\Sicherung");
  EXPECT_FALSE(LogHistory(interactive.run, HistoryEntry::Start, u"11.20"));
  EXPECT_TRUE(interactive.Shown(message));
  EXPECT_FALSE(interactive.ReportHas(message));

  AfterRunFixture unattended;
  unattended.state.unattended = true;
  unattended.fake.files.DenyWrites(u"D:\\Sicherung");
  EXPECT_FALSE(LogHistory(unattended.run, HistoryEntry::Start, u"11.20"));
  EXPECT_TRUE(unattended.ReportHas(message));
  EXPECT_TRUE(unattended.fake.prompter.shown().empty());
}

// A log held open elsewhere cannot be rewritten; the run shows why and leaves the old content byte
// for byte.
TEST(LogHistory, AnUnreadableLogIsLeftAlone) {
  AfterRunFixture f;
  f.fake.files.AddFile(u"D:\\Sicherung\\Zentrova.log", "alte Einträge\r\n");
  f.fake.files.HoldOpen(u"D:\\Sicherung\\Zentrova.log");
  EXPECT_FALSE(LogHistory(f.run, HistoryEntry::End, u"11.20"));
  EXPECT_TRUE(
      f.Shown(u"Die Logdatei Zentrova.log im Ordner D:\\Sicherung\\ kann nicht aktualisiert werden!"));
  EXPECT_EQ(f.fake.files.Content(u"D:\\Sicherung\\Zentrova.log"), "alte Einträge\r\n");
}

}  // namespace
}  // namespace zn::backup::test
