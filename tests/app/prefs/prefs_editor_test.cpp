// Loading, saving and the checks of the preferences over the in-memory platform.
#include <gtest/gtest.h>

#include "PrefsFixture.h"
#include "app/prefs/PrefsTexts.h"
#include "foundation/SettingKeys.h"
#include "outlook/InstallationProbes.h"
#include "text/Case.h"
#include "text/Utf.h"

namespace zn::app::prefs {
namespace {

namespace keys = foundation::keys;

// A control changed from its default, with the text the registry then holds.
struct Setting {
  // The settings key the row must be written to.
  const char16_t* key;
  // Moves one control of the values away from its default.
  void (*change)(PrefsValues&);
  // The exact text expected under the key after saving.
  const char16_t* stored;
};

// Each row must change a default (checked by EveryRowOfTheTableChangesADefault), so the
// save-and-load test would notice a key that is never written.
const Setting kTable[] = {
    {keys::kTmpFolder, [](PrefsValues& v) { v.tmpFolder = u"D:\\Arbeit\\"; }, u"D:\\Arbeit\\"},
    {keys::kBakFolder, [](PrefsValues& v) { v.bakFolder = u"D:\\Sicherung\\"; }, u"D:\\Sicherung\\"},
    {keys::kBakFolderOpt, [](PrefsValues& v) { v.bakFolderOpt = u"E:\\Kopie\\"; }, u"E:\\Kopie\\"},
    {keys::kDoFolderChange, [](PrefsValues& v) { v.doFolderChange = true; }, u"1"},
    {keys::kAlternativePath, [](PrefsValues& v) { v.alternativePath = true; }, u"1"},
    {keys::kMoveFileAtEnd, [](PrefsValues& v) { v.moveFileAtEnd = true; }, u"1"},
    {keys::kMaxBackups, [](PrefsValues& v) { v.maxBackups = 12; }, u"12"},
    {keys::kCompression, [](PrefsValues& v) { v.compression = 8; }, u"8"},
    {keys::kTestBackup, [](PrefsValues& v) { v.testBackup = false; }, u"0"},
    {keys::kShutDown, [](PrefsValues& v) { v.shutDown = true; }, u"1"},
    {keys::kBlockSize,
     [](PrefsValues& v) {
       // 700 MB is 700 × 1048576 = 734003200 bytes; it is stored as that byte count, then "#" and
       // the unit index 2.
       v.split = {true, u"700", kUnitMb, 734003200};
     },
     u"734003200#2"},
    {keys::kStopProgram, [](PrefsValues& v) { v.stopProgram = true; }, u"1"},
    {keys::kNoMessages, [](PrefsValues& v) { v.noMessages = false; }, u"0"},
    {keys::kMinimizeAuto, [](PrefsValues& v) { v.minimizeAuto = 2; }, u"2"},
    {keys::kOutlookToSave, [](PrefsValues& v) { v.outlookToSave = 1; }, u"1"},
    {keys::kAutoClose, [](PrefsValues& v) { v.autoClose = true; }, u"1"},
    {keys::kAutoCloseWarn, [](PrefsValues& v) { v.autoCloseWarn = true; }, u"1"},
    {keys::kAutoStart, [](PrefsValues& v) { v.autoStart = true; }, u"1"},
    {keys::kAutoStart2, [](PrefsValues& v) { v.autoStart2 = true; }, u"1"},
    {keys::kNoOutlookControl, [](PrefsValues& v) { v.noOutlookControl = true; }, u"1"},
    {keys::kPrintAfterBackup, [](PrefsValues& v) { v.printAfterBackup = true; }, u"1"},
    {keys::kEmail, [](PrefsValues& v) { v.email = u"anna@example.org"; }, u"anna@example.org"},
    {keys::kEmailOnlyOnFail, [](PrefsValues& v) { v.emailOnlyOnFail = true; }, u"1"},
    {keys::kDisableNotifications, [](PrefsValues& v) { v.disableNotifications = false; }, u"0"},
    {keys::kUpdOUPeriod, [](PrefsValues& v) { v.updatePeriod = 0; }, u"0"},
    {keys::kPriority, [](PrefsValues& v) { v.priority = 3; }, u"3"},
    {keys::kNoFlicker, [](PrefsValues& v) { v.noFlicker = true; }, u"1"},
    {keys::kStyle, [](PrefsValues& v) { v.style = u"Jet"; }, u"Jet"},
};

class PrefsEditorTest : public PrefsFixture {
 protected:
  // Registers two Outlook executables under probe keys 1 and 2, creates the files, and gives them
  // major versions 16 and 15; the version map is keyed by the upper-case path.
  void InstallOutlooks() {
    int probe = 1;
    for (auto [exe, major] :
         {std::pair{u"C:\\Office16\\OUTLOOK.EXE", 16}, {u"C:\\Office15\\OUTLOOK.EXE", 15}}) {
      settings_.registry().WriteString(foundation::kRootLocalMachine, outlook::ProbeKey(probe++), u"", exe);
      fake_.files.AddFile(exe, "MZ");
      fake_.versions.majors[text::Upper(exe)] = major;
    }
  }
  // Returns the loaded defaults with every table row applied at once.
  PrefsValues Changed() {
    auto editor = Loaded();
    PrefsValues values = editor->Values();
    for (const Setting& setting : kTable) setting.change(values);
    return values;
  }
};

TEST_F(PrefsEditorTest, EmptyStoreShowsTheDefaults) {
  auto editor = Loaded();
  const PrefsValues& v = editor->Values();
  EXPECT_EQ(v.tmpFolder, u"C:\\Users\\Anna\\AppData\\Local\\Temp\\");
  EXPECT_EQ(v.bakFolder, u"C:\\Users\\Anna\\Documents\\zentrovas\\");
  EXPECT_EQ(v.bakFolderOpt, u"");
  EXPECT_EQ(v.maxBackups, 3);
  EXPECT_EQ(v.compression, 5);
  EXPECT_TRUE(v.testBackup);
  EXPECT_FALSE(v.split.enabled);
  EXPECT_EQ(v.split.unit, kUnitMb);
  EXPECT_TRUE(v.noMessages);
  EXPECT_TRUE(v.disableNotifications);
  EXPECT_EQ(v.updatePeriod, 30);
  EXPECT_EQ(v.priority, 0);
  EXPECT_EQ(v.minimizeAuto, 0);
  EXPECT_EQ(v.outlookToSave, -1);
  EXPECT_EQ(v.layout, kLayoutClassic);
  EXPECT_EQ(v.style, u"Windows");
  EXPECT_TRUE(std::is_sorted(v.styles.begin(), v.styles.end()));
  EXPECT_NE(std::find(v.styles.begin(), v.styles.end(), u"Jet"), v.styles.end());
}

TEST_F(PrefsEditorTest, EveryControlIsSavedToItsKeyAndLoadedBack) {
  InstallOutlooks();
  const PrefsValues changed = Changed();
  auto editor = Loaded();
  // Values returns a writable reference, so the whole set of controls is replaced before saving.
  editor->Values() = changed;
  ASSERT_TRUE(editor->Save());
  for (const Setting& setting : kTable)
    EXPECT_EQ(Stored(setting.key), setting.stored) << text::ToUtf8(setting.key);
  EXPECT_EQ(Messages(), 0u);

  PrefsValues expected = changed;
  expected.style = u"Windows";  // the list shows the style in use; "Jet" applies at the next start
  EXPECT_EQ(Loaded()->Values(), expected);
}

TEST_F(PrefsEditorTest, EveryRowOfTheTableChangesADefault) {
  InstallOutlooks();
  // The defaults are loaded with Outlook installed, the same as in the save test, so outlookToSave
  // has valid choices to move to.
  const PrefsValues defaults = Loaded()->Values();
  for (const Setting& setting : kTable) {
    PrefsValues values = defaults;
    setting.change(values);
    EXPECT_NE(values, defaults) << text::ToUtf8(setting.key);
  }
}

TEST_F(PrefsEditorTest, SplitSizeMessagesKeepTheDialogOnItsPageAndStoreNothing) {
  // Cases: no unit chosen (-1), an empty size, 0,9 MB = 0.9 × 1048576 ≈ 943718 bytes which is too
  // small, and 2000 GB which is too large; each names the field that must get the focus.
  struct Case {
    SplitPanel panel;
    const char16_t* message;
    PrefsField focus;
  } cases[] = {
      {{true, u"700", -1, 0}, kNoUnit, PrefsField::SplitUnit},
      {{true, u"", kUnitMb, 0}, kNoSplitSize, PrefsField::SplitEdit},
      {{true, u"0,9", kUnitMb, 943718}, kSplitTooSmall, PrefsField::SplitEdit},
      {{true, u"2000", kUnitGb, SplitBytes(2000, kUnitGb)}, kSplitTooLarge, PrefsField::SplitEdit},
  };
  for (const Case& c : cases) {
    auto editor = Loaded();
    editor->Values().split = c.panel;
    // A changed e-mail address shows whether a refused save still stored anything.
    editor->Values().email = u"nicht@gespeichert";
    // The view is reset so its page and focus lists hold only what this save produced.
    view_ = {};
    EXPECT_FALSE(editor->Save());
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(fake_.prompter.shown().back().caption, u"Fehler");
    // A refused save switches to the file-size page once and focuses the offending field.
    EXPECT_EQ(view_.pages, std::vector{PrefsPage::FileSize});
    EXPECT_EQ(view_.focused, std::vector{c.focus});
    EXPECT_FALSE(settings_.SettingExists(keys::kEmail));
    // Ok runs the same checks and keeps the dialog open.
    EXPECT_EQ(editor->Ok(), OkOutcome::Stay);
  }
}

TEST_F(PrefsEditorTest, PredefinedSizesAndUnitsGiveTheStoredBytes) {
  auto editor = Loaded();
  editor->Values().split.enabled = true;
  editor->ChoosePredefinedSize(6);  // "4 GB (FAT32 Maximum)"
  EXPECT_EQ(editor->Values().split.edit, u"4");
  ASSERT_TRUE(editor->Save());
  // 4 GB is 4 × 1073741824 = 4294967296 bytes, stored with unit index 3.
  EXPECT_EQ(Stored(keys::kBlockSize), u"4294967296#3");
  // Loading converts the bytes back to the edit text "4" and the GB unit.
  EXPECT_EQ(Loaded()->Values().split, (SplitPanel{true, u"4", kUnitGb, 4294967296.0}));

  editor->SplitEdited(u"1");
  editor->ChooseSplitUnit(kUnitMb);
  ASSERT_TRUE(editor->Save());
  // 1 MB is 1048576 bytes, stored with unit index 2.
  EXPECT_EQ(Stored(keys::kBlockSize), u"1048576#2");
}

TEST_F(PrefsEditorTest, SecondCopyOnTheDriveOfTheBackupFolderIsRefused) {
  // The drive part is compared without regard to case, and for UNC paths the server name is
  // compared the same way; an empty second folder is never refused.
  struct Case {
    const char16_t* backup;
    const char16_t* second;
    bool refused;
  } cases[] = {
      {u"C:\\Sicherung\\", u"C:\\Kopie\\", true},
      {u"C:\\Sicherung\\", u"c:\\Kopie\\", true},
      {u"C:\\Sicherung\\", u"", false},
      {u"C:\\Sicherung\\", u"D:\\Kopie\\", false},
      {u"\\\\server\\share\\a\\", u"\\\\SERVER\\share\\b\\", true},
  };
  for (const Case& c : cases) {
    auto editor = Loaded();
    editor->Values().bakFolder = c.backup;
    editor->Values().bakFolderOpt = c.second;
    // The e-mail is set to the second folder text so a refusal can be seen as nothing stored.
    editor->Values().email = c.second;
    view_ = {};
    const size_t before = Messages();
    EXPECT_EQ(editor->Ok(), c.refused ? OkOutcome::Stay : OkOutcome::Close)
        << std::u16string(c.second).size();
    EXPECT_EQ(Messages() > before, c.refused);
    if (c.refused) {
      EXPECT_EQ(LastMessage(), kSameDrive);
      EXPECT_EQ(view_.focused, std::vector{PrefsField::SecondFolder});
      EXPECT_NE(Stored(keys::kEmail), c.second);
    }
  }
}

TEST_F(PrefsEditorTest, OkChoosesTheOutlookVersionAndRestartsOnlyForTheSideMenu) {
  // The restart passes on only what follows the quoted program path, here "/FULLREPORT".
  fake_.system.commandLine = u"\"C:\\Program Files\\Zentrova\\zentrova.exe\" /FULLREPORT";
  auto classic = Loaded(true);
  classic->ChooseLayout(kLayoutSideMenu);
  EXPECT_EQ(Stored(keys::kLayout), u"1");  // at once
  // Switching from classic to side menu restarts: Ok asks for the Outlook version and starts the
  // program once.
  EXPECT_EQ(classic->Ok(), OkOutcome::Restart);
  EXPECT_EQ(versionChoices_, 1);
  ASSERT_EQ(launcher_.launches.size(), 1u);
  EXPECT_EQ(launcher_.launches[0].file, fake_.system.programPath);
  EXPECT_EQ(launcher_.launches[0].parameters, u"/FULLREPORT");

  // Opening with the side menu loads the layout as side menu.
  auto sideMenu = Loaded(false);
  EXPECT_EQ(sideMenu->Values().layout, kLayoutSideMenu);
  sideMenu->ChooseLayout(kLayoutClassic);
  EXPECT_EQ(Stored(keys::kLayout), u"0");
  // Going back to classic only closes, so the launcher still holds just the first start.
  EXPECT_EQ(sideMenu->Ok(), OkOutcome::Close);
  EXPECT_EQ(launcher_.launches.size(), 1u);

  launcher_.result = 2;  // the shell could not start it: this instance stays
  auto failed = Loaded(true);
  failed->ChooseLayout(kLayoutSideMenu);
  // When the launch reports failure, Ok closes instead of reporting a restart.
  EXPECT_EQ(failed->Ok(), OkOutcome::Close);
}

// Opened over the backup wizard, which may be writing a backup: no second instance is started.
TEST_F(PrefsEditorTest, NoRestartOverAWizard) {
  // The sixth opening field, false here, is what marks the editor as opened over the backup
  // wizard.
  PrefsOpening opening{true, u"Windows", fake_.system.programPath, 11, true, false};
  PrefsEditor editor(PrefsPorts{fake_.platform, settings_, launcher_, [] {}}, opening, view_);
  editor.Load();
  editor.ChooseLayout(kLayoutSideMenu);
  EXPECT_EQ(editor.Ok(), OkOutcome::Close);
  EXPECT_TRUE(launcher_.launches.empty());
  // The layout is still stored, so it takes effect at the next start.
  EXPECT_EQ(Stored(keys::kLayout), u"1");
}

TEST_F(PrefsEditorTest, StyleChoiceIsStoredAtOnce) {
  auto editor = Loaded();
  editor->ChooseStyle(u"Vapor");
  EXPECT_EQ(Stored(keys::kStyle), u"Vapor");
  EXPECT_EQ(editor->Values().style, u"Vapor");
}

TEST_F(PrefsEditorTest, HintsSwitchedOnAgain) {
  // Only the settings named "again_…" are switched back to "0"; the shutdown setting, stored the
  // same way, keeps "1".
  settings_.WriteSettingBool(u"again_znthandle", true);
  settings_.WriteSettingBool(u"again_backupTooFast", true);
  settings_.WriteSettingBool(keys::kShutDown, true);
  Loaded()->SwitchHintsOn();
  EXPECT_EQ(Stored(u"again_znthandle"), u"0");
  EXPECT_EQ(Stored(u"again_backupTooFast"), u"0");
  EXPECT_EQ(Stored(keys::kShutDown), u"1");
}

TEST_F(PrefsEditorTest, OutlookListAndTheRememberedChoice) {
  InstallOutlooks();
  EXPECT_EQ(Loaded()->Values().outlookVersions.size(), 2u);
  EXPECT_EQ(Loaded()->Values().outlookToSave, -1);
  settings_.WriteSettingInteger(keys::kOutlookToSave, 1);
  EXPECT_EQ(Loaded()->Values().outlookToSave, 1);
  // Index 5 points past the two installed versions, so the choice falls back to -1.
  settings_.WriteSettingInteger(keys::kOutlookToSave, 5);  // no longer installed
  EXPECT_EQ(Loaded()->Values().outlookToSave, -1);
}

TEST_F(PrefsEditorTest, LiveCopyChoiceReadOnlyWithTheService) {
  settings_.WriteSettingBool(keys::kNoOutlookControl, true);
  EXPECT_TRUE(Loaded()->Values().noOutlookControl);
  // With liveCopy false the box shows unticked whatever the store holds.
  auto without = Editor(true, false);
  without->Load();
  EXPECT_FALSE(without->Values().noOutlookControl);
}

TEST_F(PrefsEditorTest, FileTypeCheckBoxStartsTypebindOnlyWhenChangedAndSavedToTheRegistry) {
  fake_.files.AddFile(u"C:\\Program Files\\Zentrova\\typebind.exe", "MZ");
  auto editor = Loaded();
  EXPECT_FALSE(editor->Values().fileType);
  // An unchanged box starts no tool on save.
  ASSERT_TRUE(editor->Save());
  EXPECT_TRUE(launcher_.launches.empty());

  editor->Values().fileType = true;
  // Export with the box ticked does not start the tool; only Save does.
  ASSERT_TRUE(editor->Export(u"C:\\Users\\Anna\\meine.prefs"));
  EXPECT_TRUE(launcher_.launches.empty());
  ASSERT_TRUE(editor->Save());
  ASSERT_EQ(launcher_.launches.size(), 1u);
  EXPECT_EQ(launcher_.launches[0].file, u"C:\\Program Files\\Zentrova\\typebind.exe");
  EXPECT_EQ(
      launcher_.launches[0].parameters,
      u"\"zentrova\" \"Zentrova\" \"Zentrova Sicherungsdatei\" \"C:\\Program Files\\Zentrova\\zentrova.exe\" "
      u"\"0\" \"1\"");
  // Before starting the tool a notice is shown under the caption "Hinweis".
  EXPECT_EQ(fake_.prompter.shown().back().caption, u"Hinweis");
  ASSERT_TRUE(editor->Save());  // unchanged since: no second start
  EXPECT_EQ(launcher_.launches.size(), 1u);

  // A .zentrova entry in the classes root makes the box load ticked.
  settings_.registry().WriteString(foundation::kRootClassesRoot, u".zentrova", u"", u"Zentrova");
  auto registered = Loaded();
  EXPECT_TRUE(registered->Values().fileType);
  registered->Values().fileType = false;
  ASSERT_TRUE(registered->Save());
  ASSERT_EQ(launcher_.launches.size(), 2u);
  // Unticking starts the tool again, with "0" as the last argument where registering passed "1".
  EXPECT_TRUE(launcher_.launches[1].parameters.ends_with(u"\"0\" \"0\""));
}

TEST_F(PrefsEditorTest, FolderChosenWithoutWriteAccessIsNotTaken) {
  fake_.files.AddFolder(u"D:\\Gesperrt");
  fake_.files.DenyWrites(u"D:\\Gesperrt");
  fake_.files.AddFolder(u"D:\\Frei");
  auto editor = Loaded();
  // A folder without write access is refused with the write message, and the default backup folder
  // stays in place.
  EXPECT_FALSE(editor->TakeChosenFolder(PrefsField::BackupFolder, u"D:\\Gesperrt"));
  EXPECT_EQ(LastMessage(),
            u"Die Software kann in den angegebenen Ordner \"D:\\Gesperrt\\\" aufgrund eingeschränkter "
            u"Zugriffsrechte nicht schreiben.\r\nGeben Sie daher bitte einen anderen Ordner an!");
  EXPECT_EQ(editor->Values().bakFolder, u"C:\\Users\\Anna\\Documents\\zentrovas\\");
  EXPECT_TRUE(editor->TakeChosenFolder(PrefsField::BackupFolder, u"D:\\Frei"));
  // A taken folder gets a trailing backslash.
  EXPECT_EQ(editor->Values().bakFolder, u"D:\\Frei\\");
}

TEST_F(PrefsEditorTest, LeavingAFolderOnAMissingDriveWarnsAndFocusesIt) {
  auto editor = Loaded();
  editor->Values().tmpFolder = u"Q:\\Temp";
  editor->LeaveFolder(PrefsField::TempFolder);
  // The trailing backslash is added even though the drive is missing; the warning follows and the
  // field gets the focus.
  EXPECT_EQ(editor->Values().tmpFolder, u"Q:\\Temp\\");
  EXPECT_EQ(LastMessage(),
            u"Das Laufwerk Q: ist nicht vorhanden!\r\n\r\nGeben Sie daher bitte einen anderen Ordner an!");
  EXPECT_EQ(view_.focused, std::vector{PrefsField::TempFolder});
}

}  // namespace
}  // namespace zn::app::prefs
