// The expected archive size and the checks of the backup and temp drives before a run.
#include <gtest/gtest.h>

#include "backup/FreeSpaceCheck.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::backup::test {
namespace {

// Source sizes are given in decimal gigabytes, while drive space and the FAT32 file limit are
// given in binary gibibytes (4 GiB = 4,294,967,296 bytes).
constexpr uint64_t kGB = 1000ull * 1000 * 1000;
constexpr uint64_t kGiB = 1ull << 30;

TEST(ExpectedArchiveSize, DividesByTheCompressionFactor) {
  // 6 GB at level 5: 6 / (5/18 + 1.4) = 3.576 GB.
  EXPECT_EQ(ExpectedArchiveSize(6 * kGB, 5), 3576158940u);
  // The factor is level/18 + 1.4, so level 0 divides by 1.4 and level 9 by 1.9.
  EXPECT_EQ(ExpectedArchiveSize(14, 0), 10u);  // 14 / 1.4
  EXPECT_EQ(ExpectedArchiveSize(0, 9), 0u);
  EXPECT_EQ(ExpectedArchiveSize(19, 9), 10u);  // 19 / 1.9
}

// One row per drive case: the backup drive E:'s file system and free bytes, the free bytes of the
// temp drive, the total source size, and the outcome, folder and card text the check must return.
struct DriveCase {
  const char* name;
  const char16_t* backupFs;
  uint64_t backupFree;
  uint64_t tempFree;  // drive C:
  uint64_t sources;
  FreeSpaceOutcome outcome;
  const char16_t* folder;
  const char16_t* cardText;
  uint64_t volumeSize = 0;  // the split size; 0: one file
};

class FreeSpaceCases : public ::testing::TestWithParam<DriveCase> {};

// Each case uses level 5 and a removable drive E:, so the expected archive is the source size
// divided by 5/18 + 1.4.
TEST_P(FreeSpaceCases, GiveTheOutcomeAndItsTexts) {
  const DriveCase& c = GetParam();
  zn::test::FakePlatform fake;
  fake.volumes.drives[u'E'] = {{u"Stick", c.backupFs}, platform::DriveKind::Removable, c.backupFree};
  fake.volumes.drives[u'C'].freeBytes = c.tempFree;
  FreeSpaceResult r =
      CheckFreeSpace(fake.volumes, u"E:\\Sicherung\\", u"C:\\Temp\\", c.sources, 5, c.volumeSize);
  EXPECT_EQ(r.outcome, c.outcome);
  EXPECT_EQ(r.folder, c.folder) << zn::test::PrintToString(r.folder);
  EXPECT_EQ(r.cardText, c.cardText) << zn::test::PrintToString(r.cardText);
}

// At level 5, 8 GB of sources give 4,768,211,920 bytes, above 4 GiB, so FAT32 refuses it as one
// file; split into 650 MB volumes, each file stays below the limit. 20 GB split into volumes of
// exactly 4 GiB is refused, so the limit is reached at 4 GiB itself. The lambda names each
// instance after its name field.
INSTANTIATE_TEST_SUITE_P(
    Drives, FreeSpaceCases,
    ::testing::Values(
        // 6 GB of data files give 3.58 GB: below 4 GiB, so a FAT32 stick with room takes it.
        DriveCase{"fat32_below_4gib", u"FAT32", 8 * kGiB, 50 * kGiB, 6 * kGB, FreeSpaceOutcome::Fits, u"",
                  u""},
        DriveCase{"fat32_4gib_and_more", u"FAT32", 100 * kGiB, 50 * kGiB, 8 * kGB,
                  FreeSpaceOutcome::Fat32TooLarge, u"E:\\Sicherung\\",
                  u"Die Datei kann nicht auf dem Laufwerk abgelegt werden!"},
        // Split into volumes, each file of the set counts: the volume size decides.
        DriveCase{"fat32_split_into_volumes_below_4gib", u"FAT32", 100 * kGiB, 50 * kGiB, 8 * kGB,
                  FreeSpaceOutcome::Fits, u"", u"", 650 * 1000 * 1000},
        DriveCase{"fat32_split_into_volumes_of_4gib", u"FAT32", 100 * kGiB, 50 * kGiB, 20 * kGB,
                  FreeSpaceOutcome::Fat32TooLarge, u"E:\\Sicherung\\",
                  u"Die Datei kann nicht auf dem Laufwerk abgelegt werden!", 4 * kGiB},
        // A volume size above the archive's size leaves one file of the archive's size.
        DriveCase{"fat32_volumes_larger_than_the_archive", u"FAT32", 100 * kGiB, 50 * kGiB, 6 * kGB,
                  FreeSpaceOutcome::Fits, u"", u"", 10 * kGiB},
        DriveCase{"split_set_on_a_full_drive", u"FAT32", 1 * kGiB, 50 * kGiB, 6 * kGB,
                  FreeSpaceOutcome::NotEnoughSpace, u"E:\\Sicherung\\",
                  u"Es ist nicht genügend Speicherplatz frei, um die Daten in E:\\Sicherung\\ abzulegen!",
                  650 * 1000 * 1000},
        DriveCase{"ntfs_large", u"NTFS", 100 * kGiB, 50 * kGiB, 8 * kGB, FreeSpaceOutcome::Fits, u"", u""},
        DriveCase{"backup_drive_full", u"NTFS", 1 * kGiB, 50 * kGiB, 6 * kGB,
                  FreeSpaceOutcome::NotEnoughSpace, u"E:\\Sicherung\\",
                  u"Es ist nicht genügend Speicherplatz frei, um die Daten in E:\\Sicherung\\ abzulegen!"},
        DriveCase{"temp_drive_full", u"NTFS", 100 * kGiB, 1 * kGiB, 6 * kGB, FreeSpaceOutcome::NotEnoughSpace,
                  u"C:\\Temp\\",
                  u"Es ist nicht genügend Speicherplatz frei, um die Daten in C:\\Temp\\ abzulegen!"},
        DriveCase{"backup_drive_unreadable", u"NTFS", 0, 50 * kGiB, 1, FreeSpaceOutcome::Unreachable,
                  u"E:\\Sicherung\\", u"Das Verzeichnis E:\\Sicherung\\ ist nicht erreichbar!"}),
    [](const auto& info) { return std::string(info.param.name); });

// The temp folder is on the same FAT32 drive; 10 GB gives about 5.96 GB at level 5, above 4 GiB,
// and the message names drive E: and its file system.
TEST(FreeSpaceCheck, Fat32MessageNamesTheDrive) {
  zn::test::FakePlatform fake;
  fake.volumes.drives[u'E'] = {{u"Stick", u"FAT32"}, platform::DriveKind::Removable, 100 * kGiB};
  FreeSpaceResult r = CheckFreeSpace(fake.volumes, u"E:\\Sicherung\\", u"E:\\Temp\\", 10 * kGB, 5, 0);
  EXPECT_EQ(
      r.message,
      u"Der von Ihnen ausgewählte Datenträger E: ist mit dem Dateisystem FAT32 formatiert und kann somit nur "
      u"einzelne Dateien mit einer maximalen Größe von 4GB aufnehmen.\r\rDie Größe Ihrer Sicherungsdatei "
      u"wird "
      u"diesen Wert überschreiten, so dass es nicht möglich ist, diese Datei auf dem Datenträger abzulegen. "
      u"Geben Sie daher einen anderen Datenträger an!");
  // Only a folder on the FAT32 drive gets a hint; the folder on C: gets none.
  EXPECT_FALSE(Fat32Hint(fake.volumes, u"C:\\Daten\\").has_value());
  EXPECT_TRUE(Fat32Hint(fake.volumes, u"E:\\Daten\\").has_value());
}

// Both folders are on C:, once written in lower case; counted twice, the 3,576,158,940 bytes would
// need 7,152,317,880 bytes, more than the 5,368,709,120 free, so the result shows the drive is
// counted once.
TEST(FreeSpaceCheck, TempFolderOnTheSameDriveIsNotCheckedTwice) {
  zn::test::FakePlatform fake;
  fake.volumes.drives[u'C'].freeBytes = 5 * kGiB;
  FreeSpaceResult r = CheckFreeSpace(fake.volumes, u"C:\\Sicherung\\", u"c:\\Temp\\", 6 * kGB, 5, 0);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.expectedBytes, 3576158940u);
}

}  // namespace
}  // namespace zn::backup::test
