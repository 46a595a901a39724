/*
 * Tests the pure naming helpers for archives. A profile name is turned into a base that is safe in
 * file names and joined with a time stamp into the archive path. A rotation mask matches all
 * archives of a base, and split archives get numbered volume names. The size limit for volumes is
 * read from the block-size setting.
 */
#include "backup/BackupArchive.h"

#include <gtest/gtest.h>

namespace zn::backup {
namespace {

TEST(ArchiveNames, BaseNameOfAProfile) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"Büro: \"Haupt\"?", u"Büro_ _Haupt__"},
      {u"Test...", u"Test"},
      {u"  Outlook  ", u"Outlook"},
      {u"a\tb*c/d<e>f\\g|h", u"a_b_c_d_e_f_g_h"},
      {u"B[\x7C\x7F"
       u"ro",
       u"Büro"},           // registry escape of U+00FC
      {u"x[qpy", u"x_y"},  // escape of a control character
      {u"Microsoft Outlook Internet Settings", u"MOIS"},
      {u"ohneOutlook", u"ohneOutlook"},
  };
  for (const auto& [profile, base] : cases) EXPECT_EQ(ArchiveBaseName(profile), base);
  // A 300-character name is cut to 185 characters.
  EXPECT_EQ(ArchiveBaseName(std::u16string(300, u'a')).size(), 185u);
}

TEST(ArchiveNames, ArchiveOfARun) {
  std::u16string stamp = ArchiveStamp({2024, 4, 9, 17, 5, 33});
  EXPECT_EQ(stamp, u"2024-04-09_17-05-33");
  // The path is the base, an underscore and the stamp; the base's two trailing underscores plus
  // the joining one give three in a row.
  EXPECT_EQ(ArchiveName(u"D:\\Sicherung\\", ArchiveBaseName(u"Büro: \"Haupt\"?"), stamp),
            u"D:\\Sicherung\\Büro_ _Haupt___2024-04-09_17-05-33.zentrova");
  EXPECT_EQ(RotationMask(u"Outlook"), u"Outlook_\?\?\?\?-\?\?-\?\?*.zentrova");
}

TEST(ArchiveNames, VolumeSizeFromTheBlockSizeSetting) {
  // The size is the number before '#' minus one, so 2000000#2 MB gives 1999999. Empty, zero, one,
  // negative or non-numeric settings give no limit.
  const std::pair<std::u16string_view, std::optional<uint64_t>> cases[] = {
      {u"2000000#2 MB", 1999999},   {u"650000000#650 MB (CD)", 649999999},
      {u"4700000000", 4699999999},  {u"", std::nullopt},
      {u"0", std::nullopt},         {u"0#keine", std::nullopt},
      {u"1#", std::nullopt},        {u"-5#x", std::nullopt},
      {u"zwei MB#2", std::nullopt},
  };
  for (const auto& [setting, size] : cases) {
    EXPECT_EQ(VolumeSizeFromBlockSize(setting), size) << std::string(setting.begin(), setting.end());
  }
}

TEST(ArchiveNames, VolumesOfASplitSet) {
  std::u16string archive = u"D:\\Sicherung\\Outlook_2024-04-09_17-05-33.zentrova";
  // With three volumes, the first two get 001 and 002 after the extension and the last keeps the
  // archive name.
  std::vector<std::u16string> expected = {u"D:\\Sicherung\\Outlook_2024-04-09_17-05-33.zentrova001",
                                          u"D:\\Sicherung\\Outlook_2024-04-09_17-05-33.zentrova002", archive};
  EXPECT_EQ(ArchiveVolumeNames(archive, 3), expected);
  EXPECT_EQ(ArchiveVolumeNames(archive, 1), std::vector<std::u16string>{archive});
}

}  // namespace
}  // namespace zn::backup
