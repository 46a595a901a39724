// zentrova-cli archive and info, run as a program under Wine, on archives that are damaged or
// made to mislead: what the console shows, the exit codes, and what stays on disk.
#include <gtest/gtest.h>

#include "ArchiveTestSupport.h"
#include "CentralRecords.h"
#include "archive/VolumeNames.h"
#include "archive/ZipWriter.h"
#include "support/ChildProcess.h"
#include "text/Utf.h"

namespace zn::archive::test {
namespace {

// Each test gets its own scratch folder and ports. Archives are built in process with ZipWriter,
// then the built command-line program runs as a child process, and only its console output and
// exit code are checked.
class ArchiveCli : public testing::Test {
 protected:
  zn::test::ChildResult Cli(const std::u16string& arguments) {
    // The program path is quoted so that a build folder containing spaces stays one argument. The
    // arguments are appended as given, so callers quote their own paths with Quoted.
    return zn::test::RunChild(u"\"" + zn::test::BuiltProgram(u"src\\cli\\zentrova-cli.exe") + u"\" " +
                              arguments);
  }
  static std::u16string Quoted(const std::u16string& path) { return u"\"" + path + u"\""; }
  // Entries are added in the order given, which matters where a test relies on which of two equal
  // names comes first. Close is called before returning, so a child is only started after the
  // writer is done.
  void Write(std::u16string_view file, const std::vector<std::pair<std::u16string, std::string>>& entries,
             WriterOptions options = {}, const std::string& comment = {}) {
    ZipWriter writer(ports_.ports(), dir_ / file, options);
    writer.SetComment(comment);
    for (const auto& [name, data] : entries) writer.AddFromMemory(name, data);
    writer.Close();
  }
  static bool Has(const zn::test::ChildResult& run, std::u16string_view text) {
    // The child's output is compared as UTF-8 bytes, so the expected text is converted before
    // searching.
    return run.output.find(text::ToUtf8(text)) != std::string::npos;
  }

  Scratch dir_;
  TestPorts ports_;
};

TEST_F(ArchiveCli, ListAndInfoShowControlCharactersEscaped) {
  // The names carry an escape sequence, a bell, a carriage return and a right-to-left override,
  // and the comment adds a backspace and a NUL. The length 61 (12 + 15 + 14 + 20 bytes for the
  // four lines) is given because a construction from a plain char pointer would stop at the NUL.
  Write(u"tricks.zentrova",
        {{u"rot\x1b[31m.txt", "1"},
         {u"klingel\a.txt", "2"},
         {u"harmlos.txt\rboese.exe", "3"},
         {u"rechnung\u202Etxt.exe", "4"}},
        {}, std::string("[Zentrova]\r\nVersion=11.20\r\n[BackupInfo]\r\nComment=a\x1b[2Jb\bc\0d\r\n", 61));
  auto list = Cli(u"archive list " + Quoted(dir_ / u"tricks.zentrova"));
  EXPECT_EQ(list.exitCode, 0) << list.output;
  // Each control character must appear as its code point in angle brackets, so the whole name
  // stays readable.
  for (auto shown : {u"rot<U+001B>[31m.txt", u"klingel<U+0007>.txt", u"harmlos.txt<U+000D>boese.exe",
                     u"rechnung<U+202E>txt.exe"}) {
    EXPECT_TRUE(Has(list, shown)) << text::ToUtf8(shown) << "\n" << list.output;
  }
  auto info = Cli(u"info " + Quoted(dir_ / u"tricks.zentrova"));
  EXPECT_EQ(info.exitCode, 0) << info.output;
  // The comment is shown with the same escaping, while its own CRLF line ends pass through
  // unchanged.
  EXPECT_TRUE(Has(info, u"Comment=a<U+001B>[2Jb<U+0008>c<U+0000>d\r\n")) << info.output;
  // Besides the escaped forms, none of the raw bytes may reach the console in either output.
  for (const auto* run : {&list, &info}) {
    for (char raw : {'\x1b', '\a', '\b', '\0'})
      EXPECT_EQ(run->output.find(raw), std::string::npos) << int(raw);
    // A bare CR would return the console cursor and let the rest of a line print over its start.
    // If output ended in a CR, index cr + 1 reads the string's terminating null and the check
    // fails.
    for (size_t cr = run->output.find('\r'); cr != std::string::npos; cr = run->output.find('\r', cr + 1))
      EXPECT_EQ(run->output[cr + 1], '\n') << "a CR only ends a line";
  }
}

// Both verbs must end with exit code 1 and print exactly this one line, nothing before or after
// it.
TEST_F(ArchiveCli, AnEncryptedArchiveWithoutPasswordAsksForIt) {
  WriterOptions options;
  options.password = "geheim";
  Write(u"aes.zip", {{u"a.txt", "a"}}, options);
  for (auto verb : {u"test ", u"extract "}) {
    auto run =
        Cli(std::u16string(u"archive ") + verb + Quoted(dir_ / u"aes.zip") + u" " + Quoted(dir_ / u"out"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        run.output,
        text::ToUtf8(u"Das Archiv ist verschlüsselt. Bitte geben Sie das Passwort mit --password an.\r\n"));
  }
  // For a wrong password only the message is compared; the exit code is left unchecked here.
  auto wrong = Cli(u"archive test --password falsch " + Quoted(dir_ / u"aes.zip"));
  EXPECT_EQ(wrong.output, text::ToUtf8(u"Das angegebene Passwort ist nicht korrekt!\r\n"));
}

// A password the system's code page cannot carry would lock the archive with another one than the
// one typed: nothing is written, and no archive is read with it.
TEST_F(ArchiveCli, APasswordTheCodePageCannotCarryIsRefused) {
  ASSERT_EQ(ports_.ports().files.WriteAll(dir_ / u"brief.txt", "Brief"), 0u);
  // The password is made only of Cyrillic letters. Create must fail with exit code 1 and leave no
  // archive file behind.
  auto create = Cli(u"archive create --password Пароль " + Quoted(dir_ / u"neu.zip") + u" " + Quoted(dir_ / u"brief.txt"));
  EXPECT_EQ(create.exitCode, 1);
  EXPECT_TRUE(Has(create, u"Das Passwort enthält Zeichen, die die Zeichentabelle dieses Systems nicht kennt."))
      << create.output;
  EXPECT_FALSE(ports_.ports().files.FileExists(dir_ / u"neu.zip"));
  // da.zip has no password at all, yet test must still fail, so the password is refused even where
  // no decryption would use it.
  Write(u"da.zip", {{u"a.txt", "a"}});
  auto test = Cli(u"archive test --password Пароль " + Quoted(dir_ / u"da.zip"));
  EXPECT_EQ(test.exitCode, 1) << test.output;
}

TEST_F(ArchiveCli, DuplicateNamesAreReportedAndTheFirstFileKept) {
  // Names compare without case, so the second dup.txt and DUP.TXT both repeat the first. Each is
  // reported under its own spelling, and only one file is extracted.
  Write(u"dup.zip", {{u"dup.txt", "erste"}, {u"dup.txt", "zweite"}, {u"DUP.TXT", "dritte"}});
  auto run = Cli(u"archive extract " + Quoted(dir_ / u"dup.zip") + u" " + Quoted(dir_ / u"out"));
  EXPECT_EQ(run.exitCode, 1);
  const std::u16string duplicate =
      u"Fehler: Der Name kommt im Archiv mehrfach vor (Groß- und Kleinschreibung zählen nicht); die zuvor "
      u"entpackte Datei wird nicht überschrieben.";
  EXPECT_TRUE(Has(run, duplicate + u" (dup.txt)\r\n")) << run.output;
  EXPECT_TRUE(Has(run, duplicate + u" (DUP.TXT)\r\n")) << run.output;
  EXPECT_TRUE(Has(run, u"1 Dateien entpackt.\r\n")) << run.output;
  // The file holds the first entry's content, so no later duplicate overwrote it.
  EXPECT_EQ(dir_.Read(u"out\\dup.txt"), "erste");
}

TEST_F(ArchiveCli, AnOverlapBombEndsAtOnceNamingTheEntry) {
  {
    WriterOptions options;
    options.level = 9;
    // 64 << 20 is 67,108,864 zero bytes (64 MiB), which level 9 shrinks to very little.
    Write(u"one.zip", {{u"big.bin", std::string(64 << 20, '\0')}}, options);
  }
  TakenApart parts = TakenApart::Of(dir_.Read(u"one.zip"));
  // The first record is copied until there are 300. Unpacking every one would give 300 × 64 MiB =
  // 18.75 GiB, so the program must stop with an error naming big.bin instead.
  parts.records.resize(300, parts.records[0]);
  dir_.Write(u"bomb.zip", parts.Joined());
  for (auto verb : {u"test ", u"extract "}) {
    auto run =
        Cli(std::u16string(u"archive ") + verb + Quoted(dir_ / u"bomb.zip") + u" " + Quoted(dir_ / u"out"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Only the first 2000 bytes of output are printed on failure, in case a line was printed per
    // record.
    EXPECT_TRUE(Has(run, u"Fehler: Das Archiv ist beschädigt. (big.bin)\r\n")) << run.output.substr(0, 2000);
  }
}

TEST_F(ArchiveCli, AMissingMiddleVolumeIsNamedAndTheRestStillShown) {
  WriterOptions options;
  // Volumes are 262144 bytes (256 KiB), and level 0 stores the data as is. Twelve entries of
  // 100,000 bytes give 1,200,000 bytes, so the set needs at least five volumes and the removed one
  // lies between the first and the last.
  options.volumeSize = 262144;
  options.level = 0;
  std::vector<std::pair<std::u16string, std::string>> entries;
  for (int i = 0; i < 12; ++i)
    entries.push_back({u"teil" + text::FromAscii(std::to_string(i)) + u".bin", SampleData(100000, i)});
  Write(u"set.zentrova", entries, options, "[Zentrova]\r\nVersion=11.20\r\n");
  const std::u16string missing = VolumeName(dir_ / u"set.zentrova", 2);
  ASSERT_TRUE(ports_.files().RemoveFile(missing));
  const std::u16string named =
      u"Fehler: Eine Sicherungsdatei des geteilten Archivs fehlt. (Sicherungsdatei " + missing + u")\r\n";

  auto list = Cli(u"archive list " + Quoted(dir_ / u"set.zentrova"));
  EXPECT_EQ(list.exitCode, 1);
  EXPECT_TRUE(Has(list, named)) << list.output;
  // Listing still gives the first and last entries although a volume is gone; exit code 1 reports
  // the gap.
  EXPECT_TRUE(Has(list, u"teil0.bin\r\n") && Has(list, u"teil11.bin\r\n")) << list.output;
  auto info = Cli(u"info " + Quoted(dir_ / u"set.zentrova"));
  EXPECT_EQ(info.exitCode, 1);
  // info still prints the archive comment next to the missing-volume error.
  EXPECT_TRUE(Has(info, named) && Has(info, u"[Zentrova]\r\nVersion=11.20\r\n")) << info.output;
  auto extract = Cli(u"archive extract " + Quoted(dir_ / u"set.zentrova") + u" " + Quoted(dir_ / u"out"));
  EXPECT_EQ(extract.exitCode, 1);
  // The extraction error names teil3.bin together with the missing volume's path.
  EXPECT_TRUE(Has(extract, u"(teil3.bin, Sicherungsdatei " + missing + u")\r\n")) << extract.output;
  EXPECT_TRUE(dir_.Read(u"out\\teil0.bin") == entries[0].second)
      << "the first volume still gives its entries";
  EXPECT_TRUE(dir_.Read(u"out\\teil11.bin") == entries[11].second) << "so does the last";
}

TEST_F(ArchiveCli, LeftoversOfAKilledExtractionAreRemovedAndTold) {
  Write(u"a.zip", {{u"a.txt", "a"}});
  // The first name has the shape of the program's own leftovers, ~zn with eight hex digits.
  // eigene.zntmp shares only the extension.
  dir_.Write(u"out\\~zn1234abcd.zntmp", std::string(100000, 'x'));
  dir_.Write(u"out\\eigene.zntmp", "bleibt");
  auto run = Cli(u"archive extract " + Quoted(dir_ / u"a.zip") + u" " + Quoted(dir_ / u"out"));
  // Removing a leftover is only a notice: the run still exits 0, and the notice gives the removed
  // file's full path.
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Has(run, u"Hinweis: Die Datei " + (dir_ / u"out\\~zn1234abcd.zntmp") +
                           u" blieb von einem abgebrochenen Entpacken zurück und wurde entfernt.\r\n"))
      << run.output;
  EXPECT_FALSE(dir_.Exists(u"out\\~zn1234abcd.zntmp"));
  EXPECT_EQ(dir_.Read(u"out\\eigene.zntmp"), "bleibt");
}

// The second volume cannot be written (its temporary name is taken by a folder): the run ends, and
// the archive already there under the name is untouched.
TEST_F(ArchiveCli, AFailedWriteOfTheArchiveNeverReplacesTheOldOne) {
  dir_.Write(u"set.zentrova", "die alte Sicherung");
  // 600,000 stored bytes in 262144-byte volumes need three volumes, so the blocked second one is
  // reached.
  dir_.Write(u"daten\\gross.bin", SampleData(600000, 9));
  // MakeFolders returns 0 on success. A folder under the second volume's temporary name makes that
  // volume impossible to create.
  ASSERT_EQ(ports_.files().MakeFolders(dir_ / u"set.zentrova.part002"), 0u);
  auto run = Cli(u"archive create --level 0 --split 262144 " + Quoted(dir_ / u"set.zentrova") + u" " +
                 Quoted(dir_ / u"daten"));
  EXPECT_EQ(run.exitCode, 1);
  // The error names the blocked path.
  EXPECT_TRUE(Has(run, u"(" + (dir_ / u"set.zentrova.part002") + u")\r\n")) << run.output;
  EXPECT_TRUE(Has(run,
                  u"Das Archiv wurde nicht angelegt; eine vorhandene Datei dieses Namens bleibt "
                  u"unverändert.\r\n"))
      << run.output;
  EXPECT_EQ(dir_.Read(u"set.zentrova"), "die alte Sicherung");
  // No volume may stay behind under either naming pattern after the failure.
  EXPECT_FALSE(dir_.Exists(u"set.zentrova.part001"));
  EXPECT_FALSE(dir_.Exists(u"set.zentrova001"));
}

}  // namespace
}  // namespace zn::archive::test
