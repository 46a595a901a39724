// Backups of older layouts, made by hand as the older writers laid them out: a flat settings
// archive (layout 4) from Outlook 2003, and a backup from before the settings archive existed.
#include <gtest/gtest.h>

#include "RestoreMachines.h"
#include "archive/ZipWriter.h"
#include "restore/RestoreRun.h"
#include "support/Printing.h"

namespace zn::restore::test {
namespace {

constexpr char16_t kWmsProfiles[] =
    u"Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows Messaging Subsystem\\Profiles";

std::optional<platform::RegValue> Value(zn::test::FakePlatform& fake, const std::u16string& key,
                                        const std::u16string& name) {
  auto opened = fake.registry.OpenKey(platform::RegRoot::CurrentUser, key, platform::kKeyRead);
  return opened ? opened->ReadValue(name) : std::nullopt;
}

// An outer archive with this comment, the settings archive's entries (none: no settings archive)
// and data files stored under their full paths.
std::string Archive(const std::string& comment,
                    const std::vector<std::pair<std::u16string, std::string>>& prefs,
                    const std::vector<std::pair<std::u16string, std::string>>& dataFiles) {
  zn::test::FakePlatform maker;
  archive::WriterOptions options;
  options.password = kPassword;
  if (!prefs.empty()) {
    archive::ZipWriter inner(archive::ArchivePorts::Of(maker.platform), u"C:\\zntprefs.zip", {});
    for (const auto& [name, bytes] : prefs) inner.AddFromMemory(name, bytes);
    inner.Close();
  }
  archive::ZipWriter outer(archive::ArchivePorts::Of(maker.platform), u"C:\\alt.zentrova", options);
  outer.SetComment(comment);
  if (!prefs.empty()) outer.AddFile(u"C:\\zntprefs.zip", u"zntprefs.zip");
  for (const auto& [name, bytes] : dataFiles) outer.AddFromMemory(name, bytes);
  outer.Close();
  return maker.files.Content(u"C:\\alt.zentrova");
}

// Layout 4: every entry at the top of the settings archive, signatures as single files, the
// profile below the Windows Messaging Subsystem, option keys of Office 11.
TEST(OlderLayouts, AFlatSettingsArchiveOfOutlook2003ComesIntoOutlook2016) {
  const std::string comment =
      "[Zentrova]\r\nVersion=10.0\r\nVerBackupFile=4\r\n\r\n[Office]\r\nVersion=11\r\nUsername=Anna\r\n"
      "UserProfile=B\xFCro\r\n\r\n[UserPaths]\r\nUserFolder=C:\\Dokumente und Einstellungen\\Anna\r\n\r\n"
      "[DataFiles]\r\nOutlookPST0=C:\\Dokumente und Einstellungen\\Anna\\Outlook\\Outlook.pst\r\n\r\n"
      "[ZNTPrefs]\r\nSignaturen=1\r\nOptEMail=1\r\n";
  const std::u16string profile = std::u16string(kWmsProfiles) + u"\\Büro\\9207f3e0a3b11019908b08002b2a56c2";
  const std::string image =
      "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows NT\\CurrentVersion\\"
      "Windows Messaging Subsystem\\Profiles\\B\xFCro\\9207f3e0a3b11019908b08002b2a56c2]\r\n"
      "\"x\"=dword:00000001\r\n\r\n";
  const std::string options =
      "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\11.0\\Outlook\\"
      "Preferences]\r\n\"ShowReminders\"=dword:00000001\r\n\r\n";
  TargetMachine target;
  target.Prepare(Archive(comment,
                         {{u"PREFS1X1.OLS", image},
                          {u"OPT_EMAIL.OLS", options},
                          {u"Anna.htm", "<p>Anna</p>"},
                          {u"Anna.txt", "Anna"},
                          {u"Junk Senders.txt", "spam"}},
                         {{u"C:\\Dokumente und Einstellungen\\Anna\\Outlook\\Outlook.pst", "pst"}}));
  EXPECT_EQ(target.session.VerBackupFile, 4);
  EXPECT_EQ(target.session.BackupedOfficeVersion, u"11");
  ASSERT_TRUE(target.Run()) << zn::test::PrintToString(target.Text());

  EXPECT_EQ(Value(target.fake, u"Software\\Microsoft\\Office\\16.0\\Outlook\\Preferences", u"ShowReminders"),
            platform::RegDword(1))
      << "the option keys of Office 11 come into those of Office 16";
  EXPECT_FALSE(
      Value(target.fake, u"Software\\Microsoft\\Office\\11.0\\Outlook\\Preferences", u"ShowReminders"));
  const std::u16string signatures = target.session.ZNUFiles.FSignaturen.front();
  EXPECT_EQ(target.fake.files.Content(signatures + u"Anna.htm"), "<p>Anna</p>");
  EXPECT_EQ(target.fake.files.Content(signatures + u"Anna.txt"), "Anna");
  EXPECT_FALSE(target.fake.files.FileExists(signatures + u"Junk Senders.txt"))
      << "the junk list is no signature";
  EXPECT_EQ(target.observer.pictures[u"Signaturen"], 1);
  EXPECT_EQ(target.observer.pictures[u"DataFiles"], 1) << zn::test::PrintToString(target.Text());
}

// Before layout 4 the backup held no settings archive: the data files come back, nothing else is
// looked for, and the missing Outlook version reads as 9.
TEST(OlderLayouts, ABackupWithoutSettingsArchiveBringsItsDataFiles) {
  const std::string comment =
      "[Office]\r\nUserProfile=B\xFCro\r\n\r\n[DataFiles]\r\nOutlookPST0=C:\\Daten\\Outlook.pst\r\n";
  TargetMachine target;
  target.Prepare(Archive(comment, {}, {{u"C:\\Daten\\Outlook.pst", "alte Post"}}));
  EXPECT_EQ(target.session.VerBackupFile, 0);
  EXPECT_EQ(target.session.BackupedOfficeVersion, u"9");
  ASSERT_TRUE(target.Run()) << zn::test::PrintToString(target.Text());
  EXPECT_EQ(target.fake.files.Content(u"C:\\Daten\\Outlook.pst"), "alte Post");
  EXPECT_EQ(target.observer.pictures[u"DataFiles"], 1);
}

}  // namespace
}  // namespace zn::restore::test
