// Export to and import from ".prefs" files over the in-memory platform.
#include <gtest/gtest.h>

#include "PrefsFixture.h"
#include "app/prefs/PrefsTexts.h"
#include "foundation/IniText.h"
#include "foundation/SettingKeys.h"
#include "text/Case.h"
#include "text/Utf.h"

namespace zn::app::prefs {
namespace {

namespace keys = foundation::keys;

constexpr char16_t kFile[] = u"C:\\Users\\Anna\\Documents\\meine.prefs";

class PrefsTransferTest : public PrefsFixture {
 protected:
  // Parses the file's bytes as UTF-8 INI text and returns the keys of the prefs section, so a test
  // can compare which entries an export wrote.
  std::vector<std::u16string> FileKeys(std::u16string_view path) {
    const foundation::IniText ini(text::FromUtf8(fake_.files.Content(path)));
    return ini.Keys(foundation::kPrefsSection);
  }
  // Prepends the section header, so the import finds a prefs section and each test only has to
  // supply the entries.
  void AddPrefsFile(std::string_view body) {
    fake_.files.AddFile(kFile, std::string("[ZNPrefs]\r\n") + std::string(body));
  }
};

TEST_F(PrefsTransferTest, ExportHoldsEverySettingButTheLayoutAndNoSecret) {
  // Layout and the proxy entries are put in the store so the export has something it must leave
  // out; the proxy values are written exactly as they would be stored.
  settings_.WriteSettingInteger(keys::kLayout, 1);
  settings_.WriteSettingInteger(keys::kProxyEnable, 1);
  settings_.WriteSettingString(keys::kProxyUsername, u"DPAPI:0102");
  settings_.WriteSettingString(keys::kProxyPasswort, u"DPAPI:0304");
  // An older file of that name with entries of its own is replaced, not merged.
  fake_.files.AddFile(kFile, "[ZNPrefs]\r\nProxyPasswort=Geheim\r\nProxyUsername=anna\r\nAlt=1\r\n");
  auto editor = Loaded();
  ASSERT_TRUE(editor->Export(kFile));

  std::vector<std::u16string> exported = FileKeys(kFile);
  // Both lists are sorted with the same case-insensitive order, so the comparison does not depend
  // on the order in which the export writes its keys.
  std::sort(exported.begin(), exported.end(), [](auto& a, auto& b) { return text::CompareNoCase(a, b) < 0; });
  std::vector<std::u16string> expected = {keys::kAlternativePath,  keys::kAutoClose,
                                          keys::kAutoCloseWarn,    keys::kAutoStart,
                                          keys::kAutoStart2,       keys::kBakFolder,
                                          keys::kBakFolderOpt,     keys::kBlockSize,
                                          keys::kCompression,      keys::kDisableNotifications,
                                          keys::kDoFolderChange,   keys::kEmail,
                                          keys::kEmailOnlyOnFail,  keys::kMaxBackups,
                                          keys::kMinimizeAuto,     keys::kMoveFileAtEnd,
                                          keys::kNoFlicker,        keys::kNoMessages,
                                          keys::kNoOutlookControl, keys::kPrintAfterBackup,
                                          keys::kPriority,         keys::kShutDown,
                                          keys::kStopProgram,      keys::kStyle,
                                          keys::kTestBackup,       keys::kTmpFolder,
                                          keys::kUpdOUPeriod};
  std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return text::CompareNoCase(a, b) < 0; });
  EXPECT_EQ(exported, expected);
  const std::string content = fake_.files.Content(kFile);
  // The raw file is searched: "Proxy" catches every proxy key, and the values of the older file
  // must be gone. "Alt=" keeps its equals sign because the exported AlternativePath key also
  // begins with "Alt".
  for (const char* secret : {"Proxy", "Geheim", "anna", "DPAPI", "Layout", "Alt="})
    EXPECT_EQ(content.find(secret), std::string::npos) << secret;
}

TEST_F(PrefsTransferTest, ExportedNameGetsTheExtension) {
  // Only the last extension of the file name is replaced. A dot in a folder name, as in the third
  // call, does not count, and a name without an extension gets ".prefs" appended.
  EXPECT_EQ(PrefsFileName(u"C:\\a\\meine"), u"C:\\a\\meine.prefs");
  EXPECT_EQ(PrefsFileName(u"C:\\a\\meine.txt"), u"C:\\a\\meine.prefs");
  EXPECT_EQ(PrefsFileName(u"C:\\a.b\\meine"), u"C:\\a.b\\meine.prefs");
  // Export uses the same naming, so a path without an extension ends up at the ".prefs" file.
  ASSERT_TRUE(Loaded()->Export(u"C:\\Users\\Anna\\Documents\\ohne"));
  EXPECT_TRUE(fake_.files.FileExists(u"C:\\Users\\Anna\\Documents\\ohne.prefs"));
}

TEST_F(PrefsTransferTest, ExportRefusedByTheSplitCheckWritesNoFile) {
  auto editor = Loaded();
  // With splitting on and an empty size edit, the split check fails before anything is written.
  // The message is the no-size one, and the target file never appears.
  editor->Values().split = {true, u"", kUnitMb, 0};
  EXPECT_FALSE(editor->Export(kFile));
  EXPECT_EQ(LastMessage(), kNoSplitSize);
  EXPECT_FALSE(fake_.files.FileExists(kFile));
}

TEST_F(PrefsTransferTest, ImportGivesBackWhatWasExportedButTheCompression) {
  auto editor = Loaded();
  PrefsValues& v = editor->Values();
  v.bakFolder = u"D:\\Sicherung\\";
  v.maxBackups = 7;
  v.compression = 9;
  // 5046586573 bytes shown as "4,7" GB is exactly how the split panel reads that size back, so the
  // round trip can compare the whole panel.
  v.split = {true, u"4,7", kUnitGb, 5046586573.0};
  v.minimizeAuto = 1;
  v.email = u"anna@example.org";
  v.disableNotifications = false;
  v.updatePeriod = 14;
  v.priority = 2;
  v.style = u"Jet";
  ASSERT_TRUE(editor->Export(kFile));
  const PrefsValues exported = v;

  // The store is changed after the export to tell apart what the import takes from the file and
  // what it keeps. Compression 2 stays as stored, while the stored DisableNotifications true gives
  // way to the exported false.
  settings_.WriteSettingInteger(keys::kCompression, 2);
  settings_.WriteSettingBool(keys::kDisableNotifications, true);  // the registry holds the key
  auto importer = Loaded();
  ASSERT_TRUE(importer->Import(kFile));
  PrefsValues expected = exported;
  expected.compression = 2;
  EXPECT_EQ(importer->Values(), expected);
  EXPECT_EQ(Messages(), 0u);
  // Import fills only the editor's values; the store keeps its earlier email until the editor is
  // saved.
  EXPECT_EQ(Stored(keys::kEmail), u"");  // nothing stored before OK
}

TEST_F(PrefsTransferTest, FileWithoutPreferencesIsRefusedWithAMessage) {
  // Three files that exist but hold no prefs section (non-text bytes, an empty file, another
  // section), plus one path that does not exist at all.
  const std::pair<const char16_t*, std::string> files[] = {
      {u"C:\\bild.prefs", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {u"C:\\leer.prefs", ""},
      {u"C:\\andere.prefs", "[Andere]\r\nmaxBackups=5\r\n"},
  };
  for (const auto& [path, bytes] : files) fake_.files.AddFile(path, bytes);
  for (const char16_t* path :
       {u"C:\\bild.prefs", u"C:\\leer.prefs", u"C:\\andere.prefs", u"C:\\fehlt.prefs"}) {
    auto editor = Loaded();
    const PrefsValues before = editor->Values();
    // Each refusal names the path in its message and leaves the editor's values as they were
    // before the call.
    EXPECT_FALSE(editor->Import(path));
    EXPECT_EQ(LastMessage(), u"Die Datei \"" + std::u16string(path) +
                                 u"\" enthält keine Einstellungen von Zentrova und wurde nicht importiert.");
    EXPECT_EQ(editor->Values(), before);
  }
}

TEST_F(PrefsTransferTest, WrongTypesAndValuesOutOfRangeGiveTheDefaults) {
  // Every entry is either of the wrong type or outside its range, yet the import as a whole still
  // succeeds.
  AddPrefsFile(
      "maxBackups=500\r\nUpdOUPeriod=-4\r\nPriority=7\r\nMinimizeAuto=12\r\nBlockSize=viel#2\r\n"
      "OutlookToSave=9\r\ntestBackup=ja\r\nnoMessages=\r\nCompression=77\r\nStyle=Gibt es nicht\r\n"
      "shutDown=2\r\n");
  auto editor = Loaded();
  ASSERT_TRUE(editor->Import(kFile));
  const PrefsValues& v = editor->Values();
  // Each bad value falls back to its default: 500 backups become 3, a period of -4 becomes 30 and
  // priority 7 becomes 0. "viel#2" is no valid split size, so splitting is off.
  EXPECT_EQ(v.maxBackups, 3);
  EXPECT_EQ(v.updatePeriod, 30);
  EXPECT_EQ(v.priority, 0);
  EXPECT_EQ(v.minimizeAuto, 0);
  EXPECT_FALSE(v.split.enabled);
  EXPECT_EQ(v.outlookToSave, -1);
  EXPECT_FALSE(v.testBackup);  // present, and not "1"
  EXPECT_EQ(v.compression, 5);
  EXPECT_EQ(v.style, u"Windows");
  EXPECT_FALSE(v.shutDown);

  // Saving writes the fallbacks, not the file's values. The split size is stored as "0", and
  // OutlookToSave at -1 is not written at all.
  ASSERT_TRUE(editor->Save());
  EXPECT_EQ(Stored(keys::kMaxBackups), u"3");
  EXPECT_EQ(Stored(keys::kUpdOUPeriod), u"30");
  EXPECT_EQ(Stored(keys::kPriority), u"0");
  EXPECT_EQ(Stored(keys::kMinimizeAuto), u"0");
  EXPECT_EQ(Stored(keys::kBlockSize), u"0");
  EXPECT_EQ(Stored(keys::kCompression), u"5");
  EXPECT_EQ(Stored(keys::kStyle), u"Windows");
  EXPECT_FALSE(settings_.SettingExists(keys::kOutlookToSave));
}

TEST_F(PrefsTransferTest, ImportedStyleIsSelectedInTheProgramsSpelling) {
  // The style name is matched regardless of letter case and replaced by the program's own spelling
  // of it.
  AddPrefsFile("Style=windows10 dark\r\n");
  auto editor = Loaded();
  ASSERT_TRUE(editor->Import(kFile));
  EXPECT_EQ(editor->Values().style, u"Windows10 Dark");
}

}  // namespace
}  // namespace zn::app::prefs
