// The archive engine over the in-memory platform of the native tests, its ports taken from the
// bundle: files written through the file-stream port go into an encrypted, split archive and come
// back out with their bytes and times.
#include <gtest/gtest.h>

#include "ArchiveTestSupport.h"
#include "archive/VolumeNames.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::archive::test {
namespace {

constexpr uint64_t kNoon = 133537680000000000ull;  // 2024-03-01 12:00 UTC as FILETIME

struct Source {
  std::u16string stored;
  std::string bytes;
  uint64_t lastWrite;
};

TEST(ZipOverFakePlatform, SplitEncryptedArchiveRoundTripsInMemory) {
  zn::test::FakePlatform fake;
  ArchivePorts ports = ArchivePorts::Of(fake.platform);
  const Source sources[] = {{u"Outlook.pst", SampleData(3 << 20, 7), kNoon},
                            {u"Unter\\Notiz.txt", "Notiz", kNoon + 20000000}};
  fake.files.AddFolder(u"C:\\Daten\\Unter");
  fake.files.AddFolder(u"C:\\Sicherung");
  for (const auto& s : sources) {
    uint32_t error = 0;
    auto out = fake.streams.Create(u"C:\\Daten\\" + s.stored, error);
    ASSERT_NE(out, nullptr) << error;
    ASSERT_EQ(out->WriteAt(0, s.bytes.data(), s.bytes.size()), 0u);
    ASSERT_EQ(out->SetLastWrite(s.lastWrite), 0u);
  }

  WriterOptions options;
  options.password = "Geheim";
  options.volumeSize = 1 << 20;
  options.threads = 3;
  ZipWriter writer(ports, u"C:\\Sicherung\\s.zip", options);
  for (const auto& s : sources) EXPECT_TRUE(writer.AddFile(u"C:\\Daten\\" + s.stored, s.stored));
  writer.Close();
  ASSERT_GT(writer.VolumeCount(), 1u);
  EXPECT_TRUE(fake.files.FileExists(VolumeName(u"C:\\Sicherung\\s.zip", 1)));

  ZipReader reader(ports, u"C:\\Sicherung\\s.zip", nullptr, 3);
  reader.SetPassword("Geheim");
  ExtractOptions extract;
  extract.baseFolder = u"C:\\Ziel\\";
  OperationResult result = reader.Extract(extract);
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.done, std::size(sources));
  for (const auto& s : sources) {
    const std::u16string path = u"C:\\Ziel\\" + s.stored;
    EXPECT_TRUE(fake.files.Content(path) == s.bytes) << zn::test::PrintToString(path);
    auto info = fake.files.Stat(path);
    ASSERT_TRUE(info.has_value()) << zn::test::PrintToString(path);
    EXPECT_EQ(info->lastWrite, s.lastWrite) << zn::test::PrintToString(path);
  }
}

}  // namespace
}  // namespace zn::archive::test
