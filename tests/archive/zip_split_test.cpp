// Split volumes: names, limits, disk numbers; our reader opens the set, 7-Zip reads it under the
// usual .z01 names.
#include <gtest/gtest.h>

#include "ArchiveTestSupport.h"
#include "archive/VolumeNames.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "text/Utf.h"

namespace zn::archive::test {
namespace {

TEST(Split, VolumeNamesFollowTheArchiveName) {
  EXPECT_EQ(VolumeName(u"C:\\B\\x_2024.zentrova", 1), u"C:\\B\\x_2024.zentrova001");
  EXPECT_EQ(VolumeName(u"C:\\B\\x_2024.zentrova", 12), u"C:\\B\\x_2024.zentrova012");
  EXPECT_EQ(VolumeName(u"C:\\B\\x.zip", 3), u"C:\\B\\x.z03");
  EXPECT_EQ(VolumeName(u"C:\\B.d\\x", 1), u"C:\\B.d\\x.zentrova001");
}

TEST(Split, VolumesKeepTheSizeAndReadBack) {
  Scratch dir;
  TestPorts ports;
  const uint64_t volume = 300000;
  std::vector<std::string> data;
  WriterOptions options;
  options.volumeSize = volume;
  options.password = "geheim";
  options.level = 1;
  uint32_t volumes = 0;
  {
    ZipWriter writer(ports.ports(), dir / u"set.zentrova", options);
    writer.SetComment("Kommentar");
    for (int i = 0; i < 40; ++i) {
      data.push_back(SampleData(static_cast<size_t>(30000 + i * 2711), i));
      writer.AddFromMemory(u"teil\\" + text::FromAscii(std::to_string(i)) + u".bin", data.back());
    }
    data.push_back(SampleData(3 << 20, 99));
    writer.AddFromMemory(u"gross.bin", data.back(), 0);
    writer.Close();
    volumes = writer.VolumeCount();
  }
  ASSERT_GT(volumes, 10u);
  for (uint32_t n = 1; n < volumes; ++n) {
    auto info = ports.files().Stat(VolumeName(dir / u"set.zentrova", n));
    ASSERT_TRUE(info) << n;
    EXPECT_LE(info->size, volume);
  }
  EXPECT_LE(ports.files().Stat(dir / u"set.zentrova")->size, volume);
  EXPECT_EQ(dir.Read(VolumeName(u"set.zentrova", 1)).substr(0, 4), std::string("PK\x07\x08", 4));

  ZipReader reader(ports.ports(), dir / u"set.zentrova");
  EXPECT_EQ(reader.VolumeCount(), volumes);
  EXPECT_EQ(reader.Comment(), "Kommentar");
  reader.SetPassword("geheim");
  ASSERT_EQ(reader.Entries().size(), data.size());
  for (size_t i = 0; i < data.size(); ++i) EXPECT_TRUE(reader.ReadToMemory(i) == data[i]) << i;
  EXPECT_TRUE(reader.Test().ok());
#ifndef _WIN32
  // 7-Zip finds the volumes of x.zip as x.z01, x.z02, ...
  for (uint32_t n = 1; n < volumes; ++n) {
    ports.files().Rename(VolumeName(dir / u"set.zentrova", n), VolumeName(dir / u"set.zip", n), false);
  }
  ports.files().Rename(dir / u"set.zentrova", dir / u"set.zip", false);
  ToolResult sevenZip = RunTool("7zz t -pgeheim " + Quote(dir.Native(u"set.zip")));
  EXPECT_EQ(sevenZip.exitCode, 0) << sevenZip.output;
  EXPECT_NE(sevenZip.output.find("Everything is Ok"), std::string::npos) << sevenZip.output;
  EXPECT_EQ(sevenZip.output.find("WARNING"), std::string::npos) << sevenZip.output;
#endif
}

TEST(Split, ASplitArchiveThatFitsOneVolumeIsOneOrdinaryFile) {
  Scratch dir;
  TestPorts ports;
  WriterOptions options;
  options.volumeSize = 1 << 20;
  {
    ZipWriter writer(ports.ports(), dir / u"one.zentrova", options);
    writer.AddFromMemory(u"a.txt", "klein");
    writer.Close();
    EXPECT_EQ(writer.VolumeCount(), 1u);
  }
  EXPECT_FALSE(dir.Exists(u"one.zentrova001"));
  ZipReader reader(ports.ports(), dir / u"one.zentrova");
  EXPECT_EQ(reader.ReadToMemory(0), "klein");
#ifndef _WIN32
  ToolResult unzip = RunTool("unzip -t " + Quote(dir.Native(u"one.zentrova")));
  EXPECT_EQ(unzip.exitCode, 0) << unzip.output;
#endif
}

TEST(Split, AMissingVolumeIsNamed) {
  Scratch dir;
  TestPorts ports;
  WriterOptions options;
  options.volumeSize = 256 * 1024;
  options.level = 0;
  {
    ZipWriter writer(ports.ports(), dir / u"m.zentrova", options);
    writer.AddFromMemory(u"a.bin", SampleData(700000));
    writer.Close();
  }
  ports.files().RemoveFile(dir / u"m.zentrova002");
  try {
    ZipReader reader(ports.ports(), dir / u"m.zentrova");
    FAIL() << "opened without its second volume";
  } catch (const ArchiveError& e) {
    EXPECT_EQ(e.code(), ErrorCode::NotFound);
    EXPECT_EQ(e.fileName(), dir / u"m.zentrova002");
  }
}

}  // namespace
}  // namespace zn::archive::test
