// The backup wizard's run: an interactive run to the report card, a cancel during the run, the
// 1-click backup, the unattended run of a task file and the automation panel with task file,
// scheduler entry and shortcut.
#include <gtest/gtest.h>

#include <functional>

#include "ProfileFixture.h"
#include "WizardFixture.h"
#include "app/HelpPages.h"
#include "app/ReportPrinting.h"
#include "app/backupwizard/WizardMessages.h"
#include "archive/ZipReader.h"
#include "automation/Messages.h"
#include "automation/TaskFile.h"
#include "backup/ArchiveMetadata.h"
#include "backup/FreeSpaceCheck.h"
#include "foundation/IniFileBytes.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "support/Printing.h"
#include "text/Utf.h"

namespace zn::app::wizard {
namespace {

namespace msg = messages;

// The archive path the run tests expect in the default backup folder: the profile name followed by
// a fixed time stamp.
constexpr char16_t kArchive[] = u"D:\\Sicherungen\\Büro_2026-12-12_10-30-00.zentrova";
// WriteTask creates this file's folder before writing the task file there.
constexpr char16_t kTaskFile[] = u"C:\\Aufgaben\\Büro.zvt";

// Reads the zip comment of the archive through the fake platform and decodes it with the fake code
// page. ReadCommentValue then looks up section/key pairs in it.
std::u16string CommentOf(WizardFixture& f, const std::u16string& archivePath) {
  archive::ZipReader reader(archive::ArchivePorts::Of(f.fake.platform), archivePath);
  return f.fake.codePage.Decode(reader.Comment());
}

// Returns only the names of the entries that match the mask, in listing order.
std::vector<std::u16string> FilesIn(WizardFixture& f, std::u16string_view folder, std::u16string_view mask) {
  std::vector<std::u16string> names;
  for (const auto& info : f.fake.files.List(folder, mask)) names.push_back(info.name);
  return names;
}

// The last "Status   : " line of the history log.
std::string LastHistoryStatus(WizardFixture& f) {
  // Reads the history log that the runs write into the default backup folder.
  const std::string log = f.fake.files.Content(u"D:\\Sicherungen\\Zentrova.log");
  const size_t at = log.rfind("Status   : ");
  // When no '\r' follows, find returns npos and substr takes the rest of the log; a log without
  // any status line yields an empty string.
  return at == std::string::npos ? std::string() : log.substr(at, log.find('\r', at) - at);
}

TEST(WizardRun, InteractiveRunToTheReportCard) {
  WizardFixture f;
  f.fake.files.AddFolder(u"D:\\Andere");
  f.Open(WizardMode::Interactive);
  f.flow->BtnOutlookBackupClick();
  // The wizard takes this folder; a successful run later stores it as the backup folder setting.
  f.flow->EditBackupDirChange(u"D:\\Andere");
  // The comment holds one character that the code page cannot represent.
  f.flow->EditCommentChange(u"Grüße Ж");
  f.ToCard(WizardCard::CardDataFiles);
  // Unticks the second data file, so only kPst is named in the comment and allDatafiles is 0.
  f.flow->ListBoxDatendateiClick(1, false);
  f.flow->ElementClick(u"CBSaveOpt3", false);
  f.flow->ElementClick(u"CBSave8", true);
  f.ToCard(WizardCard::CardAutomat);
  // Next on the last card runs the backup to completion before returning, so the state below is
  // final.
  f.flow->BtnNextClick();

  // A reference to the live state, so the later checks after each click see the updated values.
  const auto& s = f.State();
  EXPECT_EQ(s.card, WizardCard::CardBackup);
  EXPECT_EQ(s.BtnNext.caption, msg::kReport);
  EXPECT_TRUE(s.BtnNext.enabled);
  EXPECT_FALSE(s.BtnBack.enabled);
  EXPECT_EQ(s.BtnCancel.caption, msg::kEnd);
  EXPECT_EQ(s.statusColour, backup::StatusColour::Success) << test::PrintToString(s.LblStatus);
  EXPECT_EQ(s.progressPosition, s.progressMax);

  const std::u16string archivePath = u"D:\\Andere\\Büro_2026-12-12_10-30-00.zentrova";
  ASSERT_TRUE(f.fake.files.FileExists(archivePath));
  const std::u16string comment = CommentOf(f, archivePath);
  EXPECT_EQ(backup::ReadCommentValue(comment, u"DataFiles", u"OutlookPST0"), kPst);
  EXPECT_EQ(backup::ReadCommentValue(comment, u"DataFiles", u"OutlookPST1"), u"");
  EXPECT_EQ(backup::ReadCommentValue(comment, u"DataFiles", u"allDatafiles"), u"0");
  // The character outside the code page is written as an escape followed by its hex code, 0416.
  EXPECT_EQ(backup::ReadCommentValue(comment, u"BackupInfo", u"Comment"), u"Grüße &#;0416");
  EXPECT_EQ(backup::ReadCommentValue(comment, u"ZNTPrefs", u"OptEMail"), u"1");
  EXPECT_EQ(backup::ReadCommentValue(comment, u"ZNTPrefs", u"OptCalPlaner"), u"0");
  EXPECT_EQ(backup::ReadCommentValue(comment, u"ZNTPrefs", u"Printer"), u"1");
  EXPECT_EQ(foundation::SettingsStore(f.fake.platform).ReadSettingString(foundation::keys::kBakFolder),
            u"D:\\Andere\\");
  EXPECT_FALSE(s.report.empty());
  // The first notification is sent when the run starts.
  EXPECT_EQ(f.notifications.front(), u"Backup wurde gestartet.");

  f.flow->BtnNextClick();
  EXPECT_EQ(s.card, WizardCard::CardReport);
  EXPECT_TRUE(s.btnPrint.visible);
  EXPECT_EQ(s.btnPrint.caption, msg::kPrint);
  f.flow->btnPrintClick();
  ASSERT_EQ(f.printer.printed.size(), 1u);
  EXPECT_NE(f.printer.printed[0].find(u"Profil   : Büro"), std::u16string::npos);
  // Printing sends the report text to the printer and shows the printing text in the status label.
  EXPECT_EQ(s.LblStatus, kPrintingReport);

  // The run happens once per wizard.
  const size_t notified = f.notifications.size();
  // Back from the report returns to the run card without running again, so no new notification
  // arrives.
  f.flow->BtnBackClick();
  EXPECT_EQ(s.card, WizardCard::CardBackup);
  EXPECT_FALSE(s.BtnBack.enabled);
  EXPECT_EQ(f.notifications.size(), notified);

  const size_t messages = f.Messages().size();
  // After a run, cancel closes the wizard at once without asking.
  f.flow->BtnCancelClick();
  EXPECT_TRUE(f.view.closed);
  EXPECT_EQ(f.Messages().size(), messages) << "closing after the run asks nothing";
  EXPECT_FALSE(f.flow->EndProgram());
}

TEST(WizardRun, CancelDuringTheRunLeavesNoArchive) {
  WizardFixture f;
  f.Open(WizardMode::Interactive);
  f.ToCard(WizardCard::CardAutomat);
  // ProcessMessages is called while the run works. On the first pump it clicks cancel, as a user
  // pressing the button mid-run would.
  f.view.onMessages = [&](int pump) {
    if (pump == 1) f.flow->BtnCancelClick();
  };
  // Yes answers the busy question and aborts the run.
  f.fake.prompter.Answer(platform::kIdYes);
  f.flow->BtnNextClick();

  const auto& s = f.State();
  ASSERT_FALSE(f.fake.prompter.shown().empty());
  EXPECT_EQ(f.fake.prompter.shown()[0].text, msg::kRunBusy);
  // The busy question offers Yes, No and Cancel.
  EXPECT_EQ(f.fake.prompter.shown()[0].flags & 0xF, platform::kMbYesNoCancel);
  EXPECT_NE(std::find(s.report.begin(), s.report.end(), u"* ABBRUCH DER SICHERUNG DURCH BENUTZER! *"),
            s.report.end());
  EXPECT_EQ(s.BtnNext.caption, msg::kReport);
  EXPECT_TRUE(s.BtnNext.enabled);
  EXPECT_EQ(s.BtnCancel.caption, msg::kEnd);
  EXPECT_EQ(LastHistoryStatus(f), "Status   : ABGEBROCHEN");

  f.flow->BtnCancelClick();
  EXPECT_TRUE(f.view.closed);
  // The mask also catches names with a suffix after the extension, so no partial archive or volume
  // may remain; only the history log stays.
  EXPECT_TRUE(FilesIn(f, kBackupFolder, u"*.zentrova*").empty());
  EXPECT_EQ(FilesIn(f, kBackupFolder, u"*.log"), std::vector<std::u16string>{u"Zentrova.log"});
  // The run leaves no log files behind in the temp folder either.
  EXPECT_TRUE(FilesIn(f, u"C:\\Users\\Anna\\AppData\\Local\\Temp", u"*.log").empty());
}

TEST(WizardRun, CancelQuestionAnsweredNoGoesOn) {
  WizardFixture f;
  f.Open(WizardMode::Interactive);
  f.ToCard(WizardCard::CardAutomat);
  f.view.onMessages = [&](int pump) {
    if (pump == 1) f.flow->BtnCancelClick();
  };
  // No to the busy question lets the run go on to a complete archive with status OK.
  f.fake.prompter.Answer(platform::kIdNo);
  f.flow->BtnNextClick();
  EXPECT_TRUE(f.fake.files.FileExists(kArchive));
  EXPECT_EQ(LastHistoryStatus(f), "Status   : OK");
}

TEST(WizardRun, OneClickBackupSavesTheWholeDefaultProfile) {
  WizardFixture f;
  f.Open(WizardMode::Interactive);
  // One click from the start card selects the whole default profile and runs.
  f.flow->BtnFullBackupClick();
  EXPECT_EQ(f.State().card, WizardCard::CardBackup);
  ASSERT_TRUE(f.fake.files.FileExists(kArchive));
  const std::u16string comment = CommentOf(f, kArchive);
  // Both data files are saved, so allDatafiles is 1 and the second entry is kArchiv.
  EXPECT_EQ(backup::ReadCommentValue(comment, u"DataFiles", u"allDatafiles"), u"1");
  EXPECT_EQ(backup::ReadCommentValue(comment, u"DataFiles", u"OutlookPST1"), kArchiv);
  for (auto key : {u"Printer", u"OptEMail", u"OptJunk", u"WordPrefs", u"ExcelPrefs"})
    EXPECT_EQ(backup::ReadCommentValue(comment, u"ZNTPrefs", key), u"1") << test::PrintToString(key);
}

// The 1-click backup makes the checks of the cards it passes, through the same steps as Next: a
// check that fails keeps the wizard on its card with the whole selection ticked, without a run.
TEST(WizardRun, OneClickBackupMakesTheChecksOfTheCards) {
  struct Case {
    const char* what;
    // Runs on a fresh fixture before Open, so the flow sees the condition from the start.
    std::function<void(WizardFixture&)> arrange;  // before the wizard opens
    int answer;
    WizardCard card;
    std::u16string message;
  };
  const Case cases[] = {
      {"a backup folder that cannot be written",
       [](WizardFixture& f) { f.fake.files.DenyWrites(u"D:\\Sicherungen"); }, platform::kIdOk,
       WizardCard::CardProfile,
       u"Die Software kann in den angegebenen Ordner \"D:\\Sicherungen\\\" aufgrund eingeschränkter "
       u"Zugriffsrechte nicht schreiben.\r\nGeben Sie daher bitte einen anderen Ordner an!"},
      {"IMAP as the default delivery, the guide wanted",
       [](WizardFixture& f) {
         test::ProfileFixture profile(f.fake.registry, std::u16string(kProfilesRoot) + u"\\Büro");
         profile.Write(kStoreA, {{u"001e3d09", test::BinText(u"INTERSTORE")}});
       },
       platform::kIdYes, WizardCard::CardDataFiles, msg::kImapQuestion},
      {"Word running",
       [](WizardFixture& f) { f.fake.processControl.AddProgram(u"C:\\Programme\\Office\\WINWORD.EXE"); },
       platform::kIdOk, WizardCard::CardOfficeBrowser, msg::kCloseWord},
      {"OneNote running",
       [](WizardFixture& f) { f.fake.processControl.AddProgram(u"C:\\Programme\\Office\\onenote.exe"); },
       platform::kIdOk, WizardCard::CardOfficeBrowser, msg::kCloseOneNote},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WizardFixture f;
    c.arrange(f);
    f.Open(WizardMode::Interactive);
    // One answer is queued for the single message each case shows.
    f.fake.prompter.Answer(c.answer);
    f.flow->BtnFullBackupClick();
    EXPECT_EQ(f.State().card, c.card);
    EXPECT_EQ(f.Messages(), std::vector<std::u16string>{c.message});
    // A refused check never starts the run, so no archive exists.
    EXPECT_FALSE(f.fake.files.FileExists(kArchive));
    EXPECT_TRUE(f.Box(u"CBSave33").ticked);
    // The whole selection stays ticked, so the user can fix the problem and go on from that card.
    EXPECT_TRUE(f.State().dataFiles[1].ticked);
  }
}

// A real-time scanner that empties the finished settings archive: the run stops and says so; with
// Avira running it offers Avira's guide, and Yes opens that page of the maker.
TEST(WizardRun, TheAviraGuideOfferedByTheRunOpensOnYes) {
  WizardFixture f;
  // A process of the scanner whose guide the run offers is registered before Open.
  f.fake.processControl.AddProgram(u"C:\\Program Files\\Avira\\avgnt.exe");
  const std::u16string prefs = u"C:\\Users\\Anna\\AppData\\Local\\Temp\\zntprefs.zip";
  bool emptied = false;
  // Runs on every pump during the run. Once the temporary settings archive exists, it is replaced
  // once with a 22-byte file, as a scanner would leave it.
  f.view.onMessages = [&](int) {
    // The flag limits the replacement to one write; the existence check waits until the run has
    // created the file.
    if (emptied || !f.fake.files.FileExists(prefs)) return;
    f.fake.files.WriteAll(prefs, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    emptied = true;
  };
  f.Open(WizardMode::Interactive);
  // Two answers in order: OK for the run's failure message, then Yes for the guide question.
  f.fake.prompter.Answer(platform::kIdOk);
  f.fake.prompter.Answer(platform::kIdYes);
  f.flow->BtnFullBackupClick();
  ASSERT_EQ(f.Messages().size(), 2u);
  EXPECT_EQ(f.Messages()[1],
            u"Für die Software Avira Antivirus steht eine ausführliche Anleitung bereit. Soll sie angezeigt "
            u"werden?");
  ASSERT_EQ(f.launcher.launches.size(), 1u);
  EXPECT_EQ(f.launcher.launches[0].file, kAviraGuideAddress);
  // The run stopped, so no archive was written.
  EXPECT_FALSE(f.fake.files.FileExists(kArchive));
}

// On a FAT32 drive the 1-click backup gives the hint of the profile card, then runs.
TEST(WizardRun, OneClickBackupGivesTheFat32Hint) {
  WizardFixture f;
  f.fake.volumes.drives[u'E'] = {{u"Stick", u"FAT32"}, platform::DriveKind::Removable, 1ull << 40};
  f.fake.files.AddFolder(u"E:\\Backup");
  // The setting is written before Open, so the 1-click backup uses the FAT32 folder.
  f.WriteSetting(foundation::keys::kBakFolder, u"E:\\Backup\\");
  f.Open(WizardMode::Interactive);
  f.fake.prompter.Answer(platform::kIdNo);  // show the archive in the Explorer
  f.flow->BtnFullBackupClick();
  // Two hints in order: the FAT32 hint from the profile card's check, then the hint after the run.
  ASSERT_EQ(f.hints.shown.size(), 2u) << "the FAT32 hint, then the size hint after the run";
  EXPECT_EQ(f.hints.shown[0].second, backup::kFat32HintKey);
  EXPECT_EQ(f.State().card, WizardCard::CardBackup);
  EXPECT_TRUE(f.fake.files.FileExists(u"E:\\Backup\\Büro_2026-12-12_10-30-00.zentrova"));
}

TEST(WizardRun, ABrowserWithoutItsDataShowsWhyOnItsOverviewLine) {
  WizardFixture f;
  // Chrome is registered, but this user has no Chrome data.
  f.fake.registry
      .CreateKey(platform::RegRoot::LocalMachine, u"SOFTWARE\\Clients\\StartMenuInternet\\Google Chrome",
                 platform::kKeyAllAccess)
      ->WriteValue(u"", platform::RegString(u"Google Chrome"));
  f.Open(WizardMode::Interactive);
  f.flow->BtnFullBackupClick();

  const auto& overview = f.State().overview;
  const auto chrome = std::find_if(overview.begin(), overview.end(),
                                   [](const RunOverviewLine& line) { return line.key == u"Chrome"; });
  ASSERT_NE(chrome, overview.end());
  EXPECT_EQ(chrome->absentText, u"Google Chrome Favoriten nicht gefunden!");
  EXPECT_FALSE(chrome->enabled);
  for (const RunOverviewLine& line : overview) {
    if (line.key == u"Chrome") continue;
    // Every other overview line has an empty absent text.
    EXPECT_TRUE(line.absentText.empty()) << test::PrintToString(line.key);
  }
}

// Writes a task for profile Büro with kPst as its only data file and one option unticked, into the
// task folder it creates.
void WriteTask(WizardFixture& f, std::u16string savePath) {
  automation::TaskFile task;
  task.profileName = u"Büro";
  task.dataFiles = {{0, kPst}};
  task.savePath = std::move(savePath);
  task.SetTick(u"ZNPT3", false);
  f.fake.files.AddFolder(u"C:\\Aufgaben");
  // A fatal assertion here returns only from WriteTask; the calling test continues.
  ASSERT_EQ(automation::WriteTaskFile(f.fake.platform, kTaskFile, task), 0u);
}

TEST(WizardRun, UnattendedRunOfATaskFile) {
  WizardFixture f;
  WriteTask(f, kBackupFolder);
  // The minimise setting is written both as a string and as an integer, and the wizard then opens
  // minimised.
  f.WriteSetting(foundation::keys::kMinimizeAuto, u"1");
  foundation::SettingsStore(f.fake.platform).WriteSettingInteger(foundation::keys::kMinimizeAuto, 1);
  // Scheduler mode loads the task file and goes straight to the last card.
  f.Open(WizardMode::Scheduler, 16, kTaskFile);
  EXPECT_EQ(f.State().caption, u"Zentrova 11.20 : Daten sichern [auto]");
  EXPECT_EQ(f.view.shows, std::vector<WindowShow>{WindowShow::Minimised});
  EXPECT_EQ(f.State().card, WizardCard::CardAutomat);
  EXPECT_NE(f.State().automatText.find(u"\r\n\r\nBüro\r\n\r\n"), std::u16string::npos);
  // One start timer of 2000 ms is set; the run waits until StartTimerFired.
  EXPECT_EQ(f.view.timers, std::vector<uint32_t>{2000});
  EXPECT_FALSE(f.fake.files.FileExists(kArchive)) << "the run waits for the start timer";

  // Stands in for the timer event: the run happens, then the wizard closes and ends the program
  // without any message.
  f.flow->StartTimerFired();
  ASSERT_TRUE(f.fake.files.FileExists(kArchive));
  EXPECT_EQ(backup::ReadCommentValue(CommentOf(f, kArchive), u"ZNTPrefs", u"OptCalPlaner"), u"0");
  EXPECT_TRUE(f.view.closed);
  EXPECT_TRUE(f.flow->EndProgram());
  EXPECT_TRUE(f.Messages().empty()) << test::PrintToString(f.Messages()[0]);
  const std::string history = f.fake.files.Content(u"D:\\Sicherungen\\Zentrova.log");
  // The history log records the run as automated.
  EXPECT_NE(history.find("Sicherung: automatisiert"), std::string::npos);
}

// A scheduled run that finds too little room: nobody is there to answer the free-space dialog. The
// shortage goes into the report and the history log, the main window notifies, the program ends.
TEST(WizardRun, UnattendedRunWithTooLittleRoomReportsLogsAndEnds) {
  WizardFixture f;
  WriteTask(f, kBackupFolder);
  // 100000 bytes free, reported as 97,66 KB (100000 / 1024 = 97.65625).
  f.fake.volumes.drives[u'D'].freeBytes = 100000;
  f.Open(WizardMode::Scheduler, 16, kTaskFile);
  // With nobody present, no free-space dialog is shown and no start timer is set.
  EXPECT_TRUE(f.view.spaceProblems.empty()) << "no dialog";
  EXPECT_TRUE(f.Messages().empty()) << test::PrintToString(f.Messages()[0]);
  EXPECT_TRUE(f.view.timers.empty()) << "the run does not start";
  EXPECT_TRUE(f.view.closed);
  EXPECT_TRUE(f.flow->EndProgram());
  EXPECT_FALSE(f.fake.files.FileExists(kArchive));
  EXPECT_EQ(LastHistoryStatus(f), "Status   : FEHLER");
  EXPECT_EQ(f.notifications, std::vector<std::u16string>{u"Backup war NICHT erfolgreich!"});
  // The report is written next to where the archive would be, with a .log name, and is decoded
  // with the fake code page.
  const std::u16string report =
      foundation::DecodeIniFile(f.fake.files.Content(u"D:\\Sicherungen\\Büro_2026-12-12_10-30-00.log"),
                                f.fake.codePage)
          .text;
  for (const char16_t* line :
       {u"Es ist nicht genügend Speicherplatz frei, um die Daten in D:\\Sicherungen\\ abzulegen!\r\n",
        u"Backup-Ordner: D:\\Sicherungen\\\r\n", u"Freier Speicherplatz: 97,66 KB\r\n",
        u"Backup war FEHLERHAFT!\r\n"})
    EXPECT_NE(report.find(line), std::u16string::npos) << test::PrintToString(report);
  // The shortage text is also the first line of the report on screen.
  ASSERT_FALSE(f.State().report.empty());
  EXPECT_EQ(f.State().report.front(),
            u"Es ist nicht genügend Speicherplatz frei, um die Daten in "
            u"D:\\Sicherungen\\ abzulegen!");
}

TEST(WizardRun, UnattendedRunGivesUpAtADriveThatIsNotReady) {
  WizardFixture f;
  // The task points at a drive the fake does not have.
  WriteTask(f, u"X:\\Sicherung\\");
  // Cancel answers the "drive not ready" retry question, which gives up the run.
  f.fake.prompter.Answer(platform::kIdCancel);
  f.Open(WizardMode::Scheduler, 16, kTaskFile);
  ASSERT_EQ(f.Messages().size(), 1u);
  EXPECT_EQ(
      f.Messages()[0],
      u"Das Laufwerk X: ist nicht bereit!\r\n\r\nStellen Sie sicher, dass das Laufwerk angeschlossen ist "
      u"und klicken Sie auf WIEDERHOLEN.");
  EXPECT_EQ(f.fake.prompter.shown()[0].caption, u"Kein Datenträger");
  // The test pins the cancel button's tag value after giving up.
  EXPECT_EQ(f.State().BtnCancelTag, 66);
  EXPECT_TRUE(f.view.closed);
  EXPECT_TRUE(f.flow->EndProgram());
  EXPECT_TRUE(f.view.timers.empty());
}

TEST(WizardRun, UnattendedTaskWithAMissingDataFileEndsTheProgram) {
  WizardFixture f;
  WriteTask(f, kBackupFolder);
  // The data file is removed after the task names it, so loading the task finds it missing.
  f.fake.files.RemoveFile(kPst);
  f.Open(WizardMode::Scheduler, 16, kTaskFile);
  ASSERT_EQ(f.Messages().size(), 1u);
  EXPECT_NE(f.Messages()[0].find(u"ist nicht mehr vorhanden!"), std::u16string::npos);
  EXPECT_TRUE(f.view.closed);
  EXPECT_TRUE(f.flow->EndProgram());
}

TEST(WizardRun, AutomationSavesTheTaskFileAndTheSchedulerEntry) {
  WizardFixture f;
  // Automation mode skips the start card and opens on the profile card with Back disabled.
  f.Open(WizardMode::Automation);
  EXPECT_EQ(f.State().caption, u"Zentrova : Automatisch sichern");
  EXPECT_TRUE(f.State().automationPicture);
  EXPECT_EQ(f.State().card, WizardCard::CardProfile);
  EXPECT_FALSE(f.State().BtnBack.enabled);
  f.ToCard(WizardCard::CardDataFiles);
  // Only in this mode does the data-file card show the box for taking all data files.
  EXPECT_TRUE(f.State().chkAllPSTVisible);
  f.flow->ElementClick(u"CBSaveOpt3", false);
  f.ToCard(WizardCard::CardAutomat);
  EXPECT_TRUE(f.State().automationPanelVisible);
  // On the last card, Next is hidden and the panel offers task file, scheduler entry and shortcut
  // instead.
  EXPECT_FALSE(f.State().BtnNext.visible);
  EXPECT_EQ(f.State().BtnCancel.caption, msg::kClose);

  // Nothing saved yet.
  f.fake.prompter.Answer(platform::kIdNo);
  f.flow->BtnCancelClick();
  EXPECT_FALSE(f.view.closed);
  EXPECT_EQ(f.Messages().back(), msg::kAutomationNotSaved);

  f.view.saveAnswers = {std::u16string(kTaskFile)};
  // The save dialog's queued answer becomes the task file path; saving moves to the task card.
  f.flow->BtnSaveBatchClick();
  ASSERT_EQ(f.view.saveRequests.size(), 1u);
  EXPECT_EQ(f.view.saveRequests[0].filter, automation::messages::kTaskFileFilter);
  EXPECT_EQ(f.view.saveRequests[0].title, automation::messages::kTaskFileTitle);
  EXPECT_EQ(f.view.saveRequests[0].defaultExtension, u"zvt");
  EXPECT_EQ(f.view.saveRequests[0].startFolder, kBackupFolder);
  EXPECT_EQ(f.State().card, WizardCard::CardTask);
  EXPECT_EQ(f.State().BtnCancelTag, 1);
  const auto task = automation::ReadTaskFile(f.fake.platform, kTaskFile);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->profileName, u"Büro");
  // Both data files are saved in the task, with kArchiv second.
  ASSERT_EQ(task->dataFiles.size(), 2u);
  EXPECT_EQ(task->dataFiles[1].path, kArchiv);
  EXPECT_FALSE(task->Ticked(u"ZNPT3"));
  EXPECT_TRUE(task->Ticked(u"ZNPT2"));
  EXPECT_EQ(task->savePath, kBackupFolder);

  // Only the task file: the other question.
  f.fake.prompter.Answer(platform::kIdNo);
  f.flow->BtnCancelClick();
  EXPECT_FALSE(f.view.closed);
  EXPECT_EQ(f.Messages().back(), msg::kSchedulerEntryMissing);

  TaskCardInput input = f.State().task;
  EXPECT_EQ(input.CBSelectPeriod, PeriodChoice::Daily);
  input.edtaskName = u"Sicherung/1";
  // A name containing '/' is refused with a message and focus on the name field, and no process is
  // started.
  f.flow->btnCreateTaskClick(input);
  EXPECT_EQ(f.Messages().back(), u"Das Zeichen / darf nicht im Namen verwendet werden!");
  EXPECT_EQ(f.view.focus.back(), u"edtaskName");
  EXPECT_TRUE(f.fake.processes.started.empty());

  input.edtaskName = u"Sicherung";
  input.CBSelectPeriod = PeriodChoice::Weekly;
  input.start = {2026, 12, 14, 18, 30, 0, 0};
  // Index 0 and index 4 of weekdays come out as Monday and Friday in the XML below.
  input.weekdays[0] = input.weekdays[4] = true;
  // Every second week: everyWeek off with a weeks value of 2.
  input.everyWeek = false;
  input.edWeeklyWeeks = u"2";
  f.flow->btnCreateTaskClick(input);
  // Creating the entry starts one process whose command line holds the program folder and task
  // name.
  ASSERT_EQ(f.fake.processes.started.size(), 1u);
  EXPECT_NE(f.fake.processes.started[0].find(u"Zentrova\\Sicherung"), std::u16string::npos);
  EXPECT_EQ(f.State().BtnCancelTag, 2);
  const auto xmlFiles = FilesIn(f, u"C:\\Users\\Anna\\AppData\\Local\\Temp", u"ZNTTask_*.xml");
  ASSERT_EQ(xmlFiles.size(), 1u);
  const std::string bytes = f.fake.files.Content(u"C:\\Users\\Anna\\AppData\\Local\\Temp\\" + xmlFiles[0]);
  std::u16string xml;
  // Skips the first two bytes, then joins each following pair low byte first into one UTF-16 unit.
  // The i + 1 < size bound drops an odd trailing byte.
  for (size_t i = 2; i + 1 < bytes.size(); i += 2)
    xml += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
  EXPECT_NE(xml.find(u"<WeeksInterval>2</WeeksInterval>"), std::u16string::npos);
  EXPECT_NE(xml.find(u"<Monday />"), std::u16string::npos) << test::PrintToString(xml);
  EXPECT_NE(xml.find(u"<Friday />"), std::u16string::npos);
  EXPECT_EQ(xml.find(u"<Tuesday />"), std::u16string::npos);

  const size_t messages = f.Messages().size();
  // With the task file and the scheduler entry saved, cancel closes without a question.
  f.flow->BtnCancelClick();
  EXPECT_TRUE(f.view.closed);
  EXPECT_EQ(f.Messages().size(), messages);
}

TEST(WizardRun, AutomationShortcut) {
  WizardFixture f;
  f.Open(WizardMode::Automation);
  f.ToCard(WizardCard::CardAutomat);
  f.view.saveAnswers = {u"C:\\Users\\Anna\\Desktop\\Büro sichern.lnk"};
  // The shortcut's save dialog starts in the desktop folder and asks for a .lnk name.
  f.flow->btnSaveLinkClick();
  EXPECT_EQ(f.view.saveRequests.at(0).filter, automation::messages::kShortcutFilter);
  EXPECT_EQ(f.view.saveRequests.at(0).defaultExtension, u"lnk");
  EXPECT_EQ(f.view.saveRequests.at(0).startFolder, u"C:\\Users\\Anna\\Desktop");
  EXPECT_EQ(f.State().BtnCancelTag, 2);
  const auto link = f.fake.shell.LoadShortcut(u"C:\\Users\\Anna\\Desktop\\Büro sichern.lnk");
  ASSERT_TRUE(link);
  EXPECT_EQ(link->target, f.fake.system.programPath);
  // The shortcut runs the program with a task file named after the shortcut, ending in .zvt.
  EXPECT_NE(link->arguments.find(u"Büro sichern.zvt"), std::u16string::npos);
  // After the shortcut is saved, cancel closes the wizard.
  f.flow->BtnCancelClick();
  EXPECT_TRUE(f.view.closed);
}

}  // namespace
}  // namespace zn::app::wizard
