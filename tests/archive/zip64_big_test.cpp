// An entry above 4 GiB (a sparse file), stored and deflated, followed by a small entry whose
// offset lies above 4 GiB; our reader and 7-Zip read the archives back. Slow: label "big".
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "ArchiveTestSupport.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"

namespace zn::archive::test {
namespace {

constexpr uint64_t kBig = (uint64_t{4} << 30) + 123457;

class Zip64Big : public ::testing::TestWithParam<int> {};

TEST_P(Zip64Big, EntryAbove4GiBReadsBackInOurReaderAnd7Zip) {
  Scratch dir;
  TestPorts ports;
  std::string sparse = dir.Native(u"sparse.bin");
  int fd = open(sparse.c_str(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, static_cast<off_t>(kBig)), 0);
  ASSERT_EQ(pwrite(fd, "Ende", 4, static_cast<off_t>(kBig - 4)), 4);
  close(fd);
  {
    WriterOptions options;
    options.level = GetParam();
    ZipWriter writer(ports.ports(), dir / u"big.zip", options);
    ASSERT_TRUE(writer.AddFile(dir / u"sparse.bin", u"daten\\sparse.bin"));
    writer.AddFromMemory(u"danach.txt", "nach 4 GiB");
    writer.Close();
  }
  ZipReader reader(ports.ports(), dir / u"big.zip");
  ASSERT_EQ(reader.Entries().size(), 2u);
  EXPECT_EQ(reader.Entries()[0].size, kBig);
  EXPECT_EQ(reader.ReadToMemory(1), "nach 4 GiB");
  EXPECT_TRUE(reader.Test().ok());
  ToolResult sevenZip = RunTool("7zz t " + Quote(dir.Native(u"big.zip")));
  EXPECT_EQ(sevenZip.exitCode, 0) << sevenZip.output;
  EXPECT_NE(sevenZip.output.find("Everything is Ok"), std::string::npos) << sevenZip.output;
  EXPECT_EQ(sevenZip.output.find("WARNING"), std::string::npos) << sevenZip.output;
}

INSTANTIATE_TEST_SUITE_P(StoredAndDeflated, Zip64Big, ::testing::Values(0, 1));

}  // namespace
}  // namespace zn::archive::test
