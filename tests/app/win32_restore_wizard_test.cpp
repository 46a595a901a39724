// The restore wizard as the user meets it under Wine: the form bound to its flow, worked by control
// names, over the real registry (sandboxed) with the Outlook stand-in and moved user folders. A
// backup made by the unattended run is put back through the wizard after the data file, a
// signature and an option key were removed.
#include <windows.h>

#include <gtest/gtest.h>

#include "UnattendedBackupFixture.h"
#include "Win32Fixtures.h"
#include "app/restorewizard/RestoreWizard.h"
#include "app/restorewizard/RestoreWizardMessages.h"
#include "app/viewer/BackupChoice.h"
#include "foundation/RegistryHelpers.h"
#include "outlook/ChosenVersion.h"
#include "outlook/DataFiles.h"
#include "outlook/InstallationProbes.h"
#include "outlook/OfficeKeys.h"
#include "outlook/ProcessPrimitives.h"
#include "outlook/Profiles.h"
#include "platform/win32/Win32Platform.h"
#include "restore/RestoreRun.h"
#include "support/MovedShellFolders.h"
#include "support/Printing.h"
#include "support/TempFolder.h"
#include "support/WatchedStreams.h"
#include "text/Utf.h"
#include "ui/driver/DialogAnswers.h"
#include "ui/driver/UiDriver.h"

namespace zn::app::restorewizard {
namespace {

constexpr char16_t kPassword[] = u"Umzug-2024";
constexpr char16_t kPreferences[] = u"Software\\Microsoft\\Office\\16.0\\Outlook\\Preferences";

std::string Joined(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += line + "\n";
  return joined;
}

std::string Joined(const std::vector<std::u16string>& lines) {
  std::string joined;
  for (const std::u16string& line : lines) joined += text::ToUtf8(line) + "\n";
  return joined;
}

class RestoreWizardTest : public testing::Test {
 protected:
  void SetUp() override { outlook::ChosenOutlookVersion() = u"16"; }

  // A profile "Büro" with its data file, a signature and an option, saved by the unattended run
  // into tmp_\Sicherungen with the password; returns the archive.
  std::u16string MakeBackup() {
    mail_.assign(300000, '\0');
    for (size_t i = 0; i < mail_.size(); ++i) mail_[i] = static_cast<char>(i * 7919 % 251);
    EXPECT_EQ(platform_.files.MakeFolders(tmp_ / u"Post"), 0u);
    EXPECT_EQ(platform_.files.WriteAll(pst_, mail_), 0u);
    test::InstallOutlookWithProfile(platform_.registry, platform_.system, {{pst_, u"Persönliche Ordner"}});
    for (const outlook::TOutlookInstall& install :
         outlook::InstallationProbes(platform_).GetInstalledOutlookVersions())
      if (install.Version == 16) outlook_ = install;
    EXPECT_EQ(platform_.files.MakeFolders(SignatureFolder()), 0u);
    EXPECT_EQ(platform_.files.WriteAll(SignatureFolder() + u"\\Anna.htm", "<p>Anna</p>"), 0u);
    reg_.WriteString(foundation::kRootCurrentUser, kPreferences, u"PreviewPane", u"1");

    return test::BackUpUnattended(platform_, outlook_, tmp_ / u"Aufgabe.zvt", backups_, kPassword);
  }

  std::u16string SignatureFolder() {
    return folders_.Path(platform::ShellFolder::RoamingAppData) + u"\\Microsoft\\Signatures";
  }

  RestoreWizard& Open(std::function<PasswordAnswer(archive::ZipReader&)> askPassword) {
    RestoreWizardOpening opening;
    opening.outlook = outlook_;
    opening.buttonCaption = u"Daten &wiederherstellen";
    RestoreWizardServices services;
    services.stopSyncPrograms = [this] { ++syncStops_; };
    RestoreWizardWindowServices window;
    window.askPassword = std::move(askPassword);
    test::SandboxLift lift(sandbox_);
    wizard_ = std::make_unique<RestoreWizard>(nullptr, platform_, std::move(opening), std::move(services),
                                              std::move(window), 96);
    return *wizard_;
  }

  static PasswordAnswer Typed(archive::ZipReader& reader, std::u16string_view password) {
    reader.SetPassword(text::ToUtf8(password));
    return password == kPassword ? PasswordAnswer::Opens : PasswordAnswer::Wrong;
  }

  test::RegistrySandbox sandbox_;
  test::TempFolder tmp_;
  platform::Win32Adapters adapters_;
  test::MovedShellFolders folders_{adapters_.folders,
                                   adapters_.files,
                                   tmp_ / u"Benutzer\\",
                                   {{platform::ShellFolder::Documents, u"Dokumente"},
                                    {platform::ShellFolder::RoamingAppData, u"Roaming"},
                                    {platform::ShellFolder::LocalAppData, u"Local"},
                                    {platform::ShellFolder::Desktop, u"Desktop"},
                                    {platform::ShellFolder::Favorites, u"Favoriten"},
                                    {platform::ShellFolder::Temp, u"Temp"}}};
  test::SandboxedDpapi dpapi_{sandbox_};
  test::WatchedStreams streams_{adapters_.streams};
  platform::Platform platform_ =
      platform::Overridden(adapters_.Bind(), {.streams = &streams_, .folders = &folders_, .dpapi = &dpapi_});
  foundation::RegistryHelpers reg_{platform_.registry, platform_.system};
  outlook::TOutlookInstall outlook_;
  const std::u16string pst_ = tmp_ / u"Post\\Büro.pst";
  const std::u16string backups_ = tmp_ / u"Sicherungen\\";
  std::string mail_;
  int syncStops_ = 0;
  std::unique_ptr<RestoreWizard> wizard_;
};

// Selective restore from the first card to the report: the backup of the folder, the password,
// the profile, every card passed with what it offers; afterwards the data file is back at its
// place, the signature in the user's folder and the option key in the registry.
TEST_F(RestoreWizardTest, SelectiveRestoreBringsBackDataFileSignatureAndOption) {
  const std::u16string archive = MakeBackup();
  ASSERT_FALSE(archive.empty());
  ASSERT_TRUE(platform_.files.RemoveFile(pst_));
  ASSERT_TRUE(platform_.files.RemoveFile(SignatureFolder() + u"\\Anna.htm"));
  reg_.DeleteKeyTree(foundation::kRootCurrentUser, kPreferences);

  int asked = 0;
  RestoreWizard& wizard = Open([&](archive::ZipReader& reader) {
    ++asked;
    return Typed(reader, kPassword);
  });
  ui::DialogAnswers answers;
  std::vector<std::u16string> backups, profiles, dataFiles;
  std::u16string status;
  std::vector<std::u16string> report;
  answers.Form(u"TWizard2Dlg", [&](ui::UiDriver& w) {
    w.Click(u"BtnSelective");
    ASSERT_TRUE(w.IsVisible(u"LBBackups"));
    backups = w.Items(u"LBBackups");
    w.Select(u"LBBackups", 0);
    w.Click(u"btnNext");
    ASSERT_TRUE(w.IsVisible(u"LBProfiles"));
    profiles = w.Items(u"LBProfiles");
    w.Select(u"LBProfiles", 0);
    w.Click(u"btnNext");
    ASSERT_TRUE(w.IsVisible(u"LBDataFiles"));
    dataFiles = w.Items(u"LBDataFiles");
    for (int card = 3; card < 7; ++card) w.Click(u"btnNext");
    ASSERT_TRUE(w.IsVisible(u"LblSummary"));
    EXPECT_EQ(w.TextColor(u"LblSummary"), ui::kBlack);
    w.Click(u"btnNext");  // the run
    w.WaitUntil([&] { return w.IsEnabled(u"btnNext") && w.IsVisible(u"LblStatus"); }, 60000);
    status = w.Caption(u"LblStatus");
    w.Click(u"btnNext");
    report = wizard.Form().CardReport.Memo1.Lines();
    w.Click(u"btnCancel");
  });
  answers.MessageBox(IDOK);  // the restore is done
  wizard.Run();
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
  EXPECT_EQ(answers.Pending(), 0u);
  std::vector<std::string> seen;
  for (const ui::SeenDialog& dialog : answers.Seen())
    seen.push_back(text::ToUtf8(dialog.name + u": " + dialog.text));
  SCOPED_TRACE(Joined(seen));
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(profiles, (std::vector<std::u16string>{u"Büro (Standard)"}));
  ASSERT_EQ(dataFiles.size(), 1u);
  EXPECT_NE(dataFiles[0].find(u"Büro.pst"), std::u16string::npos) << test::PrintToString(dataFiles[0]);
  EXPECT_EQ(status, u"Wiederherstellen der Daten beendet...");
  ASSERT_EQ(answers.Seen().size(), 2u);
  EXPECT_EQ(answers.Seen()[1].text, messages::kRestoreDone);
  EXPECT_FALSE(report.empty());
  EXPECT_EQ(syncStops_, 1);

  std::string restored;
  ASSERT_EQ(platform_.files.ReadAll(pst_, restored), 0u);
  EXPECT_TRUE(restored == mail_) << "the data file byte for byte";
  std::string signature;
  EXPECT_EQ(platform_.files.ReadAll(SignatureFolder() + u"\\Anna.htm", signature), 0u);
  EXPECT_EQ(signature, "<p>Anna</p>");
  EXPECT_EQ(reg_.ReadString(foundation::kRootCurrentUser, kPreferences, u"PreviewPane"), u"1");
}

// A wrong password keeps the wizard on the backup card; the right one then lets it go on.
TEST_F(RestoreWizardTest, WrongPasswordStaysOnTheBackupCard) {
  ASSERT_FALSE(MakeBackup().empty());
  std::vector<std::u16string> typed{u"falsch", kPassword};
  size_t asked = 0;
  RestoreWizard& wizard = Open([&](archive::ZipReader& reader) { return Typed(reader, typed.at(asked++)); });
  ui::DialogAnswers answers;
  bool stayed = false, wentOn = false;
  answers.Form(u"TWizard2Dlg", [&](ui::UiDriver& w) {
    w.Click(u"BtnSelective");
    w.Select(u"LBBackups", 0);
    w.Click(u"btnNext");
    stayed = w.IsVisible(u"LBBackups") && !w.IsVisible(u"LBProfiles");
    w.Click(u"btnNext");
    wentOn = w.IsVisible(u"LBProfiles");
    answers.MessageBox(IDYES);  // leave the wizard
    w.Click(u"btnCancel");
  });
  answers.MessageBox(IDOK);  // the wrong password
  wizard.Run();
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(wentOn);
  EXPECT_EQ(asked, 2u);
  ASSERT_GE(answers.Seen().size(), 2u);
  EXPECT_EQ(answers.Seen()[1].text, viewer::kWrongPassword);
}

// The profile image on a computer whose profile is gone: the wizard offers the backed-up profile as
// a new one, and afterwards Outlook has it again, as its default, with its data file in place.
TEST_F(RestoreWizardTest, ProfileImageBringsBackTheWholeProfile) {
  ASSERT_FALSE(MakeBackup().empty());
  outlook::Profiles profiles(platform_, u"16");
  const std::u16string profileKey = profiles.Root() + u"\\Büro";
  reg_.DeleteKeyTree(foundation::kRootCurrentUser, profileKey);
  reg_.DeleteValue(foundation::kRootCurrentUser, outlook::OutlookKey(u"16"), u"DefaultProfile");
  reg_.DeleteValue(foundation::kRootCurrentUser, profiles.Root(), u"DefaultProfile");
  ASSERT_FALSE(profiles.ProfileExists(profileKey));
  ASSERT_EQ(profiles.DefaultProfileName(), u"");
  ASSERT_TRUE(platform_.files.RemoveFile(pst_));
  ASSERT_TRUE(platform_.files.RemoveFile(SignatureFolder() + u"\\Anna.htm"));

  RestoreWizard& wizard = Open([](archive::ZipReader& reader) { return Typed(reader, kPassword); });
  ui::DialogAnswers answers;
  std::vector<std::u16string> profileList, report;
  bool listLocked = true, testsShown = false;
  std::u16string status;
  answers.Form(u"TWizard2Dlg", [&](ui::UiDriver& w) {
    w.Click(u"BtnProfileImage");
    w.Select(u"LBBackups", 0);
    testsShown = w.IsVisible(u"PnlTests");
    w.Click(u"btnNext");
    ASSERT_TRUE(w.IsVisible(u"LBProfiles"));
    profileList = w.Items(u"LBProfiles");
    listLocked = !w.IsEnabled(u"LBProfiles");
    for (int card = 0; card < 8 && !w.IsVisible(u"LblSummary"); ++card) w.Click(u"btnNext");
    ASSERT_TRUE(w.IsVisible(u"LblSummary"));
    w.Click(u"btnNext");
    w.WaitUntil([&] { return w.IsEnabled(u"btnNext") && w.IsVisible(u"LblStatus"); }, 60000);
    status = w.Caption(u"LblStatus");
    report = wizard.Form().CardReport.Memo1.Lines();
    w.Click(u"btnCancel");
  });
  answers.MessageBox(IDOK);  // the restore is done
  wizard.Run();
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
  SCOPED_TRACE(Joined(report));
  EXPECT_TRUE(testsShown);
  EXPECT_EQ(profileList, (std::vector<std::u16string>{u"Büro"}));
  EXPECT_TRUE(listLocked);
  EXPECT_EQ(status, u"Wiederherstellen der Daten beendet...");

  ASSERT_TRUE(profiles.ProfileExists(profileKey));
  EXPECT_EQ(profiles.DefaultProfileName(), u"Büro");
  outlook::MailProfile profile;
  profile.ProfilName = u"Büro";
  outlook::ReadDataFiles(platform_, profile, profiles.Root(), false);
  ASSERT_EQ(profile.FDataFile.size(), 1u);
  std::string restored;
  ASSERT_EQ(platform_.files.ReadAll(profile.FDataFile[0], restored), 0u)
      << test::PrintToString(profile.FDataFile[0]);
  EXPECT_TRUE(restored == mail_) << "the data file byte for byte";
  std::string signature;
  EXPECT_EQ(platform_.files.ReadAll(SignatureFolder() + u"\\Anna.htm", signature), 0u);
}

// Word running while its building blocks would be replaced: Next on the Office card says so and
// the wizard stays there; nothing is restored.
TEST_F(RestoreWizardTest, RunningWordKeepsTheWizardOnTheOfficeCard) {
  const std::u16string blocks =
      folders_.Path(platform::ShellFolder::RoamingAppData) + u"\\Microsoft\\Templates";
  ASSERT_EQ(platform_.files.MakeFolders(blocks), 0u);
  ASSERT_EQ(platform_.files.WriteAll(blocks + u"\\Normal.dotm", "dotm"), 0u);
  ASSERT_FALSE(MakeBackup().empty());
  ASSERT_TRUE(platform_.files.RemoveFile(pst_));
  ASSERT_EQ(platform_.files.MakeFolders(tmp_ / u"Office"), 0u);
  ASSERT_TRUE(platform_.files.CopyTo(test::OutlookDouble(16), tmp_ / u"Office\\WINWORD.EXE", true));
  test::StartedProgram word(platform_, test::Quoted(tmp_ / u"Office\\WINWORD.EXE"));
  ASSERT_TRUE(word.Started());
  ASSERT_TRUE(
      test::WaitFor([&] { return outlook::IsProcessRunning(platform_.processControl, u"winword.exe"); }));

  RestoreWizard& wizard = Open([](archive::ZipReader& reader) { return Typed(reader, kPassword); });
  ui::DialogAnswers answers;
  bool wordTicked = false, stayed = false;
  answers.Form(u"TWizard2Dlg", [&](ui::UiDriver& w) {
    w.Click(u"BtnSelective");
    w.Select(u"LBBackups", 0);
    for (int card = 0; card < 6 && !w.IsVisible(u"CBWQParts"); ++card) w.Click(u"btnNext");
    wordTicked = w.IsChecked(u"CBWQParts");
    w.Click(u"btnNext");
    stayed = w.IsVisible(u"CBWQParts") && !w.IsVisible(u"LBOwnFiles");
    answers.MessageBox(IDYES);  // leave the wizard
    w.Click(u"btnCancel");
  });
  answers.MessageBox(IDOK);  // close Word
  wizard.Run();
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
  EXPECT_TRUE(wordTicked);
  EXPECT_TRUE(stayed);
  ASSERT_GE(answers.Seen().size(), 1u);
  EXPECT_EQ(answers.Seen()[1].text, messages::kCloseWord);
  EXPECT_FALSE(platform_.files.FileExists(pst_));
}

// Cancel while the run writes the data file: the question, a yes, and the wizard closes once the
// run has stopped; the data file is not left half written and the log says what happened.
TEST_F(RestoreWizardTest, CancelDuringTheRunStopsItAndCloses) {
  ASSERT_FALSE(MakeBackup().empty());
  ASSERT_TRUE(platform_.files.RemoveFile(pst_));
  ASSERT_TRUE(platform_.files.RemoveFile(SignatureFolder() + u"\\Anna.htm"));
  RestoreWizard& wizard = Open([](archive::ZipReader& reader) { return Typed(reader, kPassword); });
  // The click waits in the queue until the run next lets the window handle its messages.
  bool cancelEnabled = false;
  streams_.WatchOnce(tmp_ / u"Post\\", [&] {
    cancelEnabled = wizard.Form().btnCancel.Enabled();
    PostMessageW(wizard.Form().btnCancel.Handle(), BM_CLICK, 0, 0);
  });
  ui::DialogAnswers answers;
  answers.Form(u"TWizard2Dlg", [&](ui::UiDriver& w) {
    w.Click(u"BtnSelective");
    w.Select(u"LBBackups", 0);
    for (int card = 0; card < 8 && !w.IsVisible(u"LblSummary"); ++card) w.Click(u"btnNext");
    w.Click(u"btnNext");  // the run, closed with it
  });
  answers.MessageBox(IDYES);  // stop the run
  wizard.Run();
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
  EXPECT_EQ(answers.Pending(), 0u);
  EXPECT_TRUE(cancelEnabled);
  ASSERT_EQ(answers.Seen().size(), 2u);
  EXPECT_EQ(answers.Seen()[1].text, messages::kCloseUnfinished);
  EXPECT_FALSE(platform_.files.FileExists(pst_));
  std::string signature;
  EXPECT_NE(platform_.files.ReadAll(SignatureFolder() + u"\\Anna.htm", signature), 0u)
      << "the elements after the data file stay away";
  const auto logs = platform_.files.List(backups_, u"Büro_Restore_*.log");
  ASSERT_EQ(logs.size(), 1u);
  std::string log;
  ASSERT_EQ(platform_.files.ReadAll(backups_ + logs[0].name, log), 0u);
  EXPECT_NE(text::FromUtf16Le(log.substr(text::kUtf16LeBom.size())).find(restore::kRestoreCancelledLine),
            std::u16string::npos);
}

}  // namespace
}  // namespace zn::app::restorewizard
