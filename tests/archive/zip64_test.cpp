// Zip64 where it is needed: more than 65,535 entries here; entries above 4 GiB in
// zip64_big_test.cpp (label "big").
#include <gtest/gtest.h>

#include "ArchiveTestSupport.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "text/Utf.h"

namespace zn::archive::test {
namespace {

TEST(Zip64, MoreThan65535EntriesGetTheZip64EndRecords) {
  Scratch dir;
  TestPorts ports;
  // 65,536 + 100 = 65,636 entries, above 65,535, the largest count the classic end record's 16-bit
  // field can hold.
  const size_t count = 65536 + 100;
  {
    WriterOptions options;
    options.level = 0;
    ZipWriter writer(ports.ports(), dir / u"many.zip", options);
    for (size_t i = 0; i < count; ++i) writer.AddFromMemory(u"e" + text::FromAscii(std::to_string(i)), std::to_string(i));
    writer.Close();
  }
  std::string bytes = dir.Read(u"many.zip");
  // The Zip64 end-of-central-directory record signature must appear in the file.
  EXPECT_NE(bytes.find(std::string("PK\x06\x06", 4)), std::string::npos);
  ZipReader reader(ports.ports(), dir / u"many.zip");
  ASSERT_EQ(reader.Entries().size(), count);
  // Reading the last entry checks that indexes above 65,535 still reach their data.
  EXPECT_EQ(reader.ReadToMemory(count - 1), std::to_string(count - 1));
#ifndef _WIN32
  // Python's zipfile module and 7-Zip read the archive independently. Python must print the count
  // 65636 and the content of e65600. These tools run only on non-Windows hosts.
  ToolResult python = RunTool("python3 -c 'import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]); print(len(z.infolist()), z.read(\"e65600\"))' " +
                              Quote(dir.Native(u"many.zip")));
  EXPECT_NE(python.output.find("65636 b'65600'"), std::string::npos) << python.output;
  ToolResult sevenZip = RunTool("7zz t " + Quote(dir.Native(u"many.zip")));
  EXPECT_NE(sevenZip.output.find("Everything is Ok"), std::string::npos) << sevenZip.output.substr(0, 2000);
#endif
}

}  // namespace
}  // namespace zn::archive::test
