// The demo environment in a sandboxed registry and a temporary user folder, read back with the
// product's own readers: Outlook detection, profiles, data files, accounts, browsers, task file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "Win32Fixtures.h"
#include "automation/TaskFile.h"
#include "browsers/BrowserInstalled.h"
#include "browsers/ChromiumUserData.h"
#include "browsers/FirefoxProfiles.h"
#include "demo/DemoEnvironment.h"
#include "demo/DemoWriter.h"
#include "outlook/AccountReader.h"
#include "outlook/DataFiles.h"
#include "outlook/InstallationProbes.h"
#include "outlook/Profiles.h"
#include "platform/win32/Win32Platform.h"
#include "support/ChildProcess.h"
#include "support/RegistrySandbox.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace zn::demo {
namespace {

// The user's folders inside a temporary folder, so that the test writes no real user's files.
class TempShellFolders : public platform::ShellFolders {
 public:
  // Keeps a reference to the fixture's TempFolder, so that folder must outlive this object; in the
  // fixture tmp_ is declared before folders_ and is therefore built first.
  explicit TempShellFolders(const test::TempFolder& tmp) : tmp_(tmp) {}
  // Each known shell folder maps to a fixed subfolder of the temporary folder, and any other
  // folder falls back to "Sonstige", so no path handed out leaves the temporary folder.
  std::u16string Path(platform::ShellFolder folder) override {
    using F = platform::ShellFolder;
    switch (folder) {
      case F::Documents:
        return tmp_ / u"Dokumente";
      case F::RoamingAppData:
        return tmp_ / u"AppData\\Roaming";
      case F::LocalAppData:
        return tmp_ / u"AppData\\Local";
      case F::Favorites:
        return tmp_ / u"Favoriten";
      case F::ProgramFiles:
        return tmp_ / u"Programme";
      default:
        return tmp_ / u"Sonstige";
    }
  }

 private:
  const test::TempFolder& tmp_;
};

// The task-file test expects ReadTaskFile to give this password back, while the raw bytes of the
// task file must not contain its text.
constexpr char16_t kPassword[] = u"Zentrova-Demo-Test";

class DemoEnvironmentTest : public testing::Test {
 protected:
  // Computed afresh on each call from platform_ and the "Demo" subfolder of the temporary folder;
  // the tests compare paths taken from separate calls.
  DemoLayout Layout() { return LayoutOf(platform_, tmp_ / u"Demo"); }

  // The data files and databases the Linux side makes, each of a size of its own.
  void PrepareFiles() {
    // The size is raised by 100 before each write, so the files get 1100, 1200, 1300, … bytes in
    // the order of PreparedFiles(). The first test expects exactly 1100, 1200 and 1300 for the
    // office profile's three files.
    size_t size = 1000;
    for (const PreparedFile& file : Layout().PreparedFiles()) {
      platform_.files.MakeFolders(FolderOf(file.path));
      // Because this ASSERT sits inside a helper, a failed write leaves only PrepareFiles, not the
      // calling test.
      ASSERT_EQ(platform_.files.WriteAll(file.path, std::string(size += 100, 'x')), 0u);
    }
  }

  std::vector<std::u16string> Write() {
    // Returns the problems the writer found; an empty list means every prepared file was there. It
    // is given the demo root, the Outlook double for version 16 and kPassword.
    return WriteDemoEnvironment(platform_, {Layout().root, test::OutlookDouble(16), kPassword});
  }

  outlook::MailProfile DataFiles(std::u16string_view name) {
    outlook::MailProfile profile;
    profile.ProfilName = name;
    // Fills the profile's data-file lists from the profile root of Outlook version "16".
    outlook::ReadDataFiles(platform_, profile, outlook::Profiles(platform_, u"16").Root(), true);
    return profile;
  }

  std::vector<outlook::TAccount> Accounts(std::u16string_view profile) {
    std::vector<outlook::TAccount> list;
    // Reads the accounts stored under the account-manager key of the named profile of version
    // "16".
    outlook::AccountReader(platform_, u"16")
        .ReadAccounts(outlook::Profiles(platform_, u"16").AccountManagerKey(profile), list);
    return list;
  }

  // Members are built in declaration order: sandbox_ before dpapi_, which is given it, and tmp_
  // before folders_. All three overrides exist before platform_ stores their addresses.
  test::RegistrySandbox sandbox_;
  test::TempFolder tmp_;
  platform::Win32Adapters adapters_;
  TempShellFolders folders_{tmp_};
  test::ScriptedPrompter prompter_;
  test::SandboxedDpapi dpapi_{sandbox_};
  // The real Win32 adapters, with only the shell folders, the prompter and DPAPI replaced.
  platform::Platform platform_ = platform::Overridden(
      adapters_.Bind(), {.folders = &folders_, .prompter = &prompter_, .dpapi = &dpapi_});
};

TEST_F(DemoEnvironmentTest, OutlookSixteenIsDetectedWithBothProfilesAndTheirDataFiles) {
  PrepareFiles();
  // An empty problem list shows that every prepared data file was found.
  ASSERT_EQ(Write(), std::vector<std::u16string>{});
  const DemoLayout layout = Layout();

  auto installs = outlook::InstallationProbes(platform_).GetInstalledOutlookVersions();
  EXPECT_EQ(installs[0].Version, 16);
  EXPECT_EQ(installs[0].NameAndBit, u"Outlook ab 2016 (64 Bit)");
  EXPECT_EQ(installs[0].OutlookExeFile, layout.OutlookExe());
  EXPECT_EQ(installs[1].Version, 0) << "one installation only";
  // Found both through App Paths and through Click-to-Run's copy of it.
  EXPECT_EQ(outlook::InstallationProbes(platform_).Probe(2).version, 16);

  outlook::Profiles profiles(platform_, u"16");
  // Comparing as a set makes the test independent of the order in which ListProfiles returns the
  // profiles.
  EXPECT_EQ(profiles.DefaultProfileName(), kOfficeProfile);
  std::vector<outlook::MailProfile> list;
  profiles.ListProfiles(list);
  std::set<std::u16string> names;
  for (const auto& p : list) names.insert(p.ProfilName);
  EXPECT_EQ(names, (std::set<std::u16string>{kOfficeProfile, kPrivateProfile}));

  auto files = layout.PreparedFiles();
  outlook::MailProfile office = DataFiles(kOfficeProfile);
  // The office profile owns the first three prepared files and the private profile owns the last
  // two; the sizes follow from PrepareFiles writing 1100, 1200 and 1300 bytes in that order.
  EXPECT_EQ(office.FDataFile, (std::vector<std::u16string>{files[0].path, files[1].path, files[2].path}));
  EXPECT_EQ(office.FDataFileSize, (std::vector<int64_t>{1100, 1200, 1300}));
  // The third of the office profile's files is the one recorded as its archive.
  EXPECT_EQ(office.FArchivPST, files[2].path);
  outlook::MailProfile privat = DataFiles(kPrivateProfile);
  EXPECT_EQ(privat.FDataFile, (std::vector<std::u16string>{files[3].path, files[4].path}));
}

TEST_F(DemoEnvironmentTest, AccountPasswordsAreReadableOnlyThroughDpapi) {
  PrepareFiles();
  ASSERT_EQ(Write(), std::vector<std::u16string>{});
  struct Case {
    std::u16string_view profile, incoming, server;
  } cases[] = {{kOfficeProfile, u"POP3", u"pop.muster-gmbh.de"}, {kPrivateProfile, u"IMAP", u"imap.web.de"}};
  for (const auto& c : cases) {
    auto accounts = Accounts(c.profile);
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].AccType, c.incoming);
    EXPECT_EQ(accounts[0].Server, c.server);
    EXPECT_EQ(accounts[1].AccType, u"SMTP");
    // Four readable characters, the rest masked: the blob was unprotected.
    EXPECT_EQ(accounts[0].Password.size(), 14u);
    // With a length of 14, substr(4) covers the last 10 characters, which must all be '*'. find
    // returning 4 shows that none of the first four characters is masked.
    EXPECT_EQ(accounts[0].Password.substr(4), std::u16string(10, u'*'));
    EXPECT_EQ(accounts[0].Password.find(u'*'), 4u);
  }
}

TEST_F(DemoEnvironmentTest, TheTaskFileSavesEveryElementOfTheOfficeProfile) {
  PrepareFiles();
  ASSERT_EQ(Write(), std::vector<std::u16string>{});
  const DemoLayout layout = Layout();
  auto task = automation::ReadTaskFile(platform_, layout.TaskFile());
  ASSERT_TRUE(task);
  EXPECT_EQ(task->profileName, kOfficeProfile);
  EXPECT_TRUE(task->allDataFiles);
  EXPECT_FALSE(task->noOstFiles);
  EXPECT_EQ(task->savePath, layout.BackupFolder());
  EXPECT_TRUE(platform_.files.FolderExists(layout.BackupFolder()));
  EXPECT_EQ(task->password, kPassword);
  EXPECT_EQ(task->passwordForm, automation::PasswordForm::Protected);
  std::string text;
  platform_.files.ReadAll(layout.TaskFile(), text);
  // Searched in the raw bytes of the file, so the password must not appear there in readable form.
  EXPECT_EQ(text.find("Zentrova-Demo-Test"), std::string::npos) << "never in clear";
  // The element, option and browser keys are copied into vectors of one type so that a single loop
  // checks all three lists.
  for (const auto& keys :
       {std::vector<std::u16string_view>(automation::kElementKeys.begin(), automation::kElementKeys.end()),
        std::vector<std::u16string_view>(automation::kOptionKeys.begin(), automation::kOptionKeys.end()),
        std::vector<std::u16string_view>(automation::kBrowserKeys.begin(), automation::kBrowserKeys.end())}) {
    // Each key must both be present and be ticked; the key is narrowed character by character only
    // for the failure message.
    for (auto key : keys)
      EXPECT_TRUE(task->ticks.count(key) && task->ticks.at(std::u16string(key)))
          << std::string(key.begin(), key.end());
  }
  // The task file is also expected to carry these backup settings: at most 3 backups, compression
  // level 5, and a test of the backup.
  EXPECT_EQ(task->maxBackups, 3);
  EXPECT_EQ(task->compression, 5);
  EXPECT_EQ(task->testBackup, true);
}

TEST_F(DemoEnvironmentTest, BrowsersAreInstalledWithTwoProfilesEach) {
  PrepareFiles();
  ASSERT_EQ(Write(), std::vector<std::u16string>{});
  const DemoLayout layout = Layout();
  EXPECT_TRUE(browsers::BrowserInstalled(platform_, u"Firefox"));
  EXPECT_TRUE(browsers::ChromeInstalled(platform_));
  // The profile folders are found through the profiles.ini file in the Firefox folder the layout
  // names.
  auto folders = browsers::FirefoxProfileFolders(platform_, layout.FirefoxFolder() + u"profiles.ini");
  ASSERT_EQ(folders.size(), 2u);
  for (const auto& folder : folders) {
    EXPECT_TRUE(platform_.files.FileExists(folder + browsers::kPlacesDatabase));
    EXPECT_TRUE(platform_.files.FileExists(folder + browsers::kLoginsFile));
  }
  EXPECT_EQ(browsers::ChromiumUserData(platform_, browsers::ChromiumBrowser::Chrome),
            layout.ChromeUserData());
}

// After a second write the counts must be the same as after one (3 and 2 data files, 2 accounts
// each); a writer that appended would double them.
TEST_F(DemoEnvironmentTest, WritingAgainReplacesTheProfilesInsteadOfExtendingThem) {
  PrepareFiles();
  ASSERT_EQ(Write(), std::vector<std::u16string>{});
  ASSERT_EQ(Write(), std::vector<std::u16string>{});
  EXPECT_EQ(DataFiles(kOfficeProfile).FDataFile.size(), 3u);
  EXPECT_EQ(DataFiles(kPrivateProfile).FDataFile.size(), 2u);
  EXPECT_EQ(Accounts(kOfficeProfile).size(), 2u);
  EXPECT_EQ(Accounts(kPrivateProfile).size(), 2u);
}

TEST_F(DemoEnvironmentTest, MissingDataFilesAreReportedAndTheRestIsWritten) {
  // PrepareFiles is not called, so every prepared file is missing and each one yields one problem,
  // in the order of PreparedFiles().
  auto problems = Write();
  auto files = Layout().PreparedFiles();
  ASSERT_EQ(problems.size(), files.size());
  for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(problems[i], u"Datei fehlt: " + files[i].path);
  // Despite the problems, the task file and the profiles are still written, and the office profile
  // still lists its three data files.
  EXPECT_TRUE(automation::ReadTaskFile(platform_, Layout().TaskFile()));
  EXPECT_EQ(DataFiles(kOfficeProfile).FDataFile.size(), 3u);
}

// demo/run-demo.sh reads this list to make the data files before the environment is written.
TEST(DemoProgram, ListsTheFilesToMakeBeforehandAsTabSeparatedLines) {
  // The built demo program is run as a child process; "files" prints one line per file to make
  // below the given root.
  const std::u16string program = test::Quoted(test::BuiltProgram(u"demo\\zentrova-demo.exe"));
  test::ChildResult result = test::RunChild(program + u" files C:\\Demo-Test");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  int shares = 0, dataFiles = 0, databases = 0;
  std::istringstream lines(result.output);
  for (std::string line; std::getline(lines, line);) {
    // Each line is kind, tab, number, tab, path. If a line has no tab, first is npos and first + 1
    // wraps to 0, so second is npos too and the assertion below fails.
    size_t first = line.find('\t'), second = line.find('\t', first + 1);
    ASSERT_NE(second, std::string::npos) << line;
    std::string kind = line.substr(0, first), path = line.substr(second + 1);
    if (kind == "datafile") {
      ++dataFiles;
      // The number between the two tabs is the share of a data file; the five shares must add up
      // to 100.
      shares += std::stoi(line.substr(first + 1, second - first - 1));
      EXPECT_TRUE(path.ends_with(".pst") || path.ends_with(".ost")) << path;
    } else {
      // Every line that is not a data file must be an SQLite database named places.sqlite or
      // key4.db.
      ++databases;
      EXPECT_EQ(kind, "sqlite");
      EXPECT_TRUE(path.ends_with("places.sqlite") || path.ends_with("key4.db")) << path;
    }
  }
  EXPECT_EQ(dataFiles, 5);
  EXPECT_EQ(shares, 100);
  EXPECT_EQ(databases, 4);
}

TEST(DemoProgram, RefusesToWriteATaskFileWithoutPassword) {
  // Removed for the child too: with a password it would write into this prefix's real registry.
  _wputenv(L"ZENTROVA_DEMO_PASSWORD=");
  const std::u16string program = test::Quoted(test::BuiltProgram(u"demo\\zentrova-demo.exe"));
  test::ChildResult result = test::RunChild(program + u" create C:\\Demo-Test");
  // Without a password the program must end with exit code 2 and name the missing variable in its
  // output.
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.output.find("ZENTROVA_DEMO_PASSWORD"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace zn::demo
