// The extract wizard under Wine, bound to its form and driven by its control names: a backup of two
// data files made by the unattended run, extracted through both cards into a folder and attached
// to the profile through its registry entries; a name clash answered with new names.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "OutlookComRegistration.h"
#include "UnattendedBackupFixture.h"
#include "Win32Fixtures.h"
#include "app/extractwizard/ExtractWizard.h"
#include "app/extractwizard/ExtractWizardMessages.h"
#include "doubles/outlookcom/OutlookComDouble.h"
#include "outlook/ChosenVersion.h"
#include "outlook/DataFiles.h"
#include "outlook/InstallationProbes.h"
#include "outlook/Profiles.h"
#include "platform/win32/Win32OutlookAutomation.h"
#include "platform/win32/Win32Platform.h"
#include "support/MovedShellFolders.h"
#include "support/Printing.h"
#include "support/RegistrySandbox.h"
#include "support/TempFolder.h"
#include "text/Utf.h"
#include "ui/driver/DialogAnswers.h"
#include "ui/driver/UiDriver.h"

namespace zn::app::extractwizard {
namespace {

constexpr char16_t kPassword[] = u"Alte-Post-7";

std::string Pattern(size_t size, int seed) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + seed) % 251);
  return bytes;
}

class ExtractWizardTest : public testing::Test {
 protected:
  void SetUp() override { outlook::ChosenOutlookVersion() = u"16"; }

  // The profile "Büro" with two data files, saved by the unattended run into tmp_\Sicherungen
  // with the password.
  void MakeBackup() {
    EXPECT_EQ(platform_.files.MakeFolders(tmp_ / u"Post"), 0u);
    EXPECT_EQ(platform_.files.WriteAll(office_, officeMail_), 0u);
    EXPECT_EQ(platform_.files.WriteAll(archive_, archiveMail_), 0u);
    test::InstallOutlookWithProfile(platform_.registry, platform_.system,
                                    {{office_, u"Persönliche Ordner"}, {archive_, u"Archiv"}});
    for (const outlook::TOutlookInstall& install :
         outlook::InstallationProbes(platform_).GetInstalledOutlookVersions())
      if (install.Version == 16) outlook_ = install;
    ASSERT_EQ(outlook_.Version, 16);
    test::BackUpUnattended(platform_, outlook_, tmp_ / u"Aufgabe.zvt", backups_, kPassword);
  }

  ExtractWizard& Open(platform::OutlookAutomation* automation = nullptr) {
    ExtractWizardOpening opening;
    opening.outlook = outlook_;
    opening.buttonCaption = u"  Datendateien e&xtrahieren";
    ExtractWizardWindowServices window;
    window.askPassword = [](archive::ZipReader& reader) {
      reader.SetPassword(text::ToUtf8(kPassword));
      return PasswordAnswer::Opens;
    };
    test::SandboxLift lift(sandbox_);
    ExtractWizardServices services;
    services.automation = automation;
    wizard_ = std::make_unique<ExtractWizard>(nullptr, platform_, std::move(opening), std::move(services),
                                              std::move(window), 96);
    return *wizard_;
  }

  std::vector<std::u16string> ProfileDataFiles() {
    outlook::MailProfile profile;
    profile.ProfilName = u"Büro";
    outlook::ReadDataFiles(platform_, profile, outlook::Profiles(platform_, u"16").Root(), false);
    return profile.FDataFile;
  }

  std::string Content(const std::u16string& path) {
    std::string bytes;
    EXPECT_EQ(platform_.files.ReadAll(path, bytes), 0u) << test::PrintToString(path);
    return bytes;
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
                                    {platform::ShellFolder::Temp, u"Temp"}}};
  test::SandboxedDpapi dpapi_{sandbox_};
  platform::Platform platform_ =
      platform::Overridden(adapters_.Bind(), {.folders = &folders_, .dpapi = &dpapi_});
  outlook::TOutlookInstall outlook_;
  const std::u16string office_ = tmp_ / u"Post\\Büro.pst";
  const std::u16string archive_ = tmp_ / u"Post\\Archiv.pst";
  const std::u16string backups_ = tmp_ / u"Sicherungen\\";
  const std::u16string target_ = tmp_ / u"Alte Post\\";
  const std::string officeMail_ = Pattern(300000, 1);
  const std::string archiveMail_ = Pattern(90000, 2);
  std::unique_ptr<ExtractWizard> wizard_;
};

// Both cards: the backup, the profile, the data files into the folder; then the two files are
// there byte for byte and the profile names two more stores beside its own, which are unchanged.
TEST_F(ExtractWizardTest, ExtractsBothDataFilesAndAttachesThemThroughTheRegistry) {
  MakeBackup();
  const auto before = ProfileDataFiles();
  ASSERT_EQ(before, (std::vector<std::u16string>{office_, archive_}));
  ExtractWizard& wizard = Open();
  ui::DialogAnswers answers;
  std::vector<std::u16string> backups, profiles, dataFiles;
  std::u16string status, extractCaption, desktop;
  answers.Form(u"TWizard3Dlg", [&](ui::UiDriver& w) {
    backups = w.Items(u"LBBackups");
    profiles = w.Items(u"LBProfiles");
    w.Select(u"LBProfiles", 0);
    w.Click(u"btnNext");
    ASSERT_TRUE(w.IsVisible(u"LBDataFiles"));
    dataFiles = w.Items(u"LBDataFiles");
    desktop = w.Caption(u"EditTarget");
    extractCaption = w.Caption(u"BtnExtract");
    w.Type(u"EditTarget", target_);
    w.Click(u"BtnExtract");
    status = w.Caption(u"LblStatus");
    w.Click(u"btnClose");
  });
  answers.MessageBox(IDOK);  // "Extrahieren der Daten beendet..."
  wizard.Run();
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
  EXPECT_EQ(answers.Pending(), 0u);
  ASSERT_EQ(answers.Seen().size(), 2u);
  EXPECT_EQ(answers.Seen()[1].text, messages::kDone);
  EXPECT_EQ(backups.size(), 1u);
  EXPECT_EQ(profiles, std::vector<std::u16string>{u"Büro (Standard)"});
  ASSERT_EQ(dataFiles.size(), 2u);
  EXPECT_EQ(dataFiles[0].rfind(u"Büro.pst (", 0), 0u) << test::PrintToString(dataFiles[0]);
  EXPECT_EQ(desktop, folders_.Path(platform::ShellFolder::Desktop) + u"\\");
  EXPECT_EQ(extractCaption, messages::kExtractAndAttach);
  EXPECT_EQ(status, messages::kDone);
  EXPECT_TRUE(Content(target_ + u"Büro.pst") == officeMail_);
  EXPECT_TRUE(Content(target_ + u"Archiv.pst") == archiveMail_);
  EXPECT_EQ(ProfileDataFiles(),
            (std::vector<std::u16string>{office_, archive_, target_ + u"Büro.pst", target_ + u"Archiv.pst"}));
  EXPECT_TRUE(Content(office_) == officeMail_);
  EXPECT_TRUE(Content(archive_) == archiveMail_);
}

// A file of the same name in the folder stays as it is; the extracted one takes "(2)".
TEST_F(ExtractWizardTest, NameClashAnsweredYesKeepsTheOldFile) {
  MakeBackup();
  ASSERT_EQ(platform_.files.MakeFolders(target_), 0u);
  ASSERT_EQ(platform_.files.WriteAll(target_ + u"Büro.pst", "schon da"), 0u);
  ExtractWizard& wizard = Open();
  ui::DialogAnswers answers;
  answers.Form(u"TWizard3Dlg", [&](ui::UiDriver& w) {
    w.Click(u"btnNext");
    w.Type(u"EditTarget", target_);
    answers.MessageBox(IDYES);  // new names
    answers.MessageBox(IDOK);   // done
    w.Click(u"BtnExtract");
    w.Click(u"btnClose");
  });
  wizard.Run();
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
  ASSERT_EQ(answers.Seen().size(), 3u);
  EXPECT_EQ(answers.Seen()[1].text, messages::kNameClash);
  EXPECT_EQ(Content(target_ + u"Büro.pst"), "schon da");
  EXPECT_TRUE(Content(target_ + u"Büro (2).pst") == officeMail_);
  EXPECT_TRUE(Content(target_ + u"Archiv.pst") == archiveMail_);
  EXPECT_EQ(ProfileDataFiles(), (std::vector<std::u16string>{office_, archive_}));  // no profile chosen
}

// Where Outlook's automation class is registered (here the test double of its application object)
// the files are attached through it: logged on to the chosen profile, one AddStore per file under
// the name it got, logged off. A store Outlook refuses is reported and the next one is still
// attached; the profile's registry entries are left to Outlook.
TEST_F(ExtractWizardTest, AttachesThroughOutlooksAutomationAndGoesOnAfterARefusal) {
  MakeBackup();
  const auto before = ProfileDataFiles();
  const std::u16string calls = tmp_ / u"calls.txt";
  SetEnvironmentVariableW(test::outlookcom::kLogVariable, reinterpret_cast<const wchar_t*>(calls.c_str()));
  SetEnvironmentVariableW(test::outlookcom::kRefusedStoreVariable, L"Büro");
  std::optional<test::OutlookComRegistration> registered;
  {
    test::SandboxLift lift(sandbox_);
    registered.emplace();
  }
  platform::Win32OutlookAutomation automation;
  ExtractWizard& wizard = Open(&automation);
  ui::DialogAnswers answers;
  answers.Form(u"TWizard3Dlg", [&](ui::UiDriver& w) {
    w.Select(u"LBProfiles", 0);
    w.Click(u"btnNext");
    w.Type(u"EditTarget", target_);
    answers.MessageBox(IDOK);  // Büro.pst was refused
    answers.MessageBox(IDOK);  // done
    w.Click(u"BtnExtract");
    w.Click(u"btnClose");
  });
  wizard.Run();
  {
    test::SandboxLift lift(sandbox_);
    registered.reset();
  }
  for (const wchar_t* name : {test::outlookcom::kLogVariable, test::outlookcom::kRefusedStoreVariable})
    SetEnvironmentVariableW(name, nullptr);
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
  ASSERT_EQ(answers.Seen().size(), 3u);
  EXPECT_EQ(answers.Seen()[1].text, messages::kAttachFailed);
  EXPECT_EQ(answers.Seen()[2].text, messages::kDone);
  const std::string office = text::ToUtf8(target_ + u"Büro.pst"),
                    archive = text::ToUtf8(target_ + u"Archiv.pst");
  EXPECT_EQ(Content(calls),
            "Logoff\n"
            "Logon \"Büro\" \"\" False False\n"
            "AddStore \"" +
                office +
                "\"\n"
                "AddStore \"" +
                archive +
                "\"\n"
                "Logoff\n");
  EXPECT_TRUE(Content(target_ + u"Archiv.pst") == archiveMail_);
  EXPECT_EQ(ProfileDataFiles(), before);
}

}  // namespace
}  // namespace zn::app::extractwizard
