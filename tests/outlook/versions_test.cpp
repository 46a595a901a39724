// Installed Outlook versions, the chosen one, display names and the localised folders.
#include <gtest/gtest.h>

#include "OutlookFakes.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/SettingsStore.h"
#include "outlook/ChosenVersion.h"
#include "outlook/InstallationProbes.h"
#include "outlook/LocalisedFolders.h"
#include "outlook/OutlookInstall.h"
#include "outlook/VersionChoice.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"
#include "text/Numbers.h"

namespace zn::outlook {
namespace {

constexpr int kLm = foundation::kRootLocalMachine;

class VersionsTest : public testing::Test {
 protected:
  void SetUp() override { ChosenOutlookVersion().clear(); }

  // An OUTLOOK.EXE of that version named by probe n.
  void Install(int probe, const std::u16string& exe, uint16_t major, const std::u16string& bitness = u"") {
    reg_.WriteString(kLm, ProbeKey(probe), u"", exe);
    fake_.files.AddFile(exe, "MZ");
    fake_.versions.majors[text::Upper(exe)] = major;
    if (!bitness.empty()) {
      reg_.WriteString(kLm, u"Software\\Microsoft\\Office\\" + text::IntText(major) + u".0\\Outlook",
                       u"Bitness", bitness);
    }
  }
  bool Choose() { return GetOutlookVersionToUse(fake_.platform, chooser_, list_); }

  test::FakePlatform fake_;
  test::ScriptedChooser chooser_;
  foundation::RegistryHelpers reg_{fake_.registry, fake_.system};
  std::vector<TOutlookInstall> list_;
};

TEST_F(VersionsTest, ProbeKeysCoverAppPathsClickToRunAndTheComClass) {
  EXPECT_EQ(ProbeKey(1), u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE");
  EXPECT_EQ(
      ProbeKey(6),
      u"SOFTWARE\\Microsoft\\Office\\15.0\\ClickToRun\\REGISTRY\\MACHINE\\SOFTWARE\\Microsoft\\Windows\\"
      u"CurrentVersion\\App Paths\\OUTLOOK.EXE");
  EXPECT_EQ(ProbeKey(9),
            u"SOFTWARE\\Classes\\WOW6432Node\\CLSID\\{0006F071-0000-0000-C000-000000000046}\\LocalServer32");
  EXPECT_EQ(ProbeKey(10),
            u"SOFTWARE\\Classes\\CLSID\\{0006F071-0000-0000-C000-000000000046}\\InprocServer32");
}

TEST_F(VersionsTest, OneInstallationFoundThreeTimesIsListedOnce) {
  const std::u16string exe = u"C:\\Program Files\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE";
  Install(1, exe, 16, u"x64");
  Install(2, exe, 16);
  Install(7, u"\"" + exe + u"\"", 16);
  auto list = InstallationProbes(fake_.platform).GetInstalledOutlookVersions();
  ASSERT_EQ(list.size(), 11u);
  EXPECT_EQ(list[0].Version, 16);
  EXPECT_EQ(list[0].Installation, 1);
  EXPECT_EQ(list[0].Name, u"Outlook ab 2016");
  EXPECT_EQ(list[0].NameAndBit, u"Outlook ab 2016 (64 Bit)");
  EXPECT_EQ(list[0].OutlookExeFile, exe);
  for (size_t i = 1; i < list.size(); ++i) {
    EXPECT_EQ(list[i].Version, 0);
    EXPECT_EQ(list[i].Name, u"");
  }
  EXPECT_EQ(list[1].Installation, 2) << "failed probes keep their order";
}

TEST_F(VersionsTest, StoreEditionsMissingFilesAndFilesWithoutVersionAreIgnored) {
  Install(1, u"C:\\Program Files\\WindowsApps\\Microsoft.Office.Desktop_8wekyb3d8bbwe\\OUTLOOK.EXE", 16);
  reg_.WriteString(kLm, ProbeKey(2), u"", u"C:\\fehlt\\OUTLOOK.EXE");
  reg_.WriteString(kLm, ProbeKey(3), u"", u"C:\\ohne\\OUTLOOK.EXE");
  fake_.files.AddFile(u"C:\\ohne\\OUTLOOK.EXE", "MZ");
  Install(8, u"C:\\Office14\\OUTLOOK.EXE", 14);
  auto list = InstallationProbes(fake_.platform).GetInstalledOutlookVersions();
  EXPECT_EQ(list[0].Version, 14);
  EXPECT_EQ(list[0].NameAndBit, u"Outlook 2010 (32 Bit)") << "Bitness missing";
  EXPECT_EQ(list[1].Version, 0);
}

TEST_F(VersionsTest, DisplayNames) {
  struct Case {
    std::u16string version;
    int windows;
    std::u16string name;
  } cases[] = {{u"7", 11, u"Outlook 97"},       {u"9", 11, u"Outlook 2000"},  {u"10", 11, u"Outlook XP"},
               {u"11", 9, u"Outlook 2003"},     {u"12", 11, u"Outlook 2007"}, {u"13", 11, u"unbekannt"},
               {u"16", 11, u"Outlook ab 2016"}, {u"16", 10, u"Outlook 2016"}, {u"x", 11, u"unbekannt"}};
  for (const auto& c : cases)
    EXPECT_EQ(OutlookDisplayName(c.version, c.windows), c.name) << test::PrintToString(c.version);
  Install(1, u"C:\\O11\\OUTLOOK.EXE", 11, u"x64");
  EXPECT_EQ(InstallationProbes(fake_.platform).GetInstalledOutlookVersions()[0].NameAndBit, u"Outlook 2003")
      << "no bitness before Outlook 2010";
}

TEST_F(VersionsTest, TwoInstallationsAskOnceWhenTheChoiceIsRemembered) {
  Install(1, u"C:\\O16\\OUTLOOK.EXE", 16, u"x64");
  Install(11, u"C:\\O15\\OUTLOOK.EXE", 15, u"x86");
  chooser_.answer = {1, true};
  EXPECT_TRUE(Choose());
  ASSERT_EQ(chooser_.requests.size(), 1u);
  const VersionChoiceRequest& request = chooser_.requests[0];
  EXPECT_EQ(request.caption, u"Auswahl der Outlook Version");
  EXPECT_EQ(request.text,
            u"Auf diesem Rechner wurden zwei Outlook-Installationen gefunden! Wählen Sie aus, welche "
            u"Version Sie aktuell sichern bzw. wiederherstellen wollen!");
  EXPECT_EQ(request.rememberLabel, u"Auswahl merken");
  EXPECT_EQ(request.buttons[0], u"Outlook ab 2016 (64 Bit)");
  EXPECT_EQ(request.buttons[1], u"Outlook 2013 (32 Bit)");
  EXPECT_EQ(ChosenOutlookVersion(), u"15");
  EXPECT_EQ(foundation::SettingsStore(fake_.platform).ReadSettingInteger(u"OutlookToSave"), 1);

  ChosenOutlookVersion().clear();
  EXPECT_TRUE(Choose());
  EXPECT_EQ(chooser_.requests.size(), 1u) << "asked once";
  EXPECT_EQ(ChosenOutlookVersion(), u"15");
}

TEST_F(VersionsTest, ClosingTheDialogChoosesTheNewerAndAStaleChoiceAsksAgain) {
  Install(1, u"C:\\O16\\OUTLOOK.EXE", 16);
  Install(5, u"C:\\O14\\OUTLOOK.EXE", 14);
  chooser_.answer = {0, false};
  EXPECT_TRUE(Choose());
  EXPECT_EQ(ChosenOutlookVersion(), u"16");
  EXPECT_EQ(foundation::SettingsStore(fake_.platform).ReadSettingInteger(u"OutlookToSave"), -1)
      << "not remembered";

  foundation::SettingsStore(fake_.platform).WriteSettingInteger(u"OutlookToSave", 4);
  chooser_.answer = {1, false};
  EXPECT_TRUE(Choose());
  EXPECT_EQ(chooser_.requests.size(), 2u);
  EXPECT_EQ(ChosenOutlookVersion(), u"14");
}

TEST_F(VersionsTest, OneInstallationIsChosenSilentlyAndNoneKeepsTheLastChoice) {
  Install(3, u"C:\\O14\\OUTLOOK.EXE", 14);
  EXPECT_TRUE(Choose());
  EXPECT_EQ(ChosenOutlookVersion(), u"14");
  EXPECT_TRUE(chooser_.requests.empty());

  test::FakePlatform empty;
  EXPECT_FALSE(GetOutlookVersionToUse(empty.platform, chooser_, list_));
  EXPECT_EQ(ChosenOutlookVersion(), u"14");
  EXPECT_TRUE(empty.prompter.shown().empty()) << "no Store edition installed";
}

TEST_F(VersionsTest, TheStoreEditionIsExplainedOnWindows10) {
  fake_.files.AddFolder(u"C:\\Users\\Anna\\AppData\\Local\\Packages\\Microsoft.Office.Desktop_8wekyb3d8bbwe");
  fake_.prompter.Answer(platform::kIdYes);
  EXPECT_FALSE(Choose());
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  const auto& shown = fake_.prompter.shown()[0];
  EXPECT_EQ(
      shown.text,
      u"Achtung! Sie verwenden die Office Version aus dem Windows Store!\r\nDiese Version der Software wird "
      u"nicht "
      u"von Zentrova unterstützt. Sie müssen sich daher die Installationsversion von Office besorgen.\r\n\r\n"
      u"Möchten Sie zu diesem Thema nähere Informationen erhalten?");
  EXPECT_EQ(shown.caption, u"Zentrova");
  EXPECT_EQ(shown.flags, platform::kMbYesNo | platform::kMbIconExclamation | platform::kMbSetForeground);
  EXPECT_EQ(chooser_.openedPages, (std::vector<std::u16string>{kStoreEditionInfoUrl}));

  fake_.system.version = {2, 6, 1, 7601, u""};
  EXPECT_FALSE(CheckWindowsStoreVersion(fake_.platform)) << "Windows 7";
}

TEST_F(VersionsTest, LocalisedFolderNames) {
  EXPECT_EQ(DataFileFolderName(16, 1034, u"de"), u"Outlook-Dateien");
  EXPECT_EQ(DataFileFolderName(16, 1031, u"fr"), u"Fichiers Outlook");
  EXPECT_EQ(DataFileFolderName(16, 1031, u""), u"Outlook Files");
  EXPECT_EQ(DataFileFolderName(14, 1034, u"de"), u"Archivos de Outlook");
  EXPECT_EQ(DataFileFolderName(15, 3079, u""), u"Outlook-Dateien");
  EXPECT_EQ(DataFileFolderName(14, 2067, u""), u"Outlook-bestanden");
  EXPECT_EQ(DataFileFolderName(14, -1, u""), u"Outlook Files");
  EXPECT_EQ(SignatureFolderName(1034), u"Signatures");
  EXPECT_EQ(SignatureFolderName(2067), u"Handtekeningen");
  EXPECT_EQ(SignatureFolderName(1045), u"Podpisy");
  EXPECT_EQ(SignatureFolderName(1053), u"Signaturer");

  const std::u16string lang = u"Software\\Microsoft\\Office\\16.0\\Common\\LanguageResources";
  reg_.WriteString(foundation::kRootCurrentUser, lang, u"UILanguageTag", u"de-DE");
  reg_.WriteInteger(foundation::kRootCurrentUser, lang, u"InstallLanguage", 1043);
  EXPECT_EQ(UILanguageTagOf(reg_, u"16"), u"de");
  EXPECT_EQ(DefaultDataFileFolder(fake_.platform, u"C:\\Users\\Anna\\Documents\\", u"16"),
            u"C:\\Users\\Anna\\Documents\\Outlook-Dateien\\");
  EXPECT_EQ(SignatureFolder(fake_.platform, u"16"),
            u"C:\\Users\\Anna\\AppData\\Roaming\\Microsoft\\Handtekeningen\\");
  reg_.WriteString(foundation::kRootCurrentUser, u"Software\\Microsoft\\Office\\16.0\\Outlook",
                   u"ForcePSTPath", u"E:\\PST");
  EXPECT_EQ(DefaultDataFileFolder(fake_.platform, u"C:\\Users\\Anna\\Documents\\", u"16"), u"E:\\PST\\");
}

}  // namespace
}  // namespace zn::outlook
