// What the file-stream port must do the same way over the in-memory file system of the native
// tests and, in the Windows build, over real files: one file seen through both ports, positioned
// access, and the sharing rules that keep an archive from being changed while it is written.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/MemoryFileStreams.h"
#include "support/MemoryFileSystem.h"
#ifdef _WIN32
#include "platform/win32/Win32FileStreams.h"
#include "platform/win32/Win32FileSystem.h"
#include "support/TempFolder.h"
#endif

namespace zn::platform {
namespace {

constexpr uint64_t kNoon = 133537680000000000ull;  // 2024-03-01 12:00 UTC as FILETIME

struct FilesUnderTest {
  std::shared_ptr<void> owner;
  FileSystem* files = nullptr;
  FileStreams* streams = nullptr;
  std::u16string folder;  // with a trailing backslash
};

struct FilesFactory {
  std::string name;
  std::function<FilesUnderTest()> make;
};

struct MemoryFiles {
  test::MemoryFileSystem files;
  test::MemoryFileStreams streams{files};
};

#ifdef _WIN32
struct Win32Files {
  test::TempFolder folder;
  Win32FileSystem files;
  Win32FileStreams streams;
};
#endif

std::vector<FilesFactory> Factories() {
  std::vector<FilesFactory> factories{{"Memory", [] {
                                         auto m = std::make_shared<MemoryFiles>();
                                         m->files.AddFolder(u"C:\\Daten");
                                         return FilesUnderTest{m, &m->files, &m->streams, u"C:\\Daten\\"};
                                       }}};
#ifdef _WIN32
  factories.push_back({"Win32", [] {
                         auto w = std::make_shared<Win32Files>();
                         return FilesUnderTest{w, &w->files, &w->streams, w->folder.path()};
                       }});
#endif
  return factories;
}

class FileStreamsContract : public testing::TestWithParam<FilesFactory> {
 protected:
  std::u16string Path(std::u16string_view name) const { return under_.folder + std::u16string(name); }
  static std::string ReadAt(FileStream& stream, uint64_t offset, size_t size) {
    std::string bytes(size, '\0');
    size_t got = 0;
    EXPECT_EQ(stream.ReadAt(offset, bytes.data(), size, got), 0u);
    bytes.resize(got);
    return bytes;
  }
  std::string Content(std::u16string_view name) {
    std::string bytes;
    EXPECT_EQ(files_.ReadAll(Path(name), bytes), 0u);
    return bytes;
  }

  FilesUnderTest under_ = GetParam().make();
  FileSystem& files_ = *under_.files;
  FileStreams& streams_ = *under_.streams;
  uint32_t error_ = 99;
};

TEST_P(FileStreamsContract, WhatAStreamWritesTheFileSystemShows) {
  auto out = streams_.Create(Path(u"neu.bin"), error_);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(error_, 0u);
  EXPECT_TRUE(files_.FileExists(Path(u"neu.bin"))) << "created at once";
  EXPECT_EQ(out->WriteAt(6, "Welt", 4), 0u);
  EXPECT_EQ(out->WriteAt(0, "Hallo", 5), 0u);
  EXPECT_EQ(out->Size(), 10u);
  EXPECT_EQ(ReadAt(*out, 0, 10), std::string("Hallo\0Welt", 10)) << "the gap reads as zeros";
  EXPECT_EQ(out->SetLastWrite(kNoon), 0u);
  out.reset();

  EXPECT_EQ(Content(u"neu.bin"), std::string("Hallo\0Welt", 10));
  auto info = files_.Stat(Path(u"neu.bin"));
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->size, 10u);
  EXPECT_EQ(info->lastWrite, kNoon);
}

TEST_P(FileStreamsContract, WhatTheFileSystemWritesAStreamReadsAndChanges) {
  ASSERT_EQ(files_.WriteAll(Path(u"alt.txt"), "abcdef"), 0u);
  auto in = streams_.OpenRead(Path(u"alt.txt"), error_);
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->Size(), 6u);
  EXPECT_EQ(ReadAt(*in, 2, 3), "cde");
  EXPECT_EQ(ReadAt(*in, 4, 10), "ef");
  EXPECT_EQ(ReadAt(*in, 6, 4), "") << "at the end";
  EXPECT_NE(in->WriteAt(0, "x", 1), 0u) << "opened for reading";
  in.reset();

  auto update = streams_.OpenUpdate(Path(u"alt.txt"), error_);
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(update->WriteAt(1, "X", 1), 0u);
  EXPECT_EQ(update->Resize(3), 0u);
  update.reset();
  EXPECT_EQ(Content(u"alt.txt"), "aXc");

  auto replaced = streams_.Create(Path(u"alt.txt"), error_);
  ASSERT_NE(replaced, nullptr);
  EXPECT_EQ(replaced->Size(), 0u);
}

TEST_P(FileStreamsContract, MissingFilesAndFoldersAreRefused) {
  ASSERT_EQ(files_.MakeFolders(Path(u"Ordner")), 0u);
  using Open = std::function<std::unique_ptr<FileStream>(uint32_t&)>;
  struct Case {
    const char* what;
    Open open;
    uint32_t error;
  } cases[] = {
      {"read a missing file", [&](uint32_t& e) { return streams_.OpenRead(Path(u"fehlt.bin"), e); },
       kErrorFileNotFound},
      {"update a missing file", [&](uint32_t& e) { return streams_.OpenUpdate(Path(u"fehlt.bin"), e); },
       kErrorFileNotFound},
      {"create in a missing folder", [&](uint32_t& e) { return streams_.Create(Path(u"fehlt\\neu.bin"), e); },
       kErrorPathNotFound},
      {"read a folder", [&](uint32_t& e) { return streams_.OpenRead(Path(u"Ordner"), e); },
       kErrorAccessDenied},
  };
  for (const auto& c : cases) {
    uint32_t error = 99;
    EXPECT_EQ(c.open(error), nullptr) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
  EXPECT_FALSE(files_.FileExists(Path(u"fehlt.bin")));
}

TEST_P(FileStreamsContract, ReadersShareAndKeepWritersOut) {
  ASSERT_EQ(files_.WriteAll(Path(u"a.zip"), "Inhalt"), 0u);
  auto first = streams_.OpenRead(Path(u"a.zip"), error_);
  auto second = streams_.OpenRead(Path(u"a.zip"), error_);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr) << "readers share";

  EXPECT_EQ(streams_.Create(Path(u"a.zip"), error_), nullptr);
  EXPECT_EQ(error_, kErrorSharingViolation);
  EXPECT_EQ(streams_.OpenUpdate(Path(u"a.zip"), error_), nullptr);
  EXPECT_EQ(error_, kErrorSharingViolation);
  EXPECT_EQ(files_.WriteAll(Path(u"a.zip"), "anders"), kErrorSharingViolation);
  EXPECT_FALSE(files_.RemoveFile(Path(u"a.zip")));
  EXPECT_FALSE(files_.Rename(Path(u"a.zip"), Path(u"b.zip"), true));
  EXPECT_FALSE(files_.CanOpen(Path(u"a.zip"), OpenCheck::ReadExclusive));
  EXPECT_EQ(Content(u"a.zip"), "Inhalt") << "reading beside them is fine";

  first.reset();
  second.reset();
  EXPECT_NE(streams_.OpenUpdate(Path(u"a.zip"), error_), nullptr) << "free again";
}

TEST_P(FileStreamsContract, AWriterKeepsOtherStreamsOutButLetsTheFileBeRead) {
  auto writer = streams_.Create(Path(u"a.zip"), error_);
  ASSERT_NE(writer, nullptr);
  ASSERT_EQ(writer->WriteAt(0, "neu", 3), 0u);

  EXPECT_EQ(streams_.OpenRead(Path(u"a.zip"), error_), nullptr);
  EXPECT_EQ(error_, kErrorSharingViolation);
  EXPECT_EQ(streams_.Create(Path(u"a.zip"), error_), nullptr);
  EXPECT_EQ(error_, kErrorSharingViolation);
  EXPECT_FALSE(files_.CanOpen(Path(u"a.zip"), OpenCheck::ReadExclusive));
  EXPECT_TRUE(files_.CanOpen(Path(u"a.zip"), OpenCheck::ReadShared));
  EXPECT_EQ(Content(u"a.zip"), "neu");

  writer.reset();
  EXPECT_NE(streams_.OpenRead(Path(u"a.zip"), error_), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Adapters, FileStreamsContract, testing::ValuesIn(Factories()),
                         [](const auto& info) { return info.param.name; });

TEST(MemoryFileStreams, FilesAnotherProgramHoldsOpenAreRefused) {
  test::MemoryFileSystem files;
  test::MemoryFileStreams streams(files);
  files.AddFile(u"C:\\Daten\\Outlook.pst", "pst");
  files.HoldOpen(u"C:\\Daten\\Outlook.pst");
  uint32_t error = 0;
  EXPECT_EQ(streams.OpenRead(u"C:\\Daten\\Outlook.pst", error), nullptr);
  EXPECT_EQ(error, kErrorSharingViolation);
  files.DenyWrites(u"C:\\Daten");
  EXPECT_EQ(streams.Create(u"C:\\Daten\\neu.bin", error), nullptr);
  EXPECT_EQ(error, kErrorAccessDenied);
}

}  // namespace
}  // namespace zn::platform
