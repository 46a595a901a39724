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

// One file to create on the fake platform: its name below C:\Daten, which is also the name stored
// in the archive, its bytes, and the last-write time that extraction must restore.
struct Source {
  std::u16string stored;
  std::string bytes;
  uint64_t lastWrite;
};

TEST(ZipOverFakePlatform, SplitEncryptedArchiveRoundTripsInMemory) {
  zn::test::FakePlatform fake;
  // ArchivePorts::Of binds the engine's ports to the fake platform, so the writer and the reader
  // both work on the in-memory files and streams of fake.
  ArchivePorts ports = ArchivePorts::Of(fake.platform);
  // 3 << 20 bytes is 3 MiB, three times the 1 MiB volume limit below. The second time lies
  // 20000000 ticks later; FILETIME counts 100 ns ticks, so that is 2 seconds.
  const Source sources[] = {{u"Outlook.pst", SampleData(3 << 20, 7), kNoon},
                            {u"Unter\\Notiz.txt", "Notiz", kNoon + 20000000}};
  // The source subfolder and the archive's folder are added up front; nothing else in the test
  // creates them.
  fake.files.AddFolder(u"C:\\Daten\\Unter");
  fake.files.AddFolder(u"C:\\Sicherung");
  for (const auto& s : sources) {
    uint32_t error = 0;
    // Create reports its reason through error, and the assertion prints it when no stream comes
    // back.
    auto out = fake.streams.Create(u"C:\\Daten\\" + s.stored, error);
    ASSERT_NE(out, nullptr) << error;
    // WriteAt and SetLastWrite return 0 on success, as both assertions require.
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
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing megabytes of content;
    // only the path is shown.
    EXPECT_TRUE(fake.files.Content(path) == s.bytes) << zn::test::PrintToString(path);
    auto info = fake.files.Stat(path);
    ASSERT_TRUE(info.has_value()) << zn::test::PrintToString(path);
    // The time must come back to the exact tick, not rounded to the two-second steps of the DOS
    // time field.
    EXPECT_EQ(info->lastWrite, s.lastWrite) << zn::test::PrintToString(path);
  }
}

// Writing the archive itself fails (a full disk): whatever the caller answers or ignores, the
// archive is dropped and an older archive of the same name stays as it was.
TEST(ZipOverFakePlatform, AFullDiskNeverReplacesTheArchiveOfTheSameName) {
  // volumeSize 0 writes a single file; fromMemory chooses AddFromMemory in its own try block
  // instead of AddFile.
  const struct {
    const char* what;
    uint64_t volumeSize;
    bool fromMemory;
  } cases[] = {
      {"one file, every failure skipped", 0, false},
      {"volumes, every failure skipped", 256 * 1024, false},
      {"one file, the failure caught and Close called", 0, true},
  };
  // 900000 bytes stored at level 0 cannot fit in the 400000 bytes left on drive D, so writing
  // a.bin must run into a full disk.
  const std::string data = SampleData(900000, 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    zn::test::FakePlatform fake;
    ArchivePorts ports = ArchivePorts::Of(fake.platform);
    const std::u16string archive = u"D:\\Sicherung\\keep.zip";
    const std::string old = "das alte Archiv", oldVolume = "ein alter Teil";
    fake.files.AddFile(archive, old);
    fake.files.AddFile(VolumeName(archive, 1), oldVolume);
    fake.files.AddFile(u"C:\\Daten\\a.bin", data);
    // The limit counts the two old files plus 400000 bytes. With 15 and 14 bytes of old content
    // that is 400029, which leaves the new archive about 400000 bytes before it fails.
    fake.files.LimitDrive(u'D', old.size() + oldVolume.size() + 400000);
    RecordingEvents events;
    events.skipAll = true;
    WriterOptions options;
    // Level 0 stores the bytes unchanged, so the amount reaching the disk does not depend on how
    // well SampleData compresses.
    options.level = 0;
    options.volumeSize = c.volumeSize;
    try {
      ZipWriter writer(ports, archive, options, &events);
      // The caught error is ignored on purpose: the later AddFromMemory or Close must still throw,
      // not finish an archive that has a hole in it.
      if (c.fromMemory) {
        try {
          writer.AddFromMemory(u"a.bin", data);
        } catch (const ArchiveError&) {
        }
      } else {
        writer.AddFile(u"C:\\Daten\\a.bin", u"a.bin");
      }
      // After the failure, either this call or Close has to throw. Reaching ADD_FAILURE means the
      // writer closed a broken archive.
      writer.AddFromMemory(u"klein.txt", "klein");
      writer.Close();
      ADD_FAILURE() << "the archive was closed after a failed write";
    } catch (const ArchiveError& e) {
      EXPECT_EQ(e.code(), ErrorCode::DiskFull) << zn::test::PrintToString(Describe(e));
    }
    // The events are checked only where AddFile ran. The single DiskFull entry shows that the
    // failure was reported once, even though the later calls fail too.
    if (!c.fromMemory) {
      EXPECT_EQ(events.failures, std::vector<ErrorCode>{ErrorCode::DiskFull}) << "told once";
    }
    // Both old files keep their content, and no file matching *.part* is left in the folder.
    EXPECT_EQ(fake.files.Content(archive), old);
    EXPECT_EQ(fake.files.Content(VolumeName(archive, 1)), oldVolume);
    EXPECT_TRUE(fake.files.List(u"D:\\Sicherung", u"*.part*").empty()) << "no temporary file stays";
  }
}

}  // namespace
}  // namespace zn::archive::test
