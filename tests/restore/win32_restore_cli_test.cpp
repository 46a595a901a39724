// The round trip under Wine through the console companion: a profile with its data file, an
// account with its password, signatures, templates, option keys and own files - names outside the
// code page among them - saved with "zentrova-cli backup", then put back with "zentrova-cli
// restore" after the profile and the keys were removed and the user's folders moved elsewhere.
// The programs read the real registry and shell folders, so the test writes there over keys set
// aside for it and puts everything back afterwards.
#include <gtest/gtest.h>

#include <map>

#include "ProfileFixture.h"
#include "Win32Fixtures.h"
#include "automation/TaskFile.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/SettingsStore.h"
#include "outlook/AccountPasswords.h"
#include "outlook/AccountReader.h"
#include "outlook/DataFiles.h"
#include "outlook/InstallationProbes.h"
#include "outlook/OfficeKeys.h"
#include "outlook/ProfileLayout.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32System.h"
#include "support/ChildProcess.h"
#include "support/Printing.h"
#include "support/TempFolder.h"
#include "text/Utf.h"

namespace zn::restore {
namespace {

// SetUp saves three values of this key and TearDown writes them back, because the test moves the
// user's folders through it.
constexpr char16_t kShellFolders[] =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
constexpr char16_t kOffice[] = u"Software\\Microsoft\\Office\\16.0";
// A profile whose name the ANSI code page of the backup comment cannot carry.
constexpr char16_t kProfile[] = u"Jiří";

class Win32RestoreCli : public testing::Test {
 protected:
  // Values are saved before the first move. A missing value is kept as nullopt, so TearDown
  // deletes it instead of writing one.
  void SetUp() override {
    auto key = registry_.OpenKey(platform::RegRoot::CurrentUser, kShellFolders, platform::kKeyRead);
    for (const char16_t* name : {u"Personal", u"AppData", u"Local AppData"})
      savedFolders_[name] = key ? key->ReadValue(name) : std::nullopt;
    MoveUserFolders(u"Quelle");
  }
  // The saved values are written back, or deleted where there were none, leaving the real key as
  // it was found.
  void TearDown() override {
    auto key = registry_.CreateKey(platform::RegRoot::CurrentUser, kShellFolders, platform::kKeyAllAccess);
    for (const auto& [name, value] : savedFolders_) {
      if (value)
        key->WriteValue(name, *value);
      else
        key->DeleteValue(name);
    }
  }

  // The user's Documents and application data below tmp_\<place>.
  void MoveUserFolders(const std::u16string& place) {
    // Folders are created before the registry points at them, and the paths are stored as
    // REG_EXPAND_SZ.
    const std::u16string root = tmp_ / place;
    auto key = registry_.CreateKey(platform::RegRoot::CurrentUser, kShellFolders, platform::kKeyAllAccess);
    for (const auto& [name, folder] :
         {std::pair{u"Personal", u"\\Dokumente"}, std::pair{u"AppData", u"\\AppData\\Roaming"},
          std::pair{u"Local AppData", u"\\AppData\\Local"}}) {
      platform::Win32Platform().files.MakeFolders(root + folder);
      key->WriteValue(name, platform::RegString(root + folder, platform::kRegExpandSz));
    }
  }
  // The parent folder is created from the path up to its last backslash. A failed write fails the
  // test with the path shown.
  void Write(const std::u16string& path, std::string_view bytes) {
    auto& files = platform::Win32Platform().files;
    files.MakeFolders(path.substr(0, path.rfind(u'\\')));
    ASSERT_EQ(files.WriteAll(path, bytes), 0u) << test::PrintToString(path);
  }
  std::string Read(const std::u16string& path) {
    std::string bytes;
    platform::Win32Platform().files.ReadAll(path, bytes);
    return bytes;
  }

  // Runs the built console program with the given arguments, an empty second argument and a limit
  // of 300000 passed to RunChild.
  test::ChildResult Cli(const std::u16string& arguments) {
    return test::RunChild(test::Quoted(test::BuiltProgram(u"src\\cli\\zentrova-cli.exe")) + u" " + arguments,
                          {}, 300000);
  }
  // Finds the last occurrence of the label in the program's UTF-8 output and returns the rest of
  // that line as UTF-16. For "Bericht: C:\x.log\r\n" it gives "C:\x.log"; it returns empty if the
  // label never appears.
  static std::u16string After(const test::ChildResult& run, std::u16string_view label) {
    const std::string key = text::ToUtf8(label);
    const size_t at = run.output.rfind(key);
    if (at == std::string::npos) return {};
    const size_t end = run.output.find_first_of("\r\n", at);
    return text::FromUtf8(run.output.substr(at + key.size(), end - at - key.size()));
  }

  // The real keys the programs write to are set aside. This member is declared first, so it is
  // built before and destroyed after the registry members below.
  test::RealKeysSetAside keys_{{{foundation::kRootLocalMachine, outlook::ProbeKey(1)},
                                {foundation::kRootLocalMachine, kOffice},
                                {foundation::kRootCurrentUser, kOffice},
                                {foundation::kRootCurrentUser, foundation::kVendorKey}}};
  platform::Win32Registry registry_;
  platform::Win32System system_;
  foundation::RegistryHelpers reg_{registry_, system_};
  test::TempFolder tmp_;
  // Maps each shell-folder value name to its value before the test, or nullopt where the value did
  // not exist.
  std::map<std::u16string, std::optional<platform::RegValue>> savedFolders_;
};

TEST_F(Win32RestoreCli, WhatTheBackupSavedComesBackIntoMovedFolders) {
  const std::u16string source = tmp_ / u"Quelle";
  const std::u16string pst = source + u"\\Dokumente\\Outlook-Dateien\\Jiří Novák.pst";
  std::string mail(400000, '\0');
  // The bytes follow i * 7919 % 251, so byte 0 is 0 and byte 1 is 138. The 400000 bytes do not
  // repeat in short runs, and a shifted or cut copy fails the byte comparison.
  for (size_t i = 0; i < mail.size(); ++i) mail[i] = static_cast<char>(i * 7919 % 251);
  Write(pst, mail);
  // Installs Outlook in the real registry with a profile named kProfile whose one data file is the
  // PST just written.
  test::InstallOutlookWithProfile(registry_, system_, {{pst, u"Persönliche Ordner"}}, kProfile);
  const std::u16string profileKey = outlook::KeyPath(outlook::ProfilesRoot(u"16"), kProfile);
  test::ProfileFixture profile(registry_, profileKey);
  // The POP3 password is protected for this user, as Outlook would store it, so the backup must
  // decrypt it and the restore protect it again.
  profile.Account(1,
                  {{u"Account Name", test::BinText(u"Anna")},
                   {u"Email", test::BinText(u"anna@example.de")},
                   {u"POP3 Server", test::BinText(u"pop.example.de")},
                   {u"POP3 User", test::BinText(u"anna")},
                   {u"POP3 Password", platform::RegBinary(test::ProtectedPassword(u"Łódź / 2024", true))}});
  reg_.WriteString(foundation::kRootCurrentUser,
                   std::u16string(kOffice) + u"\\Word\\Reading Locations\\Document 0", u"File Path",
                   u"C:\\Angebot Łódź.docx");
  reg_.WriteString(foundation::kRootCurrentUser, std::u16string(kOffice) + u"\\Outlook\\Preferences",
                   u"PreviewPane", u"1");
  Write(source + u"\\AppData\\Roaming\\Microsoft\\Signatures\\Anna.htm", "<p>Anna</p>");
  Write(source + u"\\AppData\\Roaming\\Microsoft\\Templates\\Angebot Łódź.oft", "oft");
  Write(source + u"\\Dokumente\\Łódź Beleg.txt", "Beleg");
  // The own-files list is UTF-16 text naming the Łódź file under the source Documents folder.
  Write(source + u"\\AppData\\Roaming\\Zentrova\\filesbackup.lst",
        text::Utf16FileBytes(source + u"\\Dokumente\\Łódź Beleg.txt\r\n"));

  automation::TaskFile task;
  task.profileName = kProfile;
  task.allDataFiles = true;
  // The save path ends in a backslash and names the folder the archive is written to.
  task.savePath = tmp_ / u"Sicherungen\\";
  task.password = u"Geheim";
  const std::u16string taskPath = tmp_ / u"Aufgabe.zvt";
  ASSERT_EQ(automation::WriteTaskFile(platform::Win32Platform(), taskPath, task), 0u);
  const test::ChildResult backup = Cli(u"backup " + test::Quoted(taskPath));
  ASSERT_EQ(backup.exitCode, 0) << backup.output;
  // The archive's path is taken from the backup's output line, so the test does not need to know
  // the name the backup chose.
  const std::u16string archive = After(backup, u"Sicherungsdatei: ");

  // Another computer: no profile, none of the keys, the user's folders elsewhere.
  reg_.DeleteKeyTree(foundation::kRootCurrentUser, profileKey);
  reg_.DeleteKeyTree(foundation::kRootCurrentUser, std::u16string(kOffice) + u"\\Word");
  reg_.DeleteKeyTree(foundation::kRootCurrentUser, std::u16string(kOffice) + u"\\Outlook\\Preferences");
  // The user's folders now point below "Ziel", so restored files are only found where the target's
  // folders lie.
  MoveUserFolders(u"Ziel");
  const std::u16string target = tmp_ / u"Ziel";
  // The --data-folder option sends the data file here instead of the moved Documents folder.
  const std::u16string dataFolder = target + u"\\Post";
  const test::ChildResult restore = Cli(u"restore " + test::Quoted(archive) +
                                        u" --password Geheim --data-folder " + test::Quoted(dataFolder));
  ASSERT_EQ(restore.exitCode, 0) << restore.output;
  EXPECT_NE(restore.output.find("Status: Die Wiederherstellung war erfolgreich."), std::string::npos)
      << restore.output;
  // The profile had no junk-mail lists: the backup marked them saved with nothing to save.
  EXPECT_NE(restore.output.find("Die Sicherung enthält keine Datei JUNK.PUID"), std::string::npos)
      << restore.output;

  outlook::MailProfile restored;
  restored.ProfilName = kProfile;
  // The restored profile is read from the real registry, the same way the backup read it.
  outlook::ReadDataFiles(platform::Win32Platform(), restored, outlook::ProfilesRoot(u"16"), false);
  ASSERT_EQ(restored.FDataFile.size(), 1u) << restore.output;
  // The data file keeps its name, Jiří Novák.pst, but now lies in the folder given by
  // --data-folder.
  EXPECT_EQ(restored.FDataFile[0], dataFolder + u"\\Jiří Novák.pst");
  EXPECT_TRUE(Read(restored.FDataFile[0]) == mail) << "the data file byte for byte";

  std::vector<outlook::TAccount> accounts;
  outlook::AccountReader(platform::Win32Platform(), u"16")
      .ReadAccounts(profileKey + u"\\" + outlook::layout::kAccountManager, accounts);
  ASSERT_EQ(accounts.size(), 1u) << restore.output;
  EXPECT_EQ(accounts[0].Email, u"anna@example.de");
  // The password was protected again for this user, so the reader decrypts it and yields its
  // masked form.
  EXPECT_EQ(accounts[0].Password, outlook::MaskText(u"Łódź / 2024"))
      << "the password, protected for this user";

  EXPECT_EQ(reg_.ReadString(foundation::kRootCurrentUser,
                            std::u16string(kOffice) + u"\\Word\\Reading Locations\\Document 0", u"File Path"),
            u"C:\\Angebot Łódź.docx");
  EXPECT_EQ(reg_.ReadString(foundation::kRootCurrentUser, std::u16string(kOffice) + u"\\Outlook\\Preferences",
                            u"PreviewPane"),
            u"1");
  // Signatures and templates come back below the target's roaming folder, not below "Quelle".
  EXPECT_EQ(Read(target + u"\\AppData\\Roaming\\Microsoft\\Signatures\\Anna.htm"), "<p>Anna</p>");
  EXPECT_EQ(Read(target + u"\\AppData\\Roaming\\Microsoft\\Templates\\Angebot Łódź.oft"), "oft");
  EXPECT_EQ(Read(target + u"\\Dokumente\\Łódź Beleg.txt"), "Beleg");
  // The log path comes from the restore's output. The file must start with the UTF-16
  // little-endian byte-order mark FF FE.
  const std::u16string log = After(restore, u"Bericht: ");
  EXPECT_EQ(Read(log).substr(0, 2), "\xFF\xFE") << test::PrintToString(log);
}

}  // namespace
}  // namespace zn::restore
