// The unattended backup of a task file over the in-memory platform: task files that must not
// start a run, and a run that writes, tests and places its archive with report and history log.
#include <gtest/gtest.h>

#include <optional>

#include "ProfileFixture.h"
#include "archive/ZipReader.h"
#include "automation/TaskFile.h"
#include "backup/ArchiveMetadata.h"
#include "backup/HistoryLog.h"
#include "backup/UnattendedBackup.h"
#include "outlook/OfficeKeys.h"
#include "outlook/ProfileLayout.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::backup {
namespace {

constexpr char16_t kTask[] = u"C:\\Aufgaben\\Büro.zvt";
constexpr char16_t kPst[] = u"C:\\Mail\\Büro.pst";

struct Fixture {
  test::FakePlatform fake;
  RunObserver observer;

  Fixture() {
    fake.volumes.drives[u'C'].freeBytes = 1ull << 40;
    fake.files.AddFolder(u"C:\\Aufgaben");
    fake.files.AddFolder(u"C:\\Users\\Anna\\AppData\\Local\\Temp");
    fake.files.AddFile(kPst, std::string(50000, 'm'));
  }

  UnattendedResult Run() { return RunUnattendedBackup(fake.platform, kTask, {}, observer); }

  // The task of the profile "Büro" with its data file, backed up into C:\Sicherung\.
  void WriteTask(std::optional<int> maxBackups = std::nullopt) {
    automation::TaskFile task;
    task.profileName = u"Büro";
    task.dataFiles = {{0, kPst}};
    task.savePath = u"C:\\Sicherung\\";
    task.maxBackups = maxBackups;
    ASSERT_EQ(automation::WriteTaskFile(fake.platform, kTask, task), 0u);
  }
};

TEST(UnattendedBackup, TaskFilesThatMustNotStartARun) {
  struct Case {
    const char* name;
    const char* content;  // nullptr: no file
    std::u16string_view message;
  };
  const Case cases[] = {
      {"missing", nullptr, kTaskFileMissing},
      {"empty", "", kTaskFileBroken},
      {"junk", "\x01\x02 kein INI\r\n=====\r\n", kTaskFileBroken},
      {"missing data file",
       "[Profil]\r\nName=B\xFCro\r\n[DataFiles]\r\nOutlookPST0=C:\\Mail\\weg.pst\r\n",
       {}},
  };
  for (const auto& c : cases) {
    Fixture f;
    if (c.content) f.fake.files.AddFile(kTask, c.content);
    const UnattendedResult result = f.Run();
    EXPECT_FALSE(result.okay) << c.name;
    EXPECT_FALSE(result.started) << c.name;
    ASSERT_EQ(f.fake.prompter.shown().size(), 1u) << c.name;
    if (!c.message.empty()) {
      EXPECT_EQ(f.fake.prompter.shown()[0].text, c.message) << c.name;
    } else {
      EXPECT_NE(f.fake.prompter.shown()[0].text.find(u"C:\\Mail\\weg.pst ist nicht mehr vorhanden!"),
                std::u16string::npos);
    }
    EXPECT_TRUE(f.fake.files.List(u"C:\\Sicherung", u"*").empty()) << c.name;
  }
}

TEST(UnattendedBackup, WritesTestsAndLogsTheTasksBackup) {
  Fixture f;
  f.WriteTask(3);

  const UnattendedResult result = f.Run();
  ASSERT_TRUE(result.okay) << test::PrintToString(result.message);
  EXPECT_EQ(result.archivePath, u"C:\\Sicherung\\Büro_2026-12-12_10-30-00.zentrova");
  EXPECT_EQ(result.reportPath, u"C:\\Sicherung\\Büro_2026-12-12_10-30-00.log");
  EXPECT_TRUE(f.fake.files.FileExists(result.archivePath));
  const std::string history = f.fake.files.Content(std::u16string(u"C:\\Sicherung\\") + kHistoryLogName);
  EXPECT_NE(history.find("Sicherung: automatisiert"), std::string::npos) << history;
  EXPECT_NE(history.find("Parameter: C:\\Aufgaben\\B\xFCro.zvt"), std::string::npos) << history;
  EXPECT_NE(history.find("Status   : OK"), std::string::npos) << history;
}

// A task whose archive would not fit: nobody is there to answer a dialog. No message is shown; the
// report file and the history log say why, and the run ends as failed without an archive.
TEST(UnattendedBackup, TooLittleRoomIsReportedAndLoggedWithoutAMessage) {
  Fixture f;
  f.WriteTask();
  f.fake.volumes.drives[u'C'].freeBytes = 10000;

  const UnattendedResult result = f.Run();
  EXPECT_FALSE(result.okay);
  EXPECT_FALSE(result.started);
  EXPECT_TRUE(f.fake.prompter.shown().empty()) << test::PrintToString(f.fake.prompter.shown()[0].text);
  EXPECT_EQ(result.message,
            u"Es ist nicht genügend Speicherplatz frei, um die Daten in C:\\Sicherung\\ abzulegen!");
  EXPECT_EQ(result.reportPath, u"C:\\Sicherung\\Büro_2026-12-12_10-30-00.log");
  EXPECT_TRUE(f.fake.files.FileExists(result.reportPath));
  EXPECT_TRUE(f.fake.files.List(u"C:\\Sicherung", u"*.zentrova").empty());
  const std::string history = f.fake.files.Content(std::u16string(u"C:\\Sicherung\\") + kHistoryLogName);
  EXPECT_NE(history.find("Sicherung: automatisiert"), std::string::npos) << history;
  EXPECT_NE(history.find("Status   : FEHLER"), std::string::npos) << history;
}

// A data file the profile names through a symbolic link is saved under its target's path, and the
// comment records the pair so that a restore can put the link back.
TEST(UnattendedBackup, ALinkedDataFileIsSavedAsItsTargetAndRecorded) {
  Fixture f;
  constexpr char16_t kLink[] = u"C:\\Users\\Anna\\Documents\\Outlook-Dateien\\Archiv.pst";
  constexpr char16_t kTarget[] = u"D:\\Mailarchiv\\Archiv.pst";
  f.fake.volumes.drives[u'D'].freeBytes = 1ull << 40;
  f.fake.files.AddFile(kTarget, std::string(30000, 'a'));
  f.fake.files.AddLink(kLink, kTarget);
  automation::TaskFile task;
  task.profileName = u"Büro";
  task.dataFiles = {{0, kPst}, {1, kLink}};
  task.savePath = u"C:\\Sicherung\\";
  ASSERT_EQ(automation::WriteTaskFile(f.fake.platform, kTask, task), 0u);

  const UnattendedResult result = f.Run();
  ASSERT_TRUE(result.okay) << test::PrintToString(result.message);
  archive::ZipReader reader(archive::ArchivePorts::Of(f.fake.platform), result.archivePath);
  EXPECT_FALSE(reader.Find(kTarget).empty());
  EXPECT_TRUE(reader.Find(kLink).empty());
  const std::u16string comment = f.fake.codePage.Decode(reader.Comment());
  EXPECT_EQ(ReadCommentValue(comment, u"DataFiles", u"OutlookPST1"), kTarget);
  EXPECT_EQ(ReadCommentValue(comment, u"mlinkFiles", u"mLinkFile0"), std::u16string(kTarget) + u">" + kLink);
}

// "OutlookPST0" stands for the profile's default data file: a file keeps its number whatever the
// task lists and whichever files still exist, and no other file ever becomes number 0.
TEST(UnattendedBackup, DataFilesKeepTheirNumbersInTheComment) {
  constexpr char16_t kArchiv[] = u"C:\\Mail\\Archiv.pst";
  struct Case {
    const char* label;
    bool all;
    std::vector<automation::TaskDataFile> listed;
    bool defaultMissing;
    std::vector<std::pair<std::u16string, std::u16string>> comment;  // key, value ("" absent)
  };
  const Case cases[] = {
      {"only the archive listed",
       false,
       {{2, kArchiv}},
       false,
       {{u"OutlookPST0", u""}, {u"OutlookPST1", u""}, {u"OutlookPST2", kArchiv}}},
      {"all files", true, {}, false, {{u"OutlookPST0", kPst}, {u"OutlookPST1", kArchiv}}},
      {"all files, the default one gone", true, {}, true, {{u"OutlookPST0", u""}, {u"OutlookPST1", kArchiv}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fixture f;
    f.fake.files.AddFile(kArchiv, std::string(2000, 'a'));
    if (c.defaultMissing) f.fake.files.RemoveFile(kPst);
    test::ProfileFixture profile(f.fake.registry, outlook::ProfilesRoot(u"16") + u"\\Büro");
    profile.PstStore(u"11111111111111111111111111111111", u"21111111111111111111111111111111", kPst,
                     u"Persönliche Ordner", true);
    profile.PstStore(u"12222222222222222222222222222222", u"22222222222222222222222222222222", kArchiv,
                     u"Archiv", false);
    profile.List(outlook::layout::kStoreProviders,
                 {u"12222222222222222222222222222222", u"11111111111111111111111111111111"});
    automation::TaskFile task;
    task.profileName = u"Büro";
    task.allDataFiles = c.all;
    task.dataFiles = c.listed;
    task.savePath = u"C:\\Sicherung\\";
    ASSERT_EQ(automation::WriteTaskFile(f.fake.platform, kTask, task), 0u);
    UnattendedOptions options;
    options.outlook.Version = 16;
    const UnattendedResult result = RunUnattendedBackup(f.fake.platform, kTask, options, f.observer);
    ASSERT_TRUE(result.okay) << test::PrintToString(result.message);
    archive::ZipReader reader(archive::ArchivePorts::Of(f.fake.platform), result.archivePath);
    const std::u16string comment = f.fake.codePage.Decode(reader.Comment());
    for (const auto& [key, value] : c.comment)
      EXPECT_EQ(ReadCommentValue(comment, u"DataFiles", key), value) << test::PrintToString(key);
  }
}

}  // namespace
}  // namespace zn::backup
