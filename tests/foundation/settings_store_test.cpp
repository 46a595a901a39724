/*
 * Tests SettingsStore, which keeps named settings in the registry under the vendor key or, when a
 * file path is passed, in the [ZNPrefs] section of that INI file, and Preferences, which reads
 * settings through the store and applies defaults and limits. The two backends never see each
 * other's values. The registry keeps value types, whereas the INI file holds only text, so integer
 * and bool reads parse that text.
 */
#include <gtest/gtest.h>

#include "foundation/Preferences.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::foundation {
namespace {

// Passing this path as the last argument switches the store to its INI backend.
constexpr char16_t kPrefs[] = u"C:\\Users\\Anna\\Documents\\export.prefs";

// fake_ comes first because store_ is built on its platform. Each test starts from an empty fake.
class SettingsStoreTest : public testing::Test {
 protected:
  test::FakePlatform fake_;
  SettingsStore store_{fake_.platform};
};

// A missing setting reads as "", -1 and false. An integer can be read as its decimal text, but a
// string "7" is not an integer. Writing a string over an integer changes the stored type, as the
// REG_SZ check at the end shows.
TEST_F(SettingsStoreTest, RegistryBackendTypesAndMissingValues) {
  EXPECT_EQ(store_.ReadSettingString(u"bakFolder"), u"");
  EXPECT_EQ(store_.ReadSettingInteger(u"Compression"), -1);
  EXPECT_FALSE(store_.ReadSettingBool(u"ZNautoClose"));
  EXPECT_FALSE(store_.SettingExists(u"bakFolder"));

  EXPECT_TRUE(store_.WriteSettingInteger(u"Compression", 5));
  EXPECT_EQ(store_.ReadSettingString(u"Compression"), u"5") << "a DWORD reads as its decimal text";
  EXPECT_TRUE(store_.WriteSettingString(u"Compression", u"7"));
  EXPECT_EQ(store_.ReadSettingInteger(u"Compression"), -1) << "a string is not an integer value";
  EXPECT_TRUE(store_.WriteSettingInteger(u"ZNautoClose", 2));
  EXPECT_TRUE(store_.ReadSettingBool(u"ZNautoClose")) << "any non-zero DWORD is true";
  EXPECT_TRUE(store_.WriteSettingBool(u"ZNautoClose", false));
  EXPECT_FALSE(store_.ReadSettingBool(u"ZNautoClose"));
  EXPECT_TRUE(store_.SettingExists(u"ZNautoClose"));
  EXPECT_TRUE(store_.DeleteSetting(u"ZNautoClose"));
  EXPECT_FALSE(store_.SettingExists(u"ZNautoClose"));

  // The last write of Compression was a string, so the registry holds it as REG_SZ.
  auto value = fake_.registry.OpenKey(platform::RegRoot::CurrentUser, kVendorKey, platform::kKeyRead)
                   ->ReadValue(u"Compression");
  EXPECT_EQ(value->type, platform::kRegSz);
}

// The first write creates the file with a [ZNPrefs] section. Entries appear in write order with
// CRLF, and a bool is written as 1. Spaces around the file path are trimmed before it is used.
TEST_F(SettingsStoreTest, IniBackendOnlyKnowsText) {
  EXPECT_EQ(store_.ReadSettingInteger(u"Compression", kPrefs), -1);
  EXPECT_FALSE(fake_.files.FileExists(kPrefs)) << "reading does not create the file";
  EXPECT_TRUE(store_.WriteSettingInteger(u"Compression", 9, kPrefs));
  EXPECT_TRUE(store_.WriteSettingBool(u"testBackup", true, kPrefs));
  EXPECT_TRUE(store_.WriteSettingString(u"bakFolder", u"D:\\Sicherung\\", kPrefs));
  EXPECT_EQ(fake_.files.Content(kPrefs), "[ZNPrefs]\r\nCompression=9\r\ntestBackup=1\r\nbakFolder=D:\\Sicherung\\\r\n");
  EXPECT_EQ(store_.ReadSettingInteger(u"Compression", kPrefs), 9);
  EXPECT_TRUE(store_.ReadSettingBool(u"testBackup", kPrefs));
  EXPECT_EQ(store_.ReadSettingString(u"bakFolder", u"  " + std::u16string(kPrefs) + u" "), u"D:\\Sicherung\\");
  EXPECT_EQ(store_.ReadSettingString(u"bakFolder"), u"") << "the registry is another store";
}

// Only the text "1" reads as true. INIERROR and an empty entry count as missing, and non-numeric
// text reads as -1.
TEST_F(SettingsStoreTest, IniTextRules) {
  fake_.files.AddFile(kPrefs, "[ZNPrefs]\r\nZNautoClose=true\r\nStyle=INIERROR\r\nCompression=abc\r\nEmail=\r\n");
  EXPECT_FALSE(store_.ReadSettingBool(u"ZNautoClose", kPrefs)) << "only \"1\" is true";
  EXPECT_EQ(store_.ReadSettingString(u"Style", kPrefs), u"") << "INIERROR counts as missing";
  EXPECT_EQ(store_.ReadSettingInteger(u"Compression", kPrefs), -1);
  EXPECT_FALSE(store_.SettingExists(u"Email", kPrefs)) << "an empty entry does not count";
  EXPECT_TRUE(store_.SettingExists(u"Compression", kPrefs));
}

// A folder that denies writes, a missing drive and a file held open all make the write return
// false.
TEST_F(SettingsStoreTest, IniWritesReportFailures) {
  fake_.files.AddFolder(u"C:\\Locked");
  fake_.files.DenyWrites(u"C:\\Locked");
  EXPECT_FALSE(store_.WriteSettingString(u"Email", u"a@b.de", u"C:\\Locked\\x.prefs"));
  EXPECT_FALSE(store_.WriteSettingString(u"Email", u"a@b.de", u"Q:\\nowhere\\x.prefs"));
  fake_.files.AddFile(u"C:\\Locked\\held.prefs", "[ZNPrefs]\r\n");
  fake_.files.HoldOpen(u"C:\\Locked\\held.prefs");
  EXPECT_FALSE(store_.WriteSettingString(u"Email", u"a@b.de", u"C:\\Locked\\held.prefs"));
}

// Every setting whose name starts with "again_", in any letter case, is switched off, while other
// settings are left as they are.
TEST_F(SettingsStoreTest, ResetHintsSwitchesEveryAgainFlagOff) {
  store_.WriteSettingBool(u"again_znthandle", true);
  store_.WriteSettingBool(u"Again_backupTooFast", true);
  store_.WriteSettingBool(u"ZNautoClose", true);
  store_.ResetHints();
  EXPECT_FALSE(store_.ReadSettingBool(u"again_znthandle"));
  EXPECT_FALSE(store_.ReadSettingBool(u"Again_backupTooFast"));
  EXPECT_TRUE(store_.ReadSettingBool(u"ZNautoClose"));
}

// With nothing stored: compression 5, test backup, no messages and disabled notifications all on,
// no backup limit, a visible window, priority 0, style "Windows", and neither a split size nor
// reminder days.
TEST_F(SettingsStoreTest, PreferencesApplyTheirDefaults) {
  Preferences prefs(store_);
  EXPECT_EQ(prefs.CompressionLevel(), 5);
  EXPECT_TRUE(prefs.TestBackup());
  EXPECT_TRUE(prefs.NoMessages());
  EXPECT_TRUE(prefs.DisableNotifications());
  EXPECT_EQ(prefs.MaxBackups(), std::nullopt);
  EXPECT_EQ(prefs.MinimizeAuto(), WindowDuringAutomation::Visible);
  EXPECT_EQ(prefs.Priority(), 0);
  EXPECT_EQ(prefs.Style(), u"Windows");
  EXPECT_EQ(prefs.SplitSize(), std::nullopt);
  EXPECT_EQ(prefs.UpdateReminderDays(), std::nullopt);

  // Preferences reads through the store on each call, so values written after its construction are
  // seen.
  store_.WriteSettingInteger(keys::kCompression, 0);
  store_.WriteSettingBool(keys::kTestBackup, false);
  store_.WriteSettingBool(keys::kNoMessages, false);
  store_.WriteSettingBool(keys::kDisableNotifications, false);
  store_.WriteSettingInteger(keys::kMaxBackups, 3);
  store_.WriteSettingBool(keys::kMinimize, true);
  store_.WriteSettingInteger(keys::kPriority, -4);
  store_.WriteSettingString(keys::kStyle, u"-1");
  store_.WriteSettingString(keys::kBlockSize, u"2000000#2");
  // Priority -4 reads as 0, and style "-1" falls back to "Windows". Without MinimizeAuto, the
  // older minimize flag decides the window mode.
  EXPECT_EQ(prefs.CompressionLevel(), 0);
  EXPECT_FALSE(prefs.TestBackup());
  EXPECT_FALSE(prefs.NoMessages());
  EXPECT_FALSE(prefs.DisableNotifications());
  EXPECT_EQ(prefs.MaxBackups(), 3);
  EXPECT_EQ(prefs.MinimizeAuto(), WindowDuringAutomation::Minimised) << "the older key when MinimizeAuto is absent";
  EXPECT_EQ(prefs.Priority(), 0);
  EXPECT_EQ(prefs.Style(), u"Windows");
  ASSERT_TRUE(prefs.SplitSize().has_value());
  EXPECT_EQ(prefs.SplitSize()->bytes, 2000000);
  EXPECT_EQ(prefs.SplitSize()->unit, 2);

  // MinimizeAuto 2 means hidden and takes precedence over the older flag. A compression level of
  // 42 reads as 9.
  store_.WriteSettingInteger(keys::kMinimizeAuto, 2);
  store_.WriteSettingString(keys::kStyle, u"Carbon");
  store_.WriteSettingInteger(keys::kCompression, 42);
  EXPECT_EQ(prefs.MinimizeAuto(), WindowDuringAutomation::Hidden);
  EXPECT_EQ(prefs.Style(), u"Carbon");
  EXPECT_EQ(prefs.CompressionLevel(), 9);
}

// Text is read as "bytes#unit". Without '#' the unit is 2. Zero bytes, empty text, a non-number or
// unit 9 give nullopt. Sizes above 32 bits, such as 4294967296, are kept.
TEST(BlockSize, ParsesSizeAndUnit) {
  struct Case {
    std::u16string text;
    std::optional<BlockSize> size;
  } cases[] = {
      {u"2000000#2", BlockSize{2000000, 2}}, {u"4294967296#3", BlockSize{4294967296, 3}},
      {u"700000", BlockSize{700000, 2}},     {u"0", std::nullopt},
      {u"", std::nullopt},                   {u"0#2", std::nullopt},
      {u"abc#1", std::nullopt},              {u"1000#9", std::nullopt},
  };
  for (const auto& c : cases) {
    auto got = ParseBlockSize(c.text);
    ASSERT_EQ(got.has_value(), c.size.has_value()) << test::PrintToString(c.text);
    if (got) {
      EXPECT_EQ(got->bytes, c.size->bytes);
      EXPECT_EQ(got->unit, c.size->unit);
    }
  }
}

}  // namespace
}  // namespace zn::foundation
