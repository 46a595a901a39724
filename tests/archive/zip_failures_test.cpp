// Damaged archives, wrong passwords, names that would leave the base folder, and how failures
// reach the caller's events.
#include <gtest/gtest.h>

#include "ArchiveTestSupport.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "support/Printing.h"

namespace zn::archive::test {
namespace {

ErrorCode CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ArchiveError& e) {
    return e.code();
  }
  return ErrorCode{};
}

std::u16string Write(const Scratch& dir, std::u16string_view file, const std::vector<std::pair<std::u16string, std::string>>& entries,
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
    EXPECT_EQ(CodeOf([&] { reader.ReadToMemory(0); }), ErrorCode::PasswordMissing);
    reader.SetPassword("falsch");
    EXPECT_FALSE(reader.CheckPassword());
    EXPECT_EQ(CodeOf([&] { reader.ReadToMemory(0); }), ErrorCode::WrongPassword);
    reader.SetPassword("richtig");
    EXPECT_TRUE(reader.CheckPassword());
    EXPECT_EQ(reader.ReadToMemory(1), "") << "an empty encrypted entry still has salt, verifier and code";
    EXPECT_EQ(reader.Entries()[1].compressedSize, 28u);
  }
  // Data of entry 0 starts after its 30-byte header, the name (5), the AES field (11) and salt
  // and verifier (18); AE-2 has no CRC, so only the authentication code finds the change.
  Flip(dir, u"aes.zip", 30 + 5 + 11 + 18 + 1000);
  ZipReader reader(ports.ports(), dir / u"aes.zip");
  reader.SetPassword("richtig");
  EXPECT_EQ(CodeOf([&] { reader.ReadToMemory(0); }), ErrorCode::AuthenticationFailed);
  EXPECT_EQ(CodeOf([&] { reader.Test(); }), ErrorCode::AuthenticationFailed);
#ifndef _WIN32
  ToolResult wrong = RunTool("7zz t -pfalsch " + dir.Native(u"aes.zip"));
  EXPECT_NE(wrong.exitCode, 0) << "7-Zip refuses the wrong password too";
#endif
}

TEST(Failures, CrcErrorsAreFoundAndEveryDefectiveEntryIsReported) {
  Scratch dir;
  TestPorts ports;
  Write(dir, u"plain.zip", {{u"a.txt", std::string(5000, 'a')}, {u"b.txt", std::string(5000, 'b')}}, "", 0);
  Flip(dir, u"plain.zip", 30 + 5 + 100);
  RecordingEvents events;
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
    EXPECT_EQ(CodeOf([&] { ZipReader(ports.ports(), dir / c.file); }), c.expected) << zn::test::PrintToString(c.file);
  }
  EXPECT_EQ(CodeOf([&] { ZipReader(ports.ports(), dir / u"missing.zip"); }), ErrorCode::NotFound);
}

TEST(Failures, ExtractionNeverLeavesTheBaseFolder) {
  Scratch dir;
  TestPorts ports;
  const std::u16string bad[] = {u"..\\evil.txt", u"a\\..\\..\\evil.txt", u"\\evil.txt", u"C:\\evil.txt",
                                u"a\\CON", u"a\\x:stream", u"trail. \\x.txt", u"\\\\server\\share\\x.txt"};
  std::vector<std::pair<std::u16string, std::string>> entries;
  for (const auto& name : bad) entries.push_back({name, "böse"});
  entries.push_back({u"ok\\gut.txt", "gut"});
  Write(dir, u"slip.zip", entries);
  RecordingEvents events;
  events.answers.assign(std::size(bad), FailureAnswer::Skip);
  ZipReader reader(ports.ports(), dir / u"slip.zip", &events);
  ExtractOptions options;
  options.baseFolder = dir / u"out";
  OperationResult result = reader.Extract(options);
  EXPECT_EQ(result.done, 1u);
  ASSERT_EQ(result.failures.size(), std::size(bad));
  for (const auto& failure : result.failures) EXPECT_EQ(failure.code(), ErrorCode::UnsafeName);
  EXPECT_EQ(dir.Read(u"out\\ok\\gut.txt"), "gut");
  EXPECT_FALSE(dir.Exists(u"evil.txt"));
  // A hook that maps drive names to their bare name (the restore's rule) makes them safe.
  ExtractOptions flat = options;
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
  Flip(dir, u"d.zip", 30 + 5 + 10);
  dir.Write(u"out\\a.txt", "alt");
  RecordingEvents events;
  events.answers = {FailureAnswer::Skip};
  ZipReader reader(ports.ports(), dir / u"d.zip", &events);
  ExtractOptions options;
  options.baseFolder = dir / u"out";
  EXPECT_EQ(reader.Extract(options).failures.size(), 1u);
  EXPECT_EQ(dir.Read(u"out\\a.txt"), "alt");
  EXPECT_FALSE(dir.Exists(u"out\\a.txt.zntmp"));
}

TEST(Failures, MissingSourceFilesAskRetrySkipOrAbort) {
  Scratch dir;
  TestPorts ports;
  dir.Write(u"da.txt", "da");
  RecordingEvents events;
  events.answers = {FailureAnswer::Retry, FailureAnswer::Skip};
  ZipWriter writer(ports.ports(), dir / u"r.zip", {}, &events);
  EXPECT_FALSE(writer.AddFile(dir / u"fehlt.txt", u"fehlt.txt"));
  EXPECT_TRUE(writer.AddFile(dir / u"da.txt", u"da.txt"));
  EXPECT_EQ(events.failures, (std::vector<ErrorCode>{ErrorCode::NotFound, ErrorCode::NotFound}));
  EXPECT_EQ(CodeOf([&] { writer.AddFile(dir / u"fehlt.txt", u"x"); }), ErrorCode::NotFound) << "no answer left: abort";
  writer.Close();
  ZipReader reader(ports.ports(), dir / u"r.zip");
  ASSERT_EQ(reader.Entries().size(), 1u);
  EXPECT_EQ(reader.ReadToMemory(0), "da");
}

TEST(Failures, CancelOrDestructionLeavesNothingUnderTheArchiveName) {
  Scratch dir;
  TestPorts ports;
  std::string data = SampleData(6 << 20);
  {
    RecordingEvents events;
    events.cancelAfter = 2;
    ZipWriter writer(ports.ports(), dir / u"c.zentrova", {}, &events);
    EXPECT_EQ(CodeOf([&] { writer.AddFromMemory(u"big.bin", data); }), ErrorCode::Cancelled);
    EXPECT_TRUE(dir.Exists(u"c.zentrova.part")) << "written under the temporary name";
  }
  EXPECT_FALSE(dir.Exists(u"c.zentrova"));
  EXPECT_FALSE(dir.Exists(u"c.zentrova.part"));
  {
    WriterOptions split;
    split.volumeSize = 1 << 20;
    split.level = 0;
    ZipWriter writer(ports.ports(), dir / u"s.zentrova", split);
    writer.AddFromMemory(u"big.bin", data);
  }
  EXPECT_TRUE(ports.files().List(dir.path(), u"s.*").empty()) << "no volume stays behind";
}

}  // namespace
}  // namespace zn::archive::test
