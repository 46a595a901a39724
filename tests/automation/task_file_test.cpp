/*
 * Tests the task file: the INI-like text WriteTaskFile produces, how ReadTaskFile parses it and
 * fills defaults, and how SaveTaskFile chooses a folder and file name. WriteTaskFile returns 0 on
 * success or a platform error code. It writes an 8-bit file unless some text falls outside the
 * code page, in which case it writes UTF-16. Passwords go through the DPAPI form. ReadTaskFile
 * returns nullopt only when the file is missing; unknown or broken content falls back to defaults.
 * TaskPrefsFromSettings fills the preference fields from the settings store.
 */
#include <gtest/gtest.h>

#include "automation/Messages.h"
#include "automation/TaskFile.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::automation {
namespace {

constexpr char16_t kPath[] = u"C:\\Aufgaben\\Sicherung.zvt";

class TaskFileTest : public testing::Test {
 protected:
  // kPath's folder exists in the fake file system before any test writes there.
  TaskFileTest() { fake_.files.AddFolder(u"C:\\Aufgaben"); }

  TaskFile Read(std::string_view content) {
    fake_.files.AddFile(kPath, content);
    auto task = ReadTaskFile(fake_.platform, kPath);
    // This is EXPECT rather than ASSERT, and value_or returns defaults, so a failed read still
    // lets the caller's own checks run and report.
    EXPECT_TRUE(task);
    return task.value_or(TaskFile{});
  }

  // Every key not set false here stays ticked, as the written layout shows with "=1".
  static TaskFile Sample() {
    TaskFile task;
    task.profileName = u"Büro";
    task.dataFiles = {{0, u"C:\\Daten\\Outlook.pst"}, {2, u"D:\\Archiv 2024.pst"}};
    task.tempPath = u"C:\\Temp";
    // %BACKUPS% is an environment reference that is expanded on write.
    task.savePath = u"%BACKUPS%\\Outlook";
    task.savePathOpt = u"";
    task.SetTick(u"ZNU7", false);
    task.SetTick(u"ZNU9_PW", false);
    task.SetTick(u"EDG", false);
    task.SetTick(u"ZNPT6", false);
    task.closeEdge = false;
    task.maxBackups = 3;
    task.compression = 9;
    task.testBackup = false;
    return task;
  }

  test::FakePlatform fake_;
};

TEST_F(TaskFileTest, WritesTheLayoutInOrder) {
  fake_.system.environment[u"BACKUPS"] = u"E:\\Sicherungen";
  ASSERT_EQ(WriteTaskFile(fake_.platform, kPath, Sample()), 0u);
  // Sections come in a fixed order with CRLF line ends. ü is the single byte \xFC because all the
  // text fits the code page. Folder paths gain a trailing backslash, except an empty SavePathOpt.
  // Data file keys carry the stored position (0 and 2), not the list index. An empty password
  // writes an empty value.
  std::string expected =
      "[Profil]\r\nName=B\xFCro\r\n"
      "[DataFiles]\r\nOutlookPST0=C:\\Daten\\Outlook.pst\r\nOutlookPST2=D:\\Archiv "
      "2024.pst\r\nnoOSTfiles=0\r\n"
      "[Setup]\r\nTempPath=C:\\Temp\\\r\nSavePath=E:\\Sicherungen\\Outlook\\\r\nSavePathOpt=\r\nPasswort=\r\n"
      "[ZNUSetup]\r\nZNU2=1\r\nZNU4=1\r\nZNU7=0\r\nZNU8=1\r\nZNU9=1\r\nZNU9_PW=0\r\nZNU11=1\r\nZNU12=1\r\n"
      "ZNU15=1\r\nZNU16=1\r\nZNU18=1\r\nZNU19=1\r\nZNU21=1\r\nZNU24=1\r\nZNU25=1\r\nZNU26=1\r\nZNU27=1\r\n"
      "ZNU29=1\r\nZNU30=1\r\nZNU31=1\r\nZNU32=1\r\nZNU33=1\r\nZNU34=1\r\nZNU36=1\r\nZNU37=1\r\nZNU38=1\r\n"
      "ZNU39=1\r\nZNU40=1\r\nZNU41=1\r\n"
      "[IESetup]\r\nIE0=1\r\nEDG=0\r\nEDG_CLOSE=0\r\n"
      "[Options]\r\nZNPT1=1\r\nZNPT2=1\r\nZNPT3=1\r\nZNPT4=1\r\nZNPT5=1\r\nZNPT6=0\r\nZNPT7=1\r\nZNPT8=1\r\n"
      "ZNPT9=1\r\nZNPT10=1\r\n"
      "[Prefs]\r\nmaxBackups=3\r\nCompression=9\r\ntestBackup=0\r\n";
  EXPECT_EQ(fake_.files.Content(kPath), expected);
}

TEST_F(TaskFileTest, AllDataFilesTakesTheFlagIntoItsSection) {
  TaskFile task = Sample();
  task.allDataFiles = true;
  task.noOstFiles = true;
  ASSERT_EQ(WriteTaskFile(fake_.platform, kPath, task), 0u);
  std::string content = fake_.files.Content(kPath);
  // ALL=1 and noOSTfiles move into [AllDataFiles] directly after [Profil].
  EXPECT_NE(content.find("[Profil]\r\nName=B\xFCro\r\n[AllDataFiles]\r\nALL=1\r\nnoOSTfiles=1\r\n[Setup]"),
            std::string::npos)
      << content;
  // No data file keys are written, although Sample has two entries.
  EXPECT_EQ(content.find("OutlookPST"), std::string::npos);
}

TEST_F(TaskFileTest, RoundTrip) {
  TaskFile written = Sample();
  written.password = u"Geheim€ Ж";  // the DPAPI form keeps characters outside the code page
  written.noOstFiles = true;
  ASSERT_EQ(WriteTaskFile(fake_.platform, kPath, written), 0u);
  auto read = ReadTaskFile(fake_.platform, kPath);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->profileName, written.profileName);
  EXPECT_FALSE(read->allDataFiles);
  ASSERT_EQ(read->dataFiles.size(), 2u);
  // The stored position 2 survives, not the index 1.
  EXPECT_EQ(read->dataFiles[1].position, 2);
  EXPECT_EQ(read->dataFiles[1].path, u"D:\\Archiv 2024.pst");
  EXPECT_TRUE(read->noOstFiles);
  // Write adds the trailing backslash, so this differs from the written "C:\\Temp".
  EXPECT_EQ(read->tempPath, u"C:\\Temp\\");
  EXPECT_EQ(read->password, written.password);
  EXPECT_EQ(read->passwordForm, PasswordForm::Protected);
  EXPECT_FALSE(read->closeEdge);
  // Every key of the three lists is compared, whether ticked or not.
  for (auto keys : {std::vector<std::u16string_view>(kElementKeys.begin(), kElementKeys.end()),
                    std::vector<std::u16string_view>(kBrowserKeys.begin(), kBrowserKeys.end()),
                    std::vector<std::u16string_view>(kOptionKeys.begin(), kOptionKeys.end())}) {
    for (auto key : keys) EXPECT_EQ(read->Ticked(key), written.Ticked(key)) << test::PrintToString(key);
  }
  EXPECT_EQ(read->maxBackups, 3);
  EXPECT_EQ(read->compression, 9);
  EXPECT_EQ(read->testBackup, false);
}

TEST_F(TaskFileTest, ThePasswordIsNeverWrittenInClear) {
  TaskFile task = Sample();
  task.password = u"Sommer2024";
  ASSERT_EQ(WriteTaskFile(fake_.platform, kPath, task), 0u);
  std::string content = fake_.files.Content(kPath);
  EXPECT_NE(content.find("Passwort=dpapi:"), std::string::npos) << content;
  EXPECT_EQ(content.find("Sommer2024"), std::string::npos);

  fake_.dpapi.refuseProtect = true;
  // The file is removed first, so the check below sees whether a new file appeared.
  fake_.files.RemoveFile(kPath);
  // When protection is refused, the write fails with access denied instead of storing the password
  // another way.
  EXPECT_EQ(WriteTaskFile(fake_.platform, kPath, task), platform::kErrorAccessDenied);
  EXPECT_FALSE(fake_.files.FileExists(kPath)) << "no file rather than one with a weaker password form";
}

TEST_F(TaskFileTest, FilesWithoutSectionsTickEverything) {
  // The inputs are empty content, keys with no section header, and junk with an unclosed "[Prefs".
  // Keys outside a section are ignored, so ZNU2=0 does not untick anything.
  for (std::string_view content : {std::string_view(""), std::string_view("Name=Outlook\r\nZNU2=0\r\n"),
                                   std::string_view("\x01\x02 junk ]]] [\r\n=\r\n[Prefs\r\n")}) {
    TaskFile task = Read(content);
    for (auto key : kElementKeys) EXPECT_TRUE(task.Ticked(key)) << test::PrintToString(key);
    for (auto key : kBrowserKeys) EXPECT_TRUE(task.Ticked(key));
    for (auto key : kOptionKeys) EXPECT_TRUE(task.Ticked(key));
    EXPECT_TRUE(task.closeEdge);
    EXPECT_TRUE(task.profileName.empty());
    EXPECT_FALSE(task.allDataFiles);
    EXPECT_TRUE(task.dataFiles.empty());
    EXPECT_TRUE(task.password.empty());
    EXPECT_EQ(task.passwordForm, PasswordForm::Empty);
    // The three preferences are optionals; this checks that none of them holds a value.
    EXPECT_FALSE(task.maxBackups || task.compression || task.testBackup);
  }
}

TEST_F(TaskFileTest, OnlyOneMeansTicked) {
  // "0", "ja" and an empty value all untick, and only "1" ticks. The absent ZNU11 keeps its
  // default tick. Lower-case section and key names still match.
  TaskFile task = Read("[ZNUSetup]\r\nZNU2=0\r\nZNU4=ja\r\nznu8=1\r\nZNU9=\r\n[iesetup]\r\nEDG_CLOSE=0\r\n");
  EXPECT_FALSE(task.Ticked(u"ZNU2"));
  EXPECT_FALSE(task.Ticked(u"ZNU4"));
  EXPECT_TRUE(task.Ticked(u"ZNU8")) << "keys and sections match without case";
  EXPECT_FALSE(task.Ticked(u"ZNU9"));
  EXPECT_TRUE(task.Ticked(u"ZNU11"));
  EXPECT_FALSE(task.closeEdge);
}

TEST_F(TaskFileTest, AllDataFilesIgnoresTheDataFileSection) {
  // ALL=1 wins even though [DataFiles] comes after it.
  TaskFile task = Read(
      "[Profil]\r\nName=Outlook\r\n[AllDataFiles]\r\nALL=1\r\n"
      "[DataFiles]\r\nOutlookPST0=C:\\a.pst\r\n");
  EXPECT_TRUE(task.allDataFiles);
  EXPECT_TRUE(task.dataFiles.empty());
  EXPECT_EQ(task.profileName, u"Outlook");
}

TEST_F(TaskFileTest, DataFilesInFileOrder) {
  // Entries keep file order, not position order. A non-numeric suffix gives position -1, and the
  // empty OutlookPST1 and the unrelated key are skipped, leaving c, a and x. noOSTfiles between
  // entries is still read, and the later ALL=0 leaves allDataFiles false.
  TaskFile task = Read(
      "[DataFiles]\r\nOutlookPST3=C:\\c.pst\r\nnoOSTfiles=1\r\nOutlookPST0=C:\\a.pst\r\n"
      "outlookpstX=C:\\x.pst\r\nOutlookPST1=\r\nAnderes=C:\\b.pst\r\n[AllDataFiles]\r\nALL=0\r\n");
  EXPECT_FALSE(task.allDataFiles);
  ASSERT_EQ(task.dataFiles.size(), 3u);
  EXPECT_EQ(task.dataFiles[0].path, u"C:\\c.pst");
  EXPECT_EQ(task.dataFiles[0].position, 3);
  EXPECT_EQ(task.dataFiles[1].path, u"C:\\a.pst");
  EXPECT_EQ(task.dataFiles[2].position, -1);
  EXPECT_TRUE(task.noOstFiles);
}

TEST_F(TaskFileTest, PrefsOnlyWhenPresentAndNumbers) {
  // A non-number leaves the value unset, while 0 is kept as a real value.
  TaskFile task = Read("[Prefs]\r\nmaxBackups=viele\r\nCompression=0\r\ntestBackup=1\r\n");
  EXPECT_EQ(task.maxBackups, std::nullopt);
  EXPECT_EQ(task.compression, 0);
  EXPECT_EQ(task.testBackup, true);
}

TEST_F(TaskFileTest, PrefsFromTheSettings) {
  foundation::SettingsStore settings(fake_.platform);
  TaskFile task;
  // With nothing stored, the defaults are -1, 5 and true.
  TaskPrefsFromSettings(fake_.platform, task);
  EXPECT_EQ(task.maxBackups, -1);
  EXPECT_EQ(task.compression, 5);
  EXPECT_EQ(task.testBackup, true);
  settings.WriteSettingInteger(foundation::keys::kMaxBackups, 4);
  settings.WriteSettingInteger(foundation::keys::kCompression, 1);
  settings.WriteSettingBool(foundation::keys::kTestBackup, false);
  // The second call overwrites what the first one set.
  TaskPrefsFromSettings(fake_.platform, task);
  EXPECT_EQ(task.maxBackups, 4);
  EXPECT_EQ(task.compression, 1);
  EXPECT_EQ(task.testBackup, false);
}

TEST_F(TaskFileTest, MissingFileReadsAsNothing) {
  EXPECT_EQ(ReadTaskFile(fake_.platform, u"C:\\Aufgaben\\fehlt.zvt"), std::nullopt);
}

TEST_F(TaskFileTest, TextOutsideTheCodePageTurnsTheFileIntoUtf16) {
  TaskFile task;
  task.profileName = u"Почта";
  task.dataFiles = {{0, u"C:\\Почта.pst"}};
  // Cyrillic text does not fit the code page, so the whole file is written as UTF-16 with a byte
  // order mark, and reading it back detects that mark.
  ASSERT_EQ(WriteTaskFile(fake_.platform, kPath, task), 0u);
  EXPECT_EQ(fake_.files.Content(kPath).substr(0, 2), "\xFF\xFE");
  auto read = ReadTaskFile(fake_.platform, kPath);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->profileName, u"Почта");
  EXPECT_EQ(read->dataFiles.at(0).path, u"C:\\Почта.pst");
}

TEST_F(TaskFileTest, ALineBreakInAValueAddsNoEntries) {
  TaskFile task;
  task.profileName = u"Outlook\r\n[Setup]\r\nSavePath=\\\\evil\\share";
  ASSERT_EQ(WriteTaskFile(fake_.platform, kPath, task), 0u);
  std::string content = fake_.files.Content(kPath);
  // find and rfind give the same offset only if the header appears once, so the injected [Setup]
  // added no section.
  EXPECT_EQ(content.find("\r\n[Setup]\r\n"), content.rfind("\r\n[Setup]\r\n")) << content;
  auto read = ReadTaskFile(fake_.platform, kPath);
  ASSERT_TRUE(read);
  // The injected SavePath is not read; the task had none.
  EXPECT_EQ(read->savePath, u"");
  EXPECT_EQ(read->profileName.find(u'\n'), std::u16string::npos);
}

class SaveTaskFileTest : public TaskFileTest {
 protected:
  // Messages name folders with a trailing backslash, so this one keeps it.
  const std::u16string parameterFolder_ = u"C:\\Users\\Anna\\AppData\\Roaming\\Zentrova\\parameter\\";
};

TEST_F(SaveTaskFileTest, BareNameGoesToTheParameterFolder) {
  // Only Roaming exists, so SaveTaskFile has to create the deeper parameter folder itself.
  fake_.files.AddFolder(u"C:\\Users\\Anna\\AppData\\Roaming");
  // false marks a bare name. Its ".lnk" extension is replaced by ".zvt", and the backup folder is
  // not used while the parameter folder can be written.
  std::u16string path = SaveTaskFile(fake_.platform, Sample(), u"Täglich.lnk", false, u"D:\\Backup\\");
  EXPECT_EQ(path, parameterFolder_ + u"Täglich.zvt");
  EXPECT_TRUE(fake_.files.FileExists(path));
  EXPECT_TRUE(fake_.prompter.shown().empty());
}

TEST_F(SaveTaskFileTest, BareNameFallsBackToTheBackupFolder) {
  fake_.files.AddFolder(u"C:\\Users\\Anna\\AppData\\Roaming");
  // Roaming is not writable, so the file goes to the backup folder. That folder is given without a
  // trailing backslash and is joined with one.
  fake_.files.DenyWrites(u"C:\\Users\\Anna\\AppData\\Roaming");
  fake_.files.AddFolder(u"D:\\Backup");
  EXPECT_EQ(SaveTaskFile(fake_.platform, Sample(), u"Täglich", false, u"D:\\Backup"),
            u"D:\\Backup\\Täglich.zvt");
  EXPECT_TRUE(fake_.files.FileExists(u"D:\\Backup\\Täglich.zvt"));
}

TEST_F(SaveTaskFileTest, FullPathCreatesTheFolderAndSetsTheExtension) {
  // A full path gets its missing folder "Neu" created and ".txt" replaced. The empty backup folder
  // is never consulted.
  std::u16string path = SaveTaskFile(fake_.platform, Sample(), u"C:\\Aufgaben\\Neu\\Woche.txt", true, u"");
  EXPECT_EQ(path, u"C:\\Aufgaben\\Neu\\Woche.zvt");
  EXPECT_TRUE(fake_.files.FileExists(path));
}

TEST_F(SaveTaskFileTest, Failures) {
  fake_.files.AddFolder(u"C:\\Geschützt");
  fake_.files.DenyWrites(u"C:\\Geschützt");
  fake_.files.AddFolder(u"C:\\Users\\Anna\\AppData\\Roaming\\Zentrova\\parameter");
  fake_.files.AddFile(parameterFolder_ + u"Offen.zvt", "");
  // The folder is writable but the file is held open, so only the write itself fails.
  fake_.files.HoldOpen(parameterFolder_ + u"Offen.zvt");
  struct Case {
    std::u16string name;
    bool fullPath;
    std::u16string message;
  } cases[] = {
      {u"C:\\Geschützt\\Neu\\Woche.zvt", true,
       messages::Filled(messages::kFolderNotWritable, u"C:\\Geschützt\\Neu\\")},
      {u"C:\\Geschützt\\Woche.zvt", true, messages::Filled(messages::kFolderNotWritable, u"C:\\Geschützt\\")},
      {u"Offen", false, messages::Filled(messages::kTaskFileNotWritten, parameterFolder_)},
  };
  for (const auto& c : cases) {
    size_t before = fake_.prompter.shown().size();
    // Each failure returns an empty path and shows exactly one message. A folder message names the
    // target folder, even one that does not exist yet, such as Neu.
    EXPECT_EQ(SaveTaskFile(fake_.platform, Sample(), c.name, c.fullPath, u"D:\\Backup\\"), u"");
    ASSERT_EQ(fake_.prompter.shown().size(), before + 1);
    EXPECT_EQ(fake_.prompter.shown().back().text, c.message);
    EXPECT_EQ(fake_.prompter.shown().back().caption, u"Zentrova");
  }
  // Nothing reaches the protected folder.
  EXPECT_FALSE(fake_.files.FileExists(u"C:\\Geschützt\\Woche.zvt"));
}

}  // namespace
}  // namespace zn::automation
