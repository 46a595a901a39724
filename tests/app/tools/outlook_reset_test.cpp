// The Outlook reset over an Outlook 2016 user in memory: what each combination of boxes deletes,
// saves to the desktop and keeps; the saved files bring the deleted keys back exactly; a key whose
// file cannot be written or read back complete stays; nothing happens while Outlook runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ToolFixture.h"
#include "app/tools/OutlookReset.h"
#include "app/tools/ToolMessages.h"
#include "outlook/OfficeKeys.h"
#include "support/Printing.h"
#include "text/Format.h"

namespace zn::app::tools::test {
namespace {

constexpr char16_t kWnt[] =
    u"Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows Messaging Subsystem\\Profiles";
constexpr char16_t kP14[] = u"Software\\Microsoft\\Office\\14.0\\Outlook\\Profiles";
constexpr char16_t kP16[] = u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles";
constexpr char16_t kOptions[] = u"Software\\Microsoft\\Office\\Outlook";
constexpr char16_t kO12[] = u"Software\\Microsoft\\Office\\12.0\\Outlook";
constexpr char16_t kO14[] = u"Software\\Microsoft\\Office\\14.0\\Outlook";
constexpr char16_t kO16Mail[] = u"Software\\Microsoft\\Office\\16.0\\Outlook\\Options\\Mail";
constexpr char16_t kO16[] = u"Software\\Microsoft\\Office\\16.0\\Outlook";
constexpr char16_t kWord[] = u"Software\\Microsoft\\Office\\16.0\\Word\\Options";

const std::vector<std::u16string> kDataFolders = {
    u"C:\\Users\\Anna\\AppData\\Roaming\\Microsoft\\Outlook\\",
    u"C:\\Users\\Anna\\AppData\\Local\\Microsoft\\Outlook\\", u"C:\\Users\\Anna\\Documents\\Outlook Files\\",
    u"C:\\Users\\Anna\\AppData\\Roaming\\Microsoft\\Signatures\\"};

class ResetUser : public ToolFixture {
 public:
  ResetUser() {
    Set(kWnt + std::u16string(u"\\Alt\\9375CFF0413111d3B88A00104B2A6676"), u"Name", u"Altes Profil");
    Set(kP14 + std::u16string(u"\\Büro"), u"001e3001", u"Büro 2010");
    Set(kP16 + std::u16string(u"\\Outlook\\0a0d020000000000c000000000000046"), u"001f3001", u"Outlook");
    Set(kP16 + std::u16string(u"\\Privat"), u"Name", u"Privat");
    Set(kOptions, u"Version", u"alt");
    Set(kO12 + std::u16string(u"\\Options"), u"Signatur", u"Gruß");
    Set(kO16Mail, u"EditorPreference", u"131072");
    Set(kO16, u"DefaultProfile", u"Outlook");
    Set(kWord, u"AutoSave", u"1");
    for (const std::u16string& folder : kDataFolders) fake.files.AddFile(folder + u"inhalt.dat", "Daten");
    for (std::u16string_view key : {kWnt, kP14, kP16, kOptions, kO12, kO14, kO16, kWord})
      before_[std::u16string(key)] = Export(key);
  }

  // Answers the question with Yes and resets.
  bool Reset(ResetChoice choice) {
    fake.prompter.Answer(platform::kIdYes);
    return OutlookReset(Context()).Run(choice);
  }

  std::set<std::u16string> RecycledFiles() {
    std::set<std::u16string> files;
    for (const std::u16string& path : fake.shell.recycled)
      if (path.ends_with(u".reg")) files.insert(path.substr(std::u16string(kDesktop).size()));
    return files;
  }

  std::map<std::u16string, std::string> before_;
};

class ResetTest : public ::testing::Test, public ResetUser {};

// Each row: the boxes; the keys gone and kept afterwards; the ".reg" files that went to the recycle bin,
// each with the key it brings back exactly (none: the key had already lost part of itself).
struct ResetCase {
  const char* what;
  ResetChoice choice;
  std::vector<std::u16string> deleted, kept;
  std::map<std::u16string, std::u16string> files;  // file name -> key
};

TEST_F(ResetTest, EachCombinationOfBoxesDeletesSavesAndKeepsItsKeys) {
  const std::vector<std::u16string> all = {kWnt, kP14, kP16, kOptions, kO12, kO16Mail};
  const ResetCase cases[] = {
      {"profiles, recycle bin",
       {.registryProfiles = true},
       {kWnt, kP14, kP16},
       {kOptions, kO12, kO16Mail, kWord},
       {{u"OutlookProfileWNT.reg", kWnt},
        {u"OutlookProfile_14.reg", kP14},
        {u"OutlookProfile_16.reg", kP16}}},
      {"profiles, no recycle bin",
       {.registryProfiles = true, .trashcan = false},
       {kWnt, kP14, kP16},
       {kOptions, kO12, kO16Mail, kWord},
       {}},
      // From Outlook 2013 on the profiles below the version's key come back after the options reset.
      {"options, recycle bin",
       {.registryOptions = true},
       {kOptions, kO12, kP14, kO16Mail},
       {kWnt, kP16, kWord},
       {{u"OutlookOptions1.reg", kOptions},
        {u"OutlookOptions_12.reg", kO12},
        {u"OutlookOptions_14.reg", kO14},
        {u"OutlookOptions_16.reg", kO16}}},
      {"options, no recycle bin",
       {.registryOptions = true, .trashcan = false},
       {kOptions, kO12, kP14, kO16Mail},
       {kWnt, kP16, kWord},
       {}},
      {"profiles and options, recycle bin",
       {.registryProfiles = true, .registryOptions = true},
       all,
       {kWord},
       {{u"OutlookProfileWNT.reg", kWnt},
        {u"OutlookProfile_14.reg", kP14},
        {u"OutlookProfile_16.reg", kP16},
        {u"OutlookOptions1.reg", kOptions},
        {u"OutlookOptions_12.reg", kO12},
        {u"OutlookOptions_14.reg", u""},
        {u"OutlookOptions_16.reg", u""}}},
      {"data only", {.outlookData = true}, {}, {kWnt, kP14, kP16, kOptions, kO12, kO16Mail, kWord}, {}},
      {"everything, no recycle bin", {true, true, true, false}, all, {kWord}, {}},
  };
  for (const ResetCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetUser fresh;
    ASSERT_TRUE(fresh.Reset(c.choice));
    for (const std::u16string& key : c.deleted)
      EXPECT_FALSE(fresh.KeyExists(key)) << zn::test::PrintToString(key);
    for (const std::u16string& key : c.kept)
      EXPECT_TRUE(fresh.KeyExists(key)) << zn::test::PrintToString(key);
    EXPECT_EQ(fresh.Export(kP16).empty(), !std::count(c.kept.begin(), c.kept.end(), kP16));
    if (std::count(c.kept.begin(), c.kept.end(), kP16)) {
      EXPECT_EQ(fresh.Export(kP16), fresh.before_[kP16]);
    }
    std::set<std::u16string> expectedFiles;
    for (const auto& [file, key] : c.files) {
      expectedFiles.insert(file);
      if (!key.empty()) {
        EXPECT_EQ(fresh.ExportAfterImport(kDesktop + file, key), fresh.before_[key])
            << zn::test::PrintToString(file);
      }
    }
    EXPECT_EQ(fresh.RecycledFiles(), expectedFiles);
    EXPECT_FALSE(fresh.fake.files.FileExists(std::u16string(kDesktop) + u"OutlookProfile.reg"));
    if (c.choice.trashcan) {
      for (const std::u16string& folder : kDataFolders)
        EXPECT_EQ(
            std::count(fresh.fake.shell.recycled.begin(), fresh.fake.shell.recycled.end(), folder + u"*.*"),
            c.choice.outlookData ? 1 : 0);
    }
    for (const std::u16string& folder : kDataFolders) {
      EXPECT_EQ(fresh.fake.files.FileExists(folder + u"inhalt.dat"),
                c.choice.trashcan || !c.choice.outlookData);
      EXPECT_TRUE(fresh.fake.files.FolderExists(folder));
    }
    ASSERT_EQ(fresh.fake.prompter.shown().size(), 2u);
    EXPECT_EQ(fresh.fake.prompter.shown()[0].text, messages::kResetQuestion);
    EXPECT_EQ(fresh.fake.prompter.shown()[1].text, messages::kResetDone);
  }
}

TEST_F(ResetTest, WithoutAnyBoxNothingCanRun) {
  EXPECT_FALSE(ResetAllowed({.trashcan = true}));
  EXPECT_TRUE(ResetAllowed({.registryOptions = true, .trashcan = false}));
  EXPECT_FALSE(OutlookReset(Context()).Run({}));
  EXPECT_TRUE(fake.prompter.shown().empty());
}

TEST_F(ResetTest, NoToTheQuestionChangesNothing) {
  fake.prompter.Answer(platform::kIdNo);
  EXPECT_FALSE(OutlookReset(Context()).Run({true, true, true, true}));
  for (const auto& [key, text] : before_) EXPECT_EQ(Export(key), text);
  EXPECT_TRUE(fake.shell.recycled.empty());
}

TEST_F(ResetTest, NothingIsDeletedWhileOutlookRuns) {
  OutlookRuns();
  EXPECT_FALSE(Reset({true, true, true, false}));
  for (const auto& [key, text] : before_) EXPECT_EQ(Export(key), text);
  for (const std::u16string& folder : kDataFolders)
    EXPECT_TRUE(fake.files.FileExists(folder + u"inhalt.dat"));
  ASSERT_EQ(fake.prompter.shown().size(), 2u);
  EXPECT_EQ(fake.prompter.shown()[1].text, messages::kCloseOutlookFirst);
}

// The desktop refuses the files: no key goes, and the user learns which stayed.
TEST_F(ResetTest, AKeyWhoseFileCannotBeWrittenStays) {
  fake.files.DenyWrites(u"C:\\Users\\Anna\\Desktop");
  ASSERT_TRUE(Reset({.outlookData = true, .registryProfiles = true}));
  for (std::u16string_view key : {kWnt, kP14, kP16}) EXPECT_EQ(Export(key), before_[std::u16string(key)]);
  EXPECT_TRUE(RecycledFiles().empty());
  EXPECT_EQ(fake.shell.recycled.size(), kDataFolders.size()) << "the data still went to the recycle bin";
  ASSERT_EQ(fake.prompter.shown().size(), 2u);
  EXPECT_EQ(fake.prompter.shown()[1].text,
            text::Format(messages::kKeysKept,
                         {u"HKEY_CURRENT_USER\\" + std::u16string(kWnt) + u"\r\nHKEY_CURRENT_USER\\" + kP14 +
                          u"\r\nHKEY_CURRENT_USER\\" + kP16 + u"\r\n"}));
}

// A subkey that cannot be read would be missing from the file: its key stays, the others go.
TEST_F(ResetTest, AKeyWithAnUnreadableSubkeyStays) {
  fake.registry.Deny(platform::RegRoot::CurrentUser, kP16 + std::u16string(u"\\Privat"));
  ASSERT_TRUE(Reset({.registryProfiles = true}));
  EXPECT_FALSE(KeyExists(kWnt));
  EXPECT_FALSE(KeyExists(kP14));
  EXPECT_TRUE(KeyExists(kP16 + std::u16string(u"\\Outlook")));
  EXPECT_FALSE(fake.files.FileExists(std::u16string(kDesktop) + u"OutlookProfile_16.reg"));
  EXPECT_EQ(fake.prompter.shown().back().text,
            text::Format(messages::kKeysKept, {u"HKEY_CURRENT_USER\\" + std::u16string(kP16) + u"\r\n"}));
}

// The profiles below Outlook 2016's key cannot be saved: that key stays with them, the other
// option keys go.
TEST_F(ResetTest, TheVersionKeyStaysWhenItsProfilesCannotBeSaved) {
  fake.registry.Deny(platform::RegRoot::CurrentUser, kP16 + std::u16string(u"\\Privat"));
  ASSERT_TRUE(Reset({.registryOptions = true, .trashcan = false}));
  EXPECT_FALSE(KeyExists(kOptions));
  EXPECT_FALSE(KeyExists(kO12));
  EXPECT_TRUE(KeyExists(kO16Mail));
  EXPECT_TRUE(KeyExists(kP16 + std::u16string(u"\\Outlook")));
  EXPECT_EQ(fake.prompter.shown().back().text,
            text::Format(messages::kKeysKept, {u"HKEY_CURRENT_USER\\" + std::u16string(kO16) + u"\r\n"}));
}

// A file of an earlier reset that cannot be deleted stops the reset where it stands.
TEST_F(ResetTest, AStaleFileThatCannotBeDeletedStopsTheReset) {
  const std::u16string stale = std::u16string(kDesktop) + u"OutlookProfile_14.reg";
  fake.files.AddFile(stale, "alt");
  fake.files.HoldOpen(stale);
  ASSERT_TRUE(Reset({.registryProfiles = true, .registryOptions = true}));
  EXPECT_FALSE(KeyExists(kWnt));
  EXPECT_TRUE(KeyExists(kP14));
  EXPECT_TRUE(KeyExists(kP16));
  EXPECT_TRUE(KeyExists(kOptions));
  EXPECT_EQ(fake.prompter.shown().back().text, text::Format(messages::kStaleExportFile, {stale}));
}

}  // namespace
}  // namespace zn::app::tools::test
