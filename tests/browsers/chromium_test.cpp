// Backup and restore of the Chromium-based browsers and Opera over the in-memory machine: which
// files go into the archive under which names, what a running browser keeps out, and where a
// restore writes.
#include <gtest/gtest.h>

#include "BrowserFixture.h"
#include "browsers/BrowserBackup.h"
#include "browsers/BrowserRestore.h"
#include "browsers/LocalState.h"
#include "foundation/RegistryHelpers.h"

namespace zn::browsers::test {
namespace {

using Names = std::vector<std::u16string>;

// Local State listing two profiles, Default and Profile 1, in its info_cache.
constexpr char kTwoProfiles[] =
    R"({"profile":{"info_cache":{"Default":{"name":"Anna"},"Profile 1":{"name":"Arbeit"}}}})";

class ChromiumTest : public BrowserFixture {
 protected:
  // A user-data folder with two profiles, each holding every file the tables name and a stray one.
  void MakeUserData(const std::u16string& folder, std::string_view localState = kTwoProfiles) {
    // First Run lies outside the profiles and appears in none of the expected entry lists.
    AddFile(folder + u"Local State", localState);
    AddFile(folder + u"First Run");
    for (const char16_t* profile : {u"Default\\", u"Profile 1\\"}) {
      // The extras (Notes, Current Session, Current Tabs, Local App Settings) show which browser's
      // table takes which file. Extension State\LOG is stored by none of them.
      for (const char16_t* name :
           {u"Bookmarks", u"Preferences", u"Cookies", u"Favicons", u"History", u"Login Data", u"Shortcuts",
            u"Top Sites", u"Notes", u"Current Session", u"Current Tabs", u"Edge Profile.ico",
            u"Sessions\\Session_1", u"Extension State\\LOG",
            u"Local App Settings\\mpognobbkildjkofajifpdfhcoklimli\\x.json"}) {
        AddFile(folder + profile + name, "Daten");
      }
    }
  }
  // One user-data folder per browser, all under kLocal.
  const std::u16string edge = std::u16string(kLocal) + u"Microsoft\\Edge\\User Data\\";
  const std::u16string vivaldi = std::u16string(kLocal) + u"Vivaldi\\User Data\\";
  const std::u16string brave = std::u16string(kLocal) + u"BraveSoftware\\Brave-Browser\\User Data\\";
  const std::u16string chrome = std::u16string(kLocal) + u"Google\\Chrome\\User Data\\";

  // Sets up Vivaldi as the tests need it: the program file and an HKCU value naming it.
  void InstallVivaldi() {
    const std::u16string program = std::u16string(kLocal) + u"Vivaldi\\Application\\vivaldi.exe";
    AddFile(program);
    WriteString(foundation::kRootCurrentUser, u"Software\\Vivaldi", u"InstallerSuccessLaunchCmdLine",
                program);
  }
};

// Prefixes each name and sorts, to match the sorted EntryNames.
Names Prefixed(const std::u16string& prefix, std::initializer_list<const char16_t*> names) {
  Names out;
  for (const char16_t* name : names) out.push_back(prefix + name);
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(ChromiumTest, EdgeStoresEveryProfileAndItsDatabasesWhenNotRunning) {
  RegisterStartMenu(u"Microsoft Edge");
  MakeUserData(edge);
  // Edge stores Local State plus ten files per profile, 1 + 2 × 10 = 21 entries.
  ASSERT_EQ(Backup(BackupEdge, u"BROWSER\\Edge\\", true), kBrowserDone);
  Names expected{u"BROWSER\\Edge\\Local State"};
  for (const char16_t* p : {u"BROWSER\\Edge\\Default\\", u"BROWSER\\Edge\\Profile 1\\"}) {
    for (const auto& n :
         Prefixed(p, {u"Bookmarks", u"Preferences", u"Cookies", u"Favicons", u"History", u"Login Data",
                      u"Shortcuts", u"Top Sites", u"Sessions\\Session_1", u"Edge Profile.ico"})) {
      expected.push_back(n);
    }
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(EntryNames(), expected);
  Names reported;
  // Each full-report line is FR-StoreFile: followed by the entry name; cutting that off must give
  // exactly the stored entries.
  for (const auto& line : report) reported.push_back(line.substr(std::u16string(u"FR-StoreFile: ").size()));
  std::sort(reported.begin(), reported.end());
  EXPECT_EQ(reported, expected) << "the full report names every stored entry";
}

TEST_F(ChromiumTest, RunningEdgeKeepsItsOpenDatabasesOut) {
  RegisterStartMenu(u"Microsoft Edge");
  MakeUserData(edge);
  // A running msedge.exe leaves only Local State and each profile's Bookmarks and Preferences, 5
  // entries in all.
  fake.processControl.AddProgram(u"C:\\Program Files (x86)\\Microsoft\\Edge\\Application\\msedge.exe");
  ASSERT_EQ(Backup(BackupEdge, u"BROWSER\\Edge\\"), kBrowserDone);
  EXPECT_EQ(EntryNames(), (Names{u"BROWSER\\Edge\\Default\\Bookmarks", u"BROWSER\\Edge\\Default\\Preferences",
                                 u"BROWSER\\Edge\\Local State", u"BROWSER\\Edge\\Profile 1\\Bookmarks",
                                 u"BROWSER\\Edge\\Profile 1\\Preferences"}));
  EXPECT_TRUE(report.empty()) << "no full report asked for";
}

TEST_F(ChromiumTest, EdgeNeverStartedHasNoProfileList) {
  RegisterStartMenu(u"Microsoft Edge");
  AddFile(edge + u"Default\\Bookmarks");
  // Without Local State the profiles cannot be listed. The result is kProfileListMissing, with one
  // report line even without a full report, and no entry.
  EXPECT_EQ(Backup(BackupEdge, u"BROWSER\\Edge\\"), kProfileListMissing);
  EXPECT_EQ(report,
            (Names{u"Datei \"Local State\" zum Auslesen der Profile ist nicht vorhanden! Starten Sie den "
                   u"Browser Edge Chromium nochmals."}));
  EXPECT_TRUE(EntryNames().empty());
}

TEST_F(ChromiumTest, BrowsersThatAreNotInstalledAnswerTwo) {
  MakeUserData(edge);
  MakeUserData(vivaldi);
  MakeUserData(brave);
  MakeUserData(chrome);
  // With no registry entry and no program file, every function, Firefox included, answers
  // kBrowserNotFound although user data exists. Each Backup call recreates the archive, so the
  // check after the loop reads the archive of the last call.
  for (BackupFunction f :
       {BackupEdge, BackupVivaldi, BackupBrave, BackupChrome, BackupOpera, BackupFirefox}) {
    EXPECT_EQ(Backup(f, u"BROWSER\\X\\"), kBrowserNotFound);
  }
  EXPECT_TRUE(EntryNames().empty());
}

TEST_F(ChromiumTest, BrokenLocalStateFailsEdgeAndRaisesForVivaldiAndBrave) {
  RegisterStartMenu(u"Microsoft Edge");
  RegisterStartMenu(u"Brave");
  InstallVivaldi();
  // Three differently broken Local State texts. Edge returns kBrowserFailed, while Vivaldi and
  // Brave throw ELocalStateError out of the backup.
  MakeUserData(edge, R"({"profile":{"info_cache":{"Default":)");
  MakeUserData(vivaldi, "kein JSON");
  MakeUserData(brave, R"({"profile":})");
  EXPECT_EQ(Backup(BackupEdge, u"BROWSER\\Edge\\"), kBrowserFailed);
  EXPECT_THROW(Backup(BackupVivaldi, u"BROWSER\\Vivaldi\\"), ELocalStateError);
  EXPECT_THROW(Backup(BackupBrave, u"BROWSER\\Brave\\"), ELocalStateError);
}

TEST_F(ChromiumTest, VivaldiAndBraveTables) {
  InstallVivaldi();
  RegisterStartMenu(u"Brave");
  // Local State names only Default, so Profile 1 is left out although its files exist.
  MakeUserData(vivaldi, R"({"profile":{"info_cache":{"Default":{}}}})");
  MakeUserData(brave, R"({"profile":{"info_cache":{"Default":{}}}})");
  // vivaldi.exe is running during the Vivaldi backup, which still stores its six entries, Notes
  // among them.
  fake.processControl.AddProgram(u"vivaldi.exe");
  ASSERT_EQ(Backup(BackupVivaldi, u"V\\"), kBrowserDone);
  EXPECT_EQ(EntryNames(), Prefixed(u"V\\", {u"Local State", u"Default\\Bookmarks", u"Default\\Notes",
                                            u"Default\\Preferences", u"Default\\Shortcuts",
                                            u"Default\\Sessions\\Session_1"}));
  ASSERT_EQ(Backup(BackupBrave, u"B\\"), kBrowserDone);
  // Brave, not running, stores 13 entries, including the whole Local App Settings subfolder. It
  // does not store Notes, Edge Profile.ico or Extension State.
  EXPECT_EQ(
      EntryNames(),
      Prefixed(u"B\\", {u"Local State", u"Default\\Bookmarks", u"Default\\Preferences", u"Default\\Shortcuts",
                        u"Default\\Sessions\\Session_1", u"Default\\Cookies", u"Default\\Favicons",
                        u"Default\\Local App Settings\\mpognobbkildjkofajifpdfhcoklimli\\x.json",
                        u"Default\\History", u"Default\\Login Data", u"Default\\Top Sites",
                        u"Default\\Current Session", u"Default\\Current Tabs"}));
}

TEST_F(ChromiumTest, ChromeFindsBookmarksInEveryProfileAndSkipsDatabasesWhileRunning) {
  AddFile(std::u16string(kLocal) + u"Google\\Chrome\\Application\\chrome.exe");
  // Chrome is found through chrome.exe under kLocal. With no user data, and then with only Local
  // State and no profile files, it still answers kBrowserNotFound.
  EXPECT_EQ(Backup(BackupChrome, u"C\\"), kBrowserNotFound) << "no user-data folder";
  AddFile(chrome + u"Local State", kTwoProfiles);
  EXPECT_EQ(Backup(BackupChrome, u"C\\"), kBrowserNotFound) << "nothing to store";
  MakeUserData(chrome);
  fake.processControl.AddProgram(u"chrome.exe");
  // With chrome.exe running, only Bookmarks and Favicons of each listed profile are stored.
  ASSERT_EQ(Backup(BackupChrome, u"C\\"), kBrowserDone);
  EXPECT_EQ(EntryNames(), Prefixed(u"C\\", {u"Default\\Bookmarks", u"Default\\Favicons",
                                            u"Profile 1\\Bookmarks", u"Profile 1\\Favicons"}));
}

class OperaTest : public ChromiumTest {
 protected:
  // The install path comes from HKCU. The fake's version table gives the launcher's major version,
  // keyed by the launcher path in upper case.
  void InstallOpera(int version) {
    WriteString(foundation::kRootCurrentUser, u"Software\\Opera Software", u"Last Stable Install Path",
                u"C:\\Opera");
    AddFile(u"C:\\Opera\\launcher.exe");
    fake.versions.majors[u"C:\\OPERA\\LAUNCHER.EXE"] = static_cast<uint16_t>(version);
  }
  // Profile folders of the Chromium-based Opera and of the classic one.
  const std::u16string stable = std::u16string(kRoaming) + u"Opera Software\\Opera Stable\\";
  const std::u16string classic = std::u16string(kRoaming) + u"Opera\\Opera\\profile\\";
};

TEST_F(OperaTest, ChromiumOperaStoresItsFolderWithoutLogsAndOpenFilesWhileRunning) {
  InstallOpera(105);
  for (const char16_t* name :
       {u"Bookmarks", u"Cookies", u"Cookies-journal", u"History", u"Web Data", u"LOCK", u"x.lock",
        u"debug.log", u"ssdfp123", u"Preferences", u"Sessions\\Tabs_1", u"Extensions\\e.json"}) {
    AddFile(stable + name);
  }
  // Version 105 stores the Opera Stable folder except debug.log, ssdfp123 and the Extensions
  // folder.
  ASSERT_EQ(Backup(BackupOpera, u"O\\"), kBrowserDone);
  EXPECT_EQ(EntryNames(),
            Prefixed(u"O\\", {u"Bookmarks", u"Cookies", u"Cookies-journal", u"History", u"Web Data", u"LOCK",
                              u"x.lock", u"Preferences", u"Sessions\\Tabs_1"}));
  fake.processControl.AddProgram(u"opera.exe");
  // With opera.exe running, only Bookmarks, Preferences and Sessions\Tabs_1 remain.
  ASSERT_EQ(Backup(BackupOpera, u"O\\"), kBrowserDone);
  EXPECT_EQ(EntryNames(), Prefixed(u"O\\", {u"Bookmarks", u"Preferences", u"Sessions\\Tabs_1"}));
}

TEST_F(OperaTest, ClassicOperaStoresItsAdrFiles) {
  InstallOpera(12);
  fake.files.AddFolder(classic);
  // Version 12 uses the classic folder; without any .adr file, nothing is found.
  EXPECT_EQ(Backup(BackupOpera, u"O\\"), kBrowserNotFound) << "no .adr file";
  for (const char16_t* name : {u"bookmarks.adr", u"notes.adr", u"speeddial.ini", u"operaprefs.ini"}) {
    AddFile(classic + name);
  }
  ASSERT_EQ(Backup(BackupOpera, u"O\\"), kBrowserDone);
  // The two .adr files and speeddial.ini are stored; operaprefs.ini is not.
  EXPECT_EQ(EntryNames(), Prefixed(u"O\\", {u"bookmarks.adr", u"notes.adr", u"speeddial.ini"}));
}

TEST_F(OperaTest, ClassicOperaRestoreKeepsTheCurrentFilesUnderTildeNames) {
  InstallOpera(12);
  AddFile(classic + u"bookmarks.adr", "alt");
  AddFile(classic + u"speeddial.ini", "alte Schnellwahl");
  AddFile(classic + u"bookmarks.ad~", "uralt");
  // The backup holds bookmarks.adr and speeddial.ini; bookmarks.ad~ is not stored.
  ASSERT_EQ(Backup(BackupOpera, u"BROWSER\\Opera\\"), kBrowserDone);
  // After the backup the files change: bookmarks.adr is rewritten, speeddial.ini is deleted and
  // notes.adr is added.
  fake.files.WriteAll(classic + u"bookmarks.adr", "neu");
  fake.files.RemoveFile(classic + u"speeddial.ini");
  fake.files.AddFile(classic + u"notes.adr", "Notizen");
  ASSERT_EQ(
      [&] {
        // The reader exists only for this restore call.
        auto reader = OpenArchive();
        return RestoreOpera(fake.platform, reader, u"BROWSER\\Opera\\");
      }(),
      kBrowserDone);
  // bookmarks.adr is the archived one again, and the current one moved to bookmarks.ad~, replacing
  // the older tilde file. notes.adr, which is not in the archive, was still moved to notes.ad~,
  // and the deleted speeddial.ini came back.
  EXPECT_EQ(fake.files.Content(classic + u"bookmarks.adr"), "alt");
  EXPECT_EQ(fake.files.Content(classic + u"bookmarks.ad~"), "neu");
  EXPECT_EQ(fake.files.Content(classic + u"notes.ad~"), "Notizen");
  EXPECT_FALSE(fake.files.FileExists(classic + u"notes.adr"));
  EXPECT_EQ(fake.files.Content(classic + u"speeddial.ini"), "alte Schnellwahl");
}

TEST_F(OperaTest, OlderBookmarkFileServesAnOperaThatReadsBookmarksAdr) {
  AddFile(u"C:\\Quelle\\opera6.adr", "Lesezeichen");
  {
    archive::ZipWriter writer(archive::ArchivePorts::Of(fake.platform), kArchive, {});
    writer.AddFile(u"C:\\Quelle\\opera6.adr", u"BROWSER\\Opera\\opera6.adr");
    writer.Close();
  }
  fake.files.AddFolder(classic);
  // bookmarks.adr is removed before each round, so the check sees only what that restore created.
  // Version 9 gets just opera6.adr; version 12 also gets bookmarks.adr.
  for (int version : {9, 12}) {
    InstallOpera(version);
    if (fake.files.FileExists(classic + u"bookmarks.adr")) fake.files.RemoveFile(classic + u"bookmarks.adr");
    auto reader = OpenArchive();
    ASSERT_EQ(RestoreOpera(fake.platform, reader, u"BROWSER\\Opera\\"), kBrowserDone);
    EXPECT_EQ(fake.files.Content(classic + u"opera6.adr"), "Lesezeichen");
    EXPECT_EQ(fake.files.FileExists(classic + u"bookmarks.adr"), version >= 10) << version;
  }
}

TEST_F(OperaTest, RestoreNeedsAnOperaWithVersionAndProfileFolder) {
  InstallOpera(0);
  fake.files.AddFolder(stable);
  AddFile(u"C:\\Quelle\\Bookmarks");
  {
    archive::ZipWriter writer(archive::ArchivePorts::Of(fake.platform), kArchive, {});
    writer.AddFile(u"C:\\Quelle\\Bookmarks", u"BROWSER\\Opera\\Default\\Bookmarks");
    writer.Close();
  }
  auto reader = OpenArchive();
  // Major version 0 answers kBrowserNotFound even with the profile folder present. With 105, the
  // entry is written below Opera Stable with the prefix dropped.
  EXPECT_EQ(RestoreOpera(fake.platform, reader, u"BROWSER\\Opera\\"), kBrowserNotFound);
  fake.versions.majors[u"C:\\OPERA\\LAUNCHER.EXE"] = 105;
  EXPECT_EQ(RestoreOpera(fake.platform, reader, u"BROWSER\\Opera\\"), kBrowserDone);
  EXPECT_TRUE(fake.files.FileExists(stable + u"Default\\Bookmarks"));
  // A prefix with no entries under it gives kBrowserFailed.
  EXPECT_EQ(RestoreOpera(fake.platform, reader, u"BROWSER\\Fehlt\\"), kBrowserFailed)
      << "nothing under the prefix";
}

TEST_F(ChromiumTest, VivaldiRestoreFollowsTheLayoutOfTheBackup) {
  InstallVivaldi();
  AddFile(u"C:\\Quelle\\Bookmarks", "Lesezeichen");
  {
    archive::ZipWriter writer(archive::ArchivePorts::Of(fake.platform), kArchive, {});
    writer.AddFile(u"C:\\Quelle\\Bookmarks", u"BROWSER\\Vivaldi\\Bookmarks");
    writer.AddFile(u"C:\\Quelle\\Bookmarks", u"BROWSER\\Opera\\Bookmarks");
    writer.Close();
  }
  auto reader = OpenArchive();
  // Passing 9 puts the archived Bookmarks into Default; passing 11 puts it at the user-data root.
  ASSERT_EQ(RestoreVivaldi(fake.platform, reader, u"BROWSER\\Vivaldi\\", 9), kBrowserDone);
  EXPECT_EQ(fake.files.Content(vivaldi + u"Default\\Bookmarks"), "Lesezeichen");
  EXPECT_FALSE(fake.files.FileExists(vivaldi + u"Bookmarks"));
  ASSERT_EQ(RestoreVivaldi(fake.platform, reader, u"BROWSER\\Vivaldi\\", 11), kBrowserDone);
  EXPECT_EQ(fake.files.Content(vivaldi + u"Bookmarks"), "Lesezeichen");
  EXPECT_FALSE(fake.files.FileExists(vivaldi + u"Opera\\Bookmarks")) << "only entries below the prefix";
}

TEST_F(ChromiumTest, EdgeBackupRestoresIntoItsUserDataFolder) {
  RegisterStartMenu(u"Microsoft Edge");
  MakeUserData(edge);
  ASSERT_EQ(Backup(BackupEdge, u"BROWSER\\Edge\\"), kBrowserDone);
  // A second machine with only Microsoft Edge Dev registered receives a copy of the archive's
  // bytes.
  zn::test::FakePlatform target;
  foundation::RegistryHelpers(target.registry, target.system)
      .WriteString(foundation::kRootLocalMachine, u"SOFTWARE\\Clients\\StartMenuInternet\\Microsoft Edge Dev",
                   u"", u"x");
  target.files.AddFile(kArchive, fake.files.Content(kArchive));
  archive::ZipReader reader(archive::ArchivePorts::Of(target.platform), kArchive);
  // Brave and Chrome are not installed there. The Edge restore writes into the Edge Dev user-data
  // folder, Local State included.
  EXPECT_EQ(RestoreBrave(target.platform, reader, u"BROWSER\\Edge\\"), kBrowserNotFound);
  EXPECT_EQ(RestoreChrome(target.platform, reader, u"BROWSER\\Edge\\"), kBrowserNotFound);
  ASSERT_EQ(RestoreEdge(target.platform, reader, u"BROWSER\\Edge\\"), kBrowserDone);
  const std::u16string dev = std::u16string(kLocal) + u"Microsoft\\Edge Dev\\User Data\\";
  EXPECT_EQ(target.files.Content(dev + u"Profile 1\\Sessions\\Session_1"), "Daten");
  EXPECT_EQ(target.files.Content(dev + u"Local State"), kTwoProfiles);
}

TEST_F(ChromiumTest, ArchiveErrorsFailTheRestoreAndReachTheCallerOnlyForChrome) {
  RegisterStartMenu(u"Google Chrome");
  RegisterStartMenu(u"Microsoft Edge");
  MakeUserData(chrome);
  ASSERT_EQ(Backup(BackupChrome, u"BROWSER\\Chrome\\"), kBrowserDone);
  auto reader = OpenArchive();
  // Restoring with a prefix the Chrome backup did not use gives kBrowserFailed.
  EXPECT_EQ(RestoreChrome(fake.platform, reader, u"BROWSER\\Edge\\"), kBrowserFailed)
      << "nothing under the prefix";
  // Writes below both Default folders are denied. Chrome lets the ArchiveError through, while Edge
  // returns kBrowserFailed instead.
  fake.files.DenyWrites(chrome + u"Default");
  fake.files.DenyWrites(edge + u"Default");
  EXPECT_THROW(RestoreChrome(fake.platform, reader, u"BROWSER\\Chrome\\"), archive::ArchiveError);
  EXPECT_EQ(RestoreEdge(fake.platform, reader, u"BROWSER\\Chrome\\"), kBrowserFailed);
}

}  // namespace
}  // namespace zn::browsers::test
