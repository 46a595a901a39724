// Damaged archives, wrong passwords, names that would leave the base folder, and how failures
// reach the caller's events.
#include <gtest/gtest.h>

#include "ArchiveTestSupport.h"
#include "CentralRecords.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "support/Printing.h"
#include "text/Utf.h"

namespace zn::archive::test {
namespace {

// Returns the code of an ArchiveError thrown by the action, or a default ErrorCode when the action
// returns normally. Any other exception passes through to the test.
ErrorCode CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ArchiveError& e) {
    return e.code();
  }
  return ErrorCode{};
}

// Each call uses its own ports and writer. An empty password and level 5 are the defaults, and the
// full path of the written archive is returned.
std::u16string Write(const Scratch& dir, std::u16string_view file,
                     const std::vector<std::pair<std::u16string, std::string>>& entries,
                     const std::string& password = "", int level = 5) {
  TestPorts ports;
  WriterOptions options;
  options.password = password;
  options.level = level;
  ZipWriter writer(ports.ports(), dir / file, options);
  for (const auto& [name, data] : entries) writer.AddFromMemory(name, data);
  writer.Close();
  return dir / file;
}

// Flips one byte of the file at the given distance from the start of the first entry's data.
void Flip(const Scratch& dir, std::u16string_view file, size_t at) {
  std::string bytes = dir.Read(file);
  // XOR with 0x20 toggles one bit, so the byte always differs from before.
  bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
  dir.Write(file, bytes);
}

TEST(Failures, WrongPasswordMissingPasswordAndTamperedDataAreTold) {
  Scratch dir;
  TestPorts ports;
  std::string data = SampleData(300000);
  Write(dir, u"aes.zip", {{u"a.bin", data}, {u"leer.txt", ""}}, "richtig");
  {
    ZipReader reader(ports.ports(), dir / u"aes.zip");
    // Without a password the entry cannot be read (PasswordMissing). With a wrong one,
    // CheckPassword is false and reading gives WrongPassword.
    EXPECT_EQ(CodeOf([&] { reader.ReadToMemory(0); }), ErrorCode::PasswordMissing);
    reader.SetPassword("falsch");
    EXPECT_FALSE(reader.CheckPassword());
    EXPECT_EQ(CodeOf([&] { reader.ReadToMemory(0); }), ErrorCode::WrongPassword);
    reader.SetPassword("richtig");
    EXPECT_TRUE(reader.CheckPassword());
    EXPECT_EQ(reader.ReadToMemory(1), "") << "an empty encrypted entry still has salt, verifier and code";
    // 28 = 16 bytes of salt + 2 of verifier + 10 of authentication code, with no data between
    // them.
    EXPECT_EQ(reader.Entries()[1].compressedSize, 28u);
  }
  // Data of entry 0 starts after its 30-byte header, the name (5), the AES field (11) and salt
  // and verifier (18); AE-2 has no CRC, so only the authentication code finds the change.
  Flip(dir, u"aes.zip", 30 + 5 + 11 + 18 + 1000);
  // A new reader opens the changed file.
  ZipReader reader(ports.ports(), dir / u"aes.zip");
  reader.SetPassword("richtig");
  EXPECT_EQ(CodeOf([&] { reader.ReadToMemory(0); }), ErrorCode::AuthenticationFailed);
  // Test reports the same code as reading the entry directly.
  EXPECT_EQ(CodeOf([&] { reader.Test(); }), ErrorCode::AuthenticationFailed);
#ifndef _WIN32
  // 7-Zip also exits with an error for the wrong password, checking the archive with another
  // implementation.
  ToolResult wrong = RunTool("7zz t -pfalsch " + dir.Native(u"aes.zip"));
  EXPECT_NE(wrong.exitCode, 0) << "7-Zip refuses the wrong password too";
#endif
}

TEST(Failures, CrcErrorsAreFoundAndEveryDefectiveEntryIsReported) {
  Scratch dir;
  TestPorts ports;
  // Level 0 stores the data as is. The flip at 30 + 5 + 100 aims past the 30-byte header and the
  // 5-byte name into a.txt's own bytes, where only the CRC shows the change.
  Write(dir, u"plain.zip", {{u"a.txt", std::string(5000, 'a')}, {u"b.txt", std::string(5000, 'b')}}, "", 0);
  Flip(dir, u"plain.zip", 30 + 5 + 100);
  RecordingEvents events;
  // One Skip answers the one failure, so the test goes on to b.txt. done is 1, and one failure is
  // recorded in both the result and the events.
  events.answers = {FailureAnswer::Skip};
  ZipReader reader(ports.ports(), dir / u"plain.zip", &events);
  OperationResult result = reader.Test();
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_EQ(result.failures[0].code(), ErrorCode::CrcMismatch);
  EXPECT_EQ(result.failures[0].fileName(), u"a.txt");
  EXPECT_EQ(result.done, 1u) << "the test goes on after a defective entry";
  EXPECT_EQ(events.failures, std::vector<ErrorCode>{ErrorCode::CrcMismatch});
}

TEST(Failures, TruncatedOrForeignFilesAreNoArchive) {
  Scratch dir;
  TestPorts ports;
  Write(dir, u"ok.zip", {{u"a.txt", "hallo"}});
  std::string bytes = dir.Read(u"ok.zip");
  // cut drops 10 of the 22 bytes of the end record, so no end record is found and the file is not
  // an archive. nocd keeps the first 40 bytes and the full 22-byte end record, which is found but
  // points at a central directory that is gone, so the file counts as damaged.
  struct Case {
    const char16_t* file;
    std::string content;
    ErrorCode expected;
  } cases[] = {
      {u"empty.zip", "", ErrorCode::NotAnArchive},
      {u"text.zip", "Dies ist kein Archiv, nur Text.", ErrorCode::NotAnArchive},
      {u"cut.zip", bytes.substr(0, bytes.size() - 10), ErrorCode::NotAnArchive},
      {u"nocd.zip", bytes.substr(0, 40) + bytes.substr(bytes.size() - 22), ErrorCode::Corrupt},
  };
  for (const auto& c : cases) {
    dir.Write(c.file, c.content);
    // Constructing the reader is enough for the failure; the code comes from the constructor.
    EXPECT_EQ(CodeOf([&] { ZipReader(ports.ports(), dir / c.file); }), c.expected)
        << zn::test::PrintToString(c.file);
  }
  // A path with no file gives NotFound rather than NotAnArchive.
  EXPECT_EQ(CodeOf([&] { ZipReader(ports.ports(), dir / u"missing.zip"); }), ErrorCode::NotFound);
}

TEST(Failures, ExtractionNeverLeavesTheBaseFolder) {
  Scratch dir;
  TestPorts ports;
  // The names cover parent references, a root-relative path, a drive letter, a device name, an
  // alternate stream, a folder ending in dot and space, and a UNC path: eight ways a name could
  // leave or misuse the base folder.
  const std::u16string bad[] = {
      u"..\\evil.txt", u"a\\..\\..\\evil.txt", u"\\evil.txt",     u"C:\\evil.txt",
      u"a\\CON",       u"a\\x:stream",         u"trail. \\x.txt", u"\\\\server\\share\\x.txt"};
  std::vector<std::pair<std::u16string, std::string>> entries;
  for (const auto& name : bad) entries.push_back({name, "böse"});
  entries.push_back({u"ok\\gut.txt", "gut"});
  Write(dir, u"slip.zip", entries);
  RecordingEvents events;
  // There is one Skip answer per bad name, so all eight are skipped and extraction continues to
  // the safe entry.
  events.answers.assign(std::size(bad), FailureAnswer::Skip);
  ZipReader reader(ports.ports(), dir / u"slip.zip", &events);
  ExtractOptions options;
  options.baseFolder = dir / u"out";
  OperationResult result = reader.Extract(options);
  EXPECT_EQ(result.done, 1u);
  ASSERT_EQ(result.failures.size(), std::size(bad));
  for (const auto& failure : result.failures) EXPECT_EQ(failure.code(), ErrorCode::UnsafeName);
  EXPECT_EQ(dir.Read(u"out\\ok\\gut.txt"), "gut");
  // Nothing lands in the scratch root, one level above the base folder.
  EXPECT_FALSE(dir.Exists(u"evil.txt"));
  // A hook that maps drive names to their bare name (the restore's rule) makes them safe.
  ExtractOptions flat = options;
  // The mask picks only the drive-letter entry. The hook replaces its relative target with the
  // entry's file name and returns true, so the entry extracts as out\evil.txt.
  flat.masks = {u"C:\\evil.txt"};
  flat.nameHook = [](const EntryInfo& e, ExtractTarget& t) {
    t.relative = std::u16string(e.FileName());
    return true;
  };
  EXPECT_EQ(reader.Extract(flat).done, 1u);
  EXPECT_EQ(dir.Read(u"out\\evil.txt"), "böse");
}

TEST(Failures, OverwriteModesAndFolderCreation) {
  Scratch dir;
  TestPorts ports;
  Write(dir, u"o.zip", {{u"sub\\a.txt", "neu"}});
  dir.Write(u"out\\sub\\a.txt", "alt");
  ZipReader reader(ports.ports(), dir / u"o.zip");
  ExtractOptions options;
  options.baseFolder = dir / u"out";
  // The three runs share one reader and one existing file. Never skips it, Always replaces it, and
  // with createFolders off the entry's folder part is dropped.
  options.overwrite = Overwrite::Never;
  EXPECT_EQ(reader.Extract(options).skipped, 1u);
  EXPECT_EQ(dir.Read(u"out\\sub\\a.txt"), "alt");
  options.overwrite = Overwrite::Always;
  EXPECT_EQ(reader.Extract(options).done, 1u);
  EXPECT_EQ(dir.Read(u"out\\sub\\a.txt"), "neu");
  options.createFolders = false;
  EXPECT_EQ(reader.Extract(options).done, 1u);
  EXPECT_EQ(dir.Read(u"out\\a.txt"), "neu") << "without folders the file lands flat in the base folder";
}

TEST(Failures, ADamagedEntryNeverReplacesAnExistingFile) {
  Scratch dir;
  TestPorts ports;
  Write(dir, u"d.zip", {{u"a.txt", std::string(5000, 'a')}}, "", 0);
  // Level 0 puts the flipped byte at offset 10 of the stored data. The existing file must survive
  // the failed extraction, and no .zntmp file may stay in the output folder.
  Flip(dir, u"d.zip", 30 + 5 + 10);
  dir.Write(u"out\\a.txt", "alt");
  RecordingEvents events;
  events.answers = {FailureAnswer::Skip};
  ZipReader reader(ports.ports(), dir / u"d.zip", &events);
  EXPECT_EQ(ExtractTo(reader, dir / u"out").failures.size(), 1u);
  EXPECT_EQ(dir.Read(u"out\\a.txt"), "alt");
  EXPECT_TRUE(ports.files().List(dir / u"out", u"*.zntmp").empty()) << "the temporary file is gone";
}

TEST(Failures, MissingSourceFilesAskRetrySkipOrAbort) {
  Scratch dir;
  TestPorts ports;
  dir.Write(u"da.txt", "da");
  RecordingEvents events;
  // Answers are taken in order. Retry makes the writer try fehlt.txt again; that fails a second
  // time and is skipped, so two NotFound failures are recorded and AddFile returns false.
  events.answers = {FailureAnswer::Retry, FailureAnswer::Skip};
  ZipWriter writer(ports.ports(), dir / u"r.zip", {}, &events);
  EXPECT_FALSE(writer.AddFile(dir / u"fehlt.txt", u"fehlt.txt"));
  EXPECT_TRUE(writer.AddFile(dir / u"da.txt", u"da.txt"));
  EXPECT_EQ(events.failures, (std::vector<ErrorCode>{ErrorCode::NotFound, ErrorCode::NotFound}));
  // With no answer left, the third failure throws NotFound. The writer is still closed afterwards
  // and holds only da.txt.
  EXPECT_EQ(CodeOf([&] { writer.AddFile(dir / u"fehlt.txt", u"x"); }), ErrorCode::NotFound)
      << "no answer left: abort";
  writer.Close();
  ZipReader reader(ports.ports(), dir / u"r.zip");
  ASSERT_EQ(reader.Entries().size(), 1u);
  EXPECT_EQ(reader.ReadToMemory(0), "da");
}

TEST(Failures, CancelOrDestructionLeavesNothingUnderTheArchiveName) {
  Scratch dir;
  TestPorts ports;
  // 6 << 20 is 6,291,456 bytes. cancelAfter is set so that the cancel arrives while this entry is
  // still being written.
  std::string data = SampleData(6 << 20);
  {
    RecordingEvents events;
    events.cancelAfter = 2;
    ZipWriter writer(ports.ports(), dir / u"c.zentrova", {}, &events);
    EXPECT_EQ(CodeOf([&] { writer.AddFromMemory(u"big.bin", data); }), ErrorCode::Cancelled);
    // While the writer lives, the data sit under the archive name with .part added. Leaving the
    // block destroys the writer without Close, and both names must then be gone.
    EXPECT_TRUE(dir.Exists(u"c.zentrova.part")) << "written under the temporary name";
  }
  EXPECT_FALSE(dir.Exists(u"c.zentrova"));
  EXPECT_FALSE(dir.Exists(u"c.zentrova.part"));
  {
    WriterOptions split;
    // 1 MiB volumes split the 6 MiB entry over several files. The writer is again destroyed
    // without Close, and no file starting with "s." may remain.
    split.volumeSize = 1 << 20;
    split.level = 0;
    ZipWriter writer(ports.ports(), dir / u"s.zentrova", split);
    writer.AddFromMemory(u"big.bin", data);
  }
  EXPECT_TRUE(ports.files().List(dir.path(), u"s.*").empty()) << "no volume stays behind";
}

TEST(Failures, NamesUpToTheFileSystemLimitExtractAndLongerOnesAreToldSo) {
  Scratch dir;
  TestPorts ports;
  const std::u16string full(255, u'a'),
      folderAndName = std::u16string(250, u'b') + u"\\" + std::u16string(251, u'c') + u".txt";
  const std::u16string tooLong(256, u'd'), folderTooLong = std::u16string(300, u'e') + u"\\x.txt";
  Write(dir, u"long.zip",
        {{full, "255"}, {folderAndName, "250/255"}, {tooLong, "256"}, {folderTooLong, "300"}});
  RecordingEvents events;
  // skipAll lets both too-long entries be skipped without a separate answer for each.
  events.skipAll = true;
  ZipReader reader(ports.ports(), dir / u"long.zip", &events);
  OperationResult result = ExtractTo(reader, dir / u"out");
  EXPECT_EQ(result.done, 2u);
  EXPECT_EQ(dir.Read(u"out\\" + full), "255");
  EXPECT_EQ(dir.Read(u"out\\" + folderAndName), "250/255");
  ASSERT_EQ(result.failures.size(), 2u);
  // Failures come in archive order, each with NameTooLong and the entry's full name.
  EXPECT_EQ(result.failures[0].code(), ErrorCode::NameTooLong);
  EXPECT_EQ(result.failures[0].fileName(), tooLong);
  EXPECT_EQ(result.failures[1].code(), ErrorCode::NameTooLong);
  EXPECT_EQ(result.failures[1].fileName(), folderTooLong);
  EXPECT_TRUE(ports.files().List(dir / u"out", u"*.zntmp").empty()) << "no temporary file stays";
}

// Turns backslashes into slashes so that removed paths compare equal whatever separator the reader
// reports.
std::u16string Slashed(std::u16string path) {
  for (char16_t& c : path) {
    if (c == u'\\') c = u'/';
  }
  return path;
}

TEST(Failures, LeftoversOfAnInterruptedExtractionAreRemovedAndTold) {
  Scratch dir;
  TestPorts ports;
  Write(dir, u"l.zip", {{u"a.txt", "neu"}, {u"sub\\b.txt", "b"}});
  // Only ~zn, eight lowercase hex digits and .zntmp, inside the target folder or its subfolders,
  // count as leftovers. The other files differ by uppercase digits, another name, an added suffix,
  // seven digits, a non-hex g, or a folder outside the target.
  const std::u16string ours[] = {u"out\\~zn0123abcd.zntmp", u"out\\sub\\~znffffffff.zntmp"};
  const std::u16string theirs[] = {
      u"out\\~znABCDEF01.zntmp",      u"out\\notes.zntmp",      u"out\\a.txt.zntmp",
      u"out\\~zn0123abcd.zntmp.bak",  u"out\\~zn0123abc.zntmp", u"out\\~zn0123abcg.zntmp",
      u"elsewhere\\~zn00000000.zntmp"};
  for (const auto& name : ours) dir.Write(name, "halb entpackt");
  for (const auto& name : theirs) dir.Write(name, "gehört dem Benutzer");
  RecordingEvents events;
  ZipReader reader(ports.ports(), dir / u"l.zip", &events);
  EXPECT_TRUE(ExtractTo(reader, dir / u"out").ok());
  // Exactly the two matching files are reported, base folder first, and extraction still counts as
  // ok.
  ASSERT_EQ(events.removed.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Slashed(events.removed[i]), Slashed(dir / ours[i]));
    EXPECT_FALSE(dir.Exists(ours[i])) << zn::test::PrintToString(ours[i]);
  }
  for (const auto& name : theirs)
    EXPECT_EQ(dir.Read(name), "gehört dem Benutzer") << zn::test::PrintToString(name);
  EXPECT_EQ(dir.Read(u"out\\a.txt"), "neu");
  EXPECT_EQ(dir.Read(u"out\\sub\\b.txt"), "b");
}

TEST(Failures, ADamagedAesHeaderIsThatEntrysDamageNotAWrongPassword) {
  // Salt (16 bytes) and verifier (2 bytes) follow the local header of the second entry.
  const struct {
    const char* what;
    size_t at;
  } cases[] = {{"salt", 3}, {"verifier", 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch dir;
    TestPorts ports;
    Write(dir, u"aes.zip", {{u"a.txt", "erste"}, {u"b.txt", "zweite"}, {u"c.txt", "dritte"}}, "richtig");
    uint64_t second = ZipReader(ports.ports(), dir / u"aes.zip").Entries()[1].localOffset;
    std::string bytes = dir.Read(u"aes.zip");
    // The byte is found from the entry's local offset plus its header size, so the change hits
    // only the second entry.
    bytes[second + LocalHeaderSize(bytes, second) + c.at] ^= 0x01;
    dir.Write(u"aes.zip", bytes);

    RecordingEvents events;
    events.skipAll = true;
    ZipReader reader(ports.ports(), dir / u"aes.zip", &events);
    // The password status ignores the damage: Missing without a password, Wrong for a wrong one,
    // Fits for the right one.
    EXPECT_EQ(reader.CheckPasswordStatus(), PasswordStatus::Missing);
    reader.SetPassword("falsch");
    EXPECT_EQ(reader.CheckPasswordStatus(), PasswordStatus::Wrong);
    reader.SetPassword("richtig");
    EXPECT_EQ(reader.CheckPasswordStatus(), PasswordStatus::Fits);
    OperationResult tested = reader.Test();
    // a.txt and c.txt still pass; only b.txt fails.
    EXPECT_EQ(tested.done, 2u);
    ASSERT_EQ(tested.failures.size(), 1u);
    EXPECT_EQ(tested.failures[0].fileName(), u"b.txt");
    // A changed salt gives other keys, which disagree with the verifier (or, once in 65536, with
    // the authentication code).
    EXPECT_TRUE(tested.failures[0].code() == ErrorCode::Corrupt ||
                tested.failures[0].code() == ErrorCode::AuthenticationFailed)
        << zn::test::PrintToString(Describe(tested.failures[0]));
    // Extraction writes the two good entries and no b.txt.
    EXPECT_EQ(ExtractTo(reader, dir / u"out").done, 2u);
    EXPECT_EQ(dir.Read(u"out\\c.txt"), "dritte");
    EXPECT_FALSE(dir.Exists(u"out\\b.txt"));
  }
}

TEST(Failures, NamesInMessagesShowTheirControlCharacters) {
  ArchiveError entry(ErrorCode::Corrupt, u"böse\x1b[2J\u202Etxt.exe");
  // Control characters in the entry name become <U+XXXX>, and what() carries the same text in
  // UTF-8.
  EXPECT_EQ(Describe(entry), u"Das Archiv ist beschädigt. (böse<U+001B>[2J<U+202E>txt.exe)");
  EXPECT_EQ(std::string(entry.what()), text::ToUtf8(Describe(entry)));
  ArchiveError inVolume(ErrorCode::CrcMismatch, u"a.bin", 0, u"C:\\B\\x.zentrova002");
  EXPECT_EQ(
      Describe(inVolume),
      u"Prüfsummenfehler (CRC): Die Daten sind beschädigt. (a.bin, Sicherungsdatei C:\\B\\x.zentrova002)");
  // A 5000-character name is cut. The message is as long as the empty-name message plus 1024 name
  // characters and three more.
  EXPECT_EQ(Describe(ArchiveError(ErrorCode::Corrupt, std::u16string(5000, u'x'))).size(),
            std::u16string_view(u"Das Archiv ist beschädigt. ()").size() + 1024 + 3);
}

}  // namespace
}  // namespace zn::archive::test
