// Split volumes: names, limits, disk numbers; our reader opens the set, 7-Zip reads it under the
// usual .z01 names.
#include <gtest/gtest.h>

#include <functional>

#include "ArchiveTestSupport.h"
#include "archive/VolumeNames.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "support/Printing.h"
#include "text/Utf.h"

namespace zn::archive::test {
namespace {

TEST(Split, VolumeNamesFollowTheArchiveName) {
  // A name with another extension gets three digits appended; a .zip gets .z plus two digits; a
  // name without an extension gets a default one, even when a folder in the path holds a dot.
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
      // Sizes grow by 2711 per entry, up to 135729 for i = 39, so entries end at different offsets
      // relative to the volume boundaries.
      data.push_back(SampleData(static_cast<size_t>(30000 + i * 2711), i));
      writer.AddFromMemory(u"teil\\" + text::FromAscii(std::to_string(i)) + u".bin", data.back());
    }
    // 3 MiB alone needs more than ten 300000-byte volumes, as the assertion below expects.
    data.push_back(SampleData(3 << 20, 99));
    writer.AddFromMemory(u"gross.bin", data.back(), 0);
    writer.Close();
    volumes = writer.VolumeCount();
  }
  ASSERT_GT(volumes, 10u);
  // Volumes 1 to volumes-1 carry numbers; the last keeps the archive's own name and is checked
  // separately.
  for (uint32_t n = 1; n < volumes; ++n) {
    auto info = ports.files().Stat(VolumeName(dir / u"set.zentrova", n));
    ASSERT_TRUE(info) << n;
    EXPECT_LE(info->size, volume);
  }
  EXPECT_LE(ports.files().Stat(dir / u"set.zentrova")->size, volume);
  // The first numbered volume must begin with the split archive signature PK\x07\x08.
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
    // Renames every numbered volume to the .zip scheme (x.z01, ...) and then the last volume to
    // set.zip.
    ports.files().Rename(VolumeName(dir / u"set.zentrova", n), VolumeName(dir / u"set.zip", n), false);
  }
  ports.files().Rename(dir / u"set.zentrova", dir / u"set.zip", false);
  ToolResult sevenZip = RunTool("7zz t -pgeheim " + Quote(dir.Native(u"set.zip")));
  EXPECT_EQ(sevenZip.exitCode, 0) << sevenZip.output;
  EXPECT_NE(sevenZip.output.find("Everything is Ok"), std::string::npos) << sevenZip.output;
  EXPECT_EQ(sevenZip.output.find("WARNING"), std::string::npos) << sevenZip.output;
#endif
}

// A set that fits one volume gets no number and is read as an ordinary archive.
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

// Forty entries over a dozen volumes of at most 300000 bytes, encrypted, with a comment.
struct SplitSet {
  std::u16string path;
  std::vector<std::string> data;
  uint32_t volumes = 0;
};

SplitSet WriteSplitSet(const Scratch& dir) {
  TestPorts ports;
  SplitSet set{dir / u"set.zentrova", {}, 0};
  WriterOptions options;
  options.volumeSize = 300000;
  options.password = "geheim";
  options.level = 1;
  ZipWriter writer(ports.ports(), set.path, options);
  writer.SetComment("Kommentar");
  for (int i = 0; i < 40; ++i) {
    set.data.push_back(SampleData(static_cast<size_t>(30000 + i * 2711), i));
    writer.AddFromMemory(u"teil\\" + text::FromAscii(std::to_string(i)) + u".bin", set.data.back());
  }
  writer.Close();
  set.volumes = writer.VolumeCount();
  return set;
}

TEST(Split, AMissingVolumeStopsOnlyTheEntriesThatNeedIt) {
  Scratch dir;
  TestPorts ports;
  SplitSet set = WriteSplitSet(dir);
  // More than six volumes ensure that volume 3 lies in the middle and that other volumes hold
  // entries too.
  ASSERT_GT(set.volumes, 6u);
  const std::u16string missing = VolumeName(set.path, 3);
  ASSERT_TRUE(ports.files().RemoveFile(missing));

  RecordingEvents events;
  events.skipAll = true;
  ZipReader reader(ports.ports(), set.path, &events);
  EXPECT_EQ(reader.Comment(), "Kommentar") << "the comment sits in the last volume";
  ASSERT_EQ(reader.Entries().size(), set.data.size());
  // The missing volume is already known after opening, before any entry is read.
  ASSERT_EQ(reader.UnavailableVolumes().size(), 1u);
  EXPECT_EQ(reader.UnavailableVolumes()[0].code(), ErrorCode::VolumeMissing);
  EXPECT_EQ(reader.UnavailableVolumes()[0].volume(), missing);
  reader.SetPassword("geheim");
  EXPECT_TRUE(reader.CheckPassword());
  OperationResult tested = reader.Test();
  EXPECT_GT(tested.done, 30u);
  ASSERT_FALSE(tested.failures.empty());
  // Each entry either passes or fails; none is left out.
  EXPECT_EQ(tested.done + tested.failures.size(), set.data.size());
  for (const auto& failure : tested.failures) {
    EXPECT_EQ(failure.code(), ErrorCode::VolumeMissing);
    EXPECT_EQ(failure.volume(), missing);
    EXPECT_TRUE(failure.fileName().starts_with(u"teil\\")) << zn::test::PrintToString(failure.fileName());
  }
  EXPECT_NE(Describe(tested.failures[0]).find(u"Eine Sicherungsdatei des geteilten Archivs fehlt. (teil\\"),
            std::u16string::npos);
  OperationResult extracted = ExtractTo(reader, dir / u"out");
  EXPECT_EQ(extracted.done, tested.done);
  for (size_t i = 0; i < set.data.size(); ++i) {
    std::u16string name = u"out\\teil\\" + text::FromAscii(std::to_string(i)) + u".bin";
    // Only files that were extracted are compared; each must match its data exactly.
    if (dir.Exists(name)) {
      EXPECT_TRUE(dir.Read(name) == set.data[i]) << i;
    }
  }
}

TEST(Split, DamagedVolumesAreNamedWithTheEntries) {
  const struct {
    const char* what;
    std::function<void(const Scratch&, const SplitSet&)> damage;
  } cases[] = {
      {"second and third volume swapped",
       [](const Scratch& dir, const SplitSet& set) {
         TestPorts ports;
         // The swap goes through a third name, so no rename targets an existing file.
         std::u16string second = VolumeName(set.path, 2), third = VolumeName(set.path, 3);
         ASSERT_TRUE(ports.files().Rename(second, dir / u"tausch", false));
         ASSERT_TRUE(ports.files().Rename(third, second, false));
         ASSERT_TRUE(ports.files().Rename(dir / u"tausch", third, false));
       }},
      {"second volume extended",
       [](const Scratch&, const SplitSet& set) {
         TestPorts ports;
         std::string bytes;
         ports.files().ReadAll(VolumeName(set.path, 2), bytes);
         // 5000 added bytes move every offset that follows in the set.
         ports.files().WriteAll(VolumeName(set.path, 2), bytes + std::string(5000, 'x'));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch dir;
    TestPorts ports;
    SplitSet set = WriteSplitSet(dir);
    c.damage(dir, set);
    RecordingEvents events;
    events.skipAll = true;
    ZipReader reader(ports.ports(), set.path, &events);
    reader.SetPassword("geheim");
    OperationResult tested = reader.Test();
    ASSERT_FALSE(tested.failures.empty());
    EXPECT_GT(tested.done, 20u) << "entries in the other volumes are sound";
    for (const auto& failure : tested.failures) {
      // Wrong bytes under encryption may surface as a failed authentication instead of corruption.
      EXPECT_TRUE(failure.code() == ErrorCode::Corrupt || failure.code() == ErrorCode::AuthenticationFailed)
          << zn::test::PrintToString(Describe(failure));
      EXPECT_TRUE(failure.fileName().starts_with(u"teil\\")) << zn::test::PrintToString(Describe(failure));
      const std::u16string& volume = failure.volume();
      // The failure's volume text must contain volume 2 or 3, the damaged ones.
      EXPECT_TRUE(volume.find(VolumeName(set.path, 2)) != std::u16string::npos ||
                  volume.find(VolumeName(set.path, 3)) != std::u16string::npos)
          << zn::test::PrintToString(Describe(failure));
    }
  }
}

}  // namespace
}  // namespace zn::archive::test
