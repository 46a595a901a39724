// The repair tools over an Outlook 2016 user in memory: each writes exactly its value below the
// chosen version's key, nothing while Outlook runs; the address-book repair saves the profile
// first; scanpst.exe is looked for in the documented order.
#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "app/tools/AddressBookView.h"
#include "app/tools/AttachmentExtensions.h"
#include "app/tools/DefaultDataFolder.h"
#include "app/tools/ProfileChoices.h"
#include "app/tools/ScanPstLauncher.h"
#include "app/tools/ToolMessages.h"
#include "foundation/RegistryHelpers.h"
#include "support/FakeShellLauncher.h"

namespace zn::app::tools::test {
namespace {

constexpr char16_t kSecurity[] = u"Software\\Microsoft\\Office\\16.0\\Outlook\\Security";
constexpr char16_t kOutlook16[] = u"Software\\Microsoft\\Office\\16.0\\Outlook";
constexpr char16_t kOutlook15[] = u"Software\\Microsoft\\Office\\15.0\\Outlook";

class RepairTest : public ::testing::Test, public ToolFixture {
 protected:
  RepairTest() {
    Set(kOutlook15 + std::u16string(u"\\Security"), u"Level1Remove", u"*.alt");
    Set(kOutlook15, u"ForcePSTPath", u"E:\\Alt\\");
  }
  const std::vector<zn::test::ShownMessage>& Shown() { return fake.prompter.shown(); }
};

TEST_F(RepairTest, ExtensionsAreWrittenAsTypedAlsoEmpty) {
  EXPECT_EQ(ReadLevel1Remove(Context()), u"");
  for (std::u16string_view typed : {u"*.exe;*.url", u""}) {
    EXPECT_TRUE(ReleaseExtensions(Context(), typed));
    EXPECT_TRUE(fake.registry.OpenKey(platform::RegRoot::CurrentUser, kSecurity, platform::kKeyRead)
                    ->ReadValue(u"Level1Remove")
                    .has_value());
    EXPECT_EQ(ReadLevel1Remove(Context()), typed);
    EXPECT_EQ(Shown().back().text, messages::kChangeDone);
  }
  EXPECT_EQ(Read(kOutlook15 + std::u16string(u"\\Security"), u"Level1Remove"), u"*.alt");
}

TEST_F(RepairTest, DataFolderIsStoredInBothValuesWithItsBackslash) {
  EXPECT_EQ(ForcedDataFolder(Context()), u"");
  EXPECT_EQ(CurrentDataFolder(Context()), u"C:\\Users\\Anna\\Documents\\Outlook Files\\");
  EXPECT_EQ(CurrentDataFolder(Context(u"12")), u"C:\\Users\\Anna\\AppData\\Local\\Microsoft\\Outlook\\");
  EXPECT_EQ(ChangeDataFolder(Context(), u"D:\\PST"), FolderChange::Changed);
  EXPECT_EQ(Read(kOutlook16, u"ForcePSTPath"), u"D:\\PST\\");
  EXPECT_EQ(Read(kOutlook16, u"ForceOSTPath"), u"D:\\PST\\");
  EXPECT_EQ(CurrentDataFolder(Context()), u"D:\\PST\\");
  EXPECT_EQ(Read(kOutlook15, u"ForcePSTPath"), u"E:\\Alt\\");
  // A blank field removes both values, also when one of them was never there.
  foundation::RegistryHelpers(fake.registry, fake.system)
      .DeleteValue(foundation::kRootCurrentUser, kOutlook16, u"ForceOSTPath");
  EXPECT_EQ(ChangeDataFolder(Context(), u"  "), FolderChange::Changed);
  EXPECT_FALSE(fake.registry.OpenKey(platform::RegRoot::CurrentUser, kOutlook16, platform::kKeyRead)
                   ->ReadValue(u"ForcePSTPath")
                   .has_value());
}

TEST_F(RepairTest, DriveAloneIsRefused) {
  for (std::u16string_view typed : {u"D:", u"D:\\", u"d:\\"}) {
    EXPECT_EQ(ChangeDataFolder(Context(), typed), FolderChange::DriveOnly);
    EXPECT_EQ(Shown().back().text, messages::kDriveOnly);
  }
  EXPECT_FALSE(KeyExists(kOutlook16));
}

TEST_F(RepairTest, BrowsedFolderIsExpandedWithBackslash) {
  fake.system.environment[u"USERPROFILE"] = u"C:\\Users\\Anna";
  EXPECT_EQ(BrowsedDataFolder(Context(), u"%USERPROFILE%\\PST"), u"C:\\Users\\Anna\\PST\\");
}

TEST_F(RepairTest, WhileOutlookRunsNoToolChangesAnything) {
  Set(u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Outlook", u"x", u"y");
  OutlookRuns();
  const std::string before = Export(kOutlook16);
  EXPECT_FALSE(ReleaseExtensions(Context(), u"*.exe"));
  EXPECT_EQ(ChangeDataFolder(Context(), u"D:\\PST"), FolderChange::OutlookRunning);
  fake.prompter.Answer(platform::kIdYes);
  EXPECT_FALSE(RepairAddressBookView(Context(), u"Outlook"));
  EXPECT_EQ(Export(kOutlook16), before);
  EXPECT_TRUE(fake.shell.recycled.empty());
  ASSERT_EQ(Shown().size(), 4u);
  for (size_t i : {0u, 1u, 3u}) EXPECT_EQ(Shown()[i].text, messages::kCloseOutlookFirst);
}

TEST_F(RepairTest, ProfilesAreListedWithTheDefaultMarked) {
  Set(u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Büro", u"x", u"y");
  Set(u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Privat", u"x", u"y");
  Set(kOutlook16, u"DefaultProfile", u"Privat");
  const std::vector<ProfileChoice> choices = ProfileChoices(Context());
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].caption, u"Büro");
  EXPECT_EQ(choices[1].name, u"Privat");
  EXPECT_EQ(choices[1].caption, u"Privat (Standard)");
}

// The profile is saved to the desktop and that file goes to the recycle bin before the repair.
TEST_F(RepairTest, AddressBookRepairSavesTheProfileFirst) {
  const std::u16string profile = u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Outlook";
  Set(profile + u"\\9207f3e0a3b11019908b08002b2a56c2", u"01023d01", u"x");
  const std::string before = Export(profile);
  fake.prompter.Answer(platform::kIdYes);
  RepairAddressBookView(Context(), u"Outlook");
  const std::u16string file = std::u16string(kDesktop) + u"Profile_Outlook_AB.reg";
  ASSERT_EQ(fake.shell.recycled, std::vector<std::u16string>{file});
  EXPECT_EQ(ExportAfterImport(file, profile), before);
  EXPECT_EQ(Shown().front().text, messages::kAddressBookQuestion);
  EXPECT_EQ(Shown().back().text, messages::kAddressBookNothing);
}

TEST_F(RepairTest, AddressBookIsLeftAloneWithoutACompleteCopy) {
  const std::u16string profile = u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Outlook";
  Set(profile + u"\\9207f3e0a3b11019908b08002b2a56c2", u"01023d01", u"x");
  fake.files.DenyWrites(u"C:\\Users\\Anna\\Desktop");
  fake.prompter.Answer(platform::kIdYes);
  EXPECT_FALSE(RepairAddressBookView(Context(), u"Outlook"));
  EXPECT_TRUE(fake.shell.recycled.empty());
  EXPECT_EQ(Shown().back().text, messages::kAddressBookNotSaved);
}

// Each row: version, Office bitness, 32-bit program on 64-bit Windows, files present; the path
// opened (or whose folder Explorer shows).
TEST_F(RepairTest, ScanPstIsFoundInTheDocumentedOrder) {
  struct Case {
    const char* what;
    std::u16string version, bitness;
    bool wow64;
    std::vector<std::u16string> present;
    std::u16string opened;
    bool found;
  } cases[] = {
      {"Office 2010, 32-bit",
       u"14",
       u"x86",
       false,
       {u"C:\\Program Files\\Microsoft Office\\Office14\\scanpst.exe"},
       u"C:\\Program Files\\Microsoft Office\\Office14\\scanpst.exe",
       true},
      {"Outlook 2007",
       u"12",
       u"",
       false,
       {},
       u"C:\\Program Files\\Microsoft Office\\Office12\\scanpst.exe",
       false},
      {"Outlook 2003",
       u"11",
       u"",
       false,
       {u"C:\\Program Files\\Common Files\\System\\MSMAPI\\1031\\scanpst.exe"},
       u"C:\\Program Files\\Common Files\\System\\MSMAPI\\1031\\scanpst.exe",
       true},
      {"64-bit Click-to-Run",
       u"16",
       u"x64",
       true,
       {u"C:\\Program Files\\Microsoft Office\\root\\Office16\\scanpst.exe"},
       u"C:\\Program Files\\Microsoft Office\\root\\Office16\\scanpst.exe",
       true},
      {"32-bit Click-to-Run",
       u"16",
       u"x86",
       true,
       {u"C:\\Program Files (x86)\\Microsoft Office\\root\\Office16\\scanpst.exe"},
       u"C:\\Program Files (x86)\\Microsoft Office\\root\\Office16\\scanpst.exe",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ToolFixture user;
    user.fake.system.wow64 = c.wow64;
    user.fake.system.environment[u"COMMONPROGRAMFILES"] = u"C:\\Program Files\\Common Files";
    user.fake.system.environment[u"PROGRAMFILES"] =
        c.wow64 ? u"C:\\Program Files (x86)" : u"C:\\Program Files";
    if (c.wow64) user.fake.folders.paths[platform::ShellFolder::ProgramFiles] = u"C:\\Program Files (x86)";
    if (!c.bitness.empty())
      foundation::RegistryHelpers(user.fake.registry, user.fake.system)
          .WriteString(foundation::kRootLocalMachine,
                       u"Software\\Microsoft\\Office\\" + c.version + u".0\\Outlook", u"Bitness", c.bitness);
    for (const std::u16string& file : c.present) user.fake.files.AddFile(file, "MZ");
    zn::test::FakeShellLauncher launcher;
    EXPECT_EQ(OpenScanPst(user.Context(c.version), launcher), c.opened);
    ASSERT_EQ(launcher.launches.size(), 1u);
    if (c.found) {
      EXPECT_EQ(launcher.launches[0].file, c.opened);
    } else {
      EXPECT_EQ(launcher.launches[0].file, u"explorer.EXE");
      EXPECT_EQ(launcher.launches[0].parameters, c.opened.substr(0, c.opened.rfind(u'\\') + 1));
    }
  }
}

}  // namespace
}  // namespace zn::app::tools::test
