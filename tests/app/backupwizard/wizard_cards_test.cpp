// The cards of the backup wizard: navigation and button states, and the checks that keep the
// wizard on a card, with their exact messages.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "WizardFixture.h"
#include "app/HelpPages.h"
#include "app/backupwizard/WizardMessages.h"
#include "automation/TaskFile.h"
#include "backup/FreeSpaceCheck.h"
#include "foundation/MessageBox.h"
#include "foundation/SettingKeys.h"
#include "outlook/ProfileLayout.h"
#include "outlook/VersionChoice.h"
#include "support/Printing.h"

namespace zn::app::wizard {
namespace {

namespace msg = messages;

// Each row names an action, then the state expected after it. The row "open" matches none of the
// three ifs, so it checks the state right after Open.
TEST(WizardCards, NavigationAndButtonStates) {
  WizardFixture f;
  f.Open(WizardMode::Interactive);
  EXPECT_EQ(f.State().caption, u"Zentrova 11.20 : Daten sichern");
  // Opening the wizard already asks the keep-awake service to hold the machine awake;
  // ClosingBeforeTheRunAsks checks that closing releases it.
  EXPECT_TRUE(f.awake.Awake());
  // FormShow posts the deferred start exactly once; the fixture then calls DeferredStart itself,
  // as the main window would.
  EXPECT_EQ(f.view.deferredPosts, 1);

  struct Step {
    const char* action;
    WizardCard card;
    std::u16string_view title;
    bool backEnabled;
    std::u16string_view nextCaption;
    bool nextEnabled;
  };
  // The last two rows go Back and then Next again, to show that returning from the final card
  // restores Next's caption from kFinish to kNext.
  const Step steps[] = {
      {"open", WizardCard::CardStart, u"Art der Sicherung", false, msg::kNext, false},
      {"outlook", WizardCard::CardProfile, u"Auswahl der Daten (1/7)", true, msg::kNext, true},
      {"next", WizardCard::CardDataFiles, u"Auswahl der Datendateien (2/7)", true, msg::kNext, true},
      {"next", WizardCard::CardElements, u"Auswahl der Einstellungen (3/7)", true, msg::kNext, true},
      {"next", WizardCard::CardOptions, u"Auswahl der Optionen (4/7)", true, msg::kNext, true},
      {"next", WizardCard::CardOfficeBrowser, u"Auswahl der Einstellungen (5/7)", true, msg::kNext, true},
      {"next", WizardCard::CardOwnFiles, u"Sichern eigener Dateien (6/7)", true, msg::kNext, true},
      {"next", WizardCard::CardAutomat, u"Ende der Auswahl (7/7)", true, msg::kFinish, true},
      {"back", WizardCard::CardOwnFiles, u"Sichern eigener Dateien (6/7)", true, msg::kNext, true},
      {"next", WizardCard::CardAutomat, u"Ende der Auswahl (7/7)", true, msg::kFinish, true},
  };
  for (const auto& step : steps) {
    const std::string action = step.action;
    if (action == "outlook") f.flow->BtnOutlookBackupClick();
    if (action == "next") f.flow->BtnNextClick();
    if (action == "back") f.flow->BtnBackClick();
    const auto& s = f.State();
    // Labels every failure in this iteration with the card title, because the same expectations
    // repeat for each row.
    SCOPED_TRACE(test::PrintToString(step.title));
    EXPECT_EQ(s.card, step.card);
    EXPECT_EQ(s.cardTitle, step.title);
    EXPECT_EQ(s.BtnBack.enabled, step.backEnabled);
    EXPECT_EQ(s.BtnNext.caption, step.nextCaption);
    EXPECT_EQ(s.BtnNext.enabled, step.nextEnabled);
    EXPECT_EQ(s.BtnCancel.caption, msg::kCancel);
    EXPECT_FALSE(s.btnPrint.visible);
  }
  // The one profile was chosen at once; its data files are listed and ticked.
  EXPECT_EQ(f.State().profiles, std::vector<std::u16string>{u"Büro (Standard)"});
  ASSERT_EQ(f.State().dataFiles.size(), 2u);
  // 300000 bytes / 1024 = 292.96875, shown with a decimal comma and two places as "292,97 KB".
  EXPECT_EQ(f.State().dataFiles[0].text, u"Persönliche Ordner: Büro.pst (292,97 KB)");
  EXPECT_FALSE(f.State().automatTextRed);
  EXPECT_EQ(
      f.State().automatText,
      u"Die Sicherung des Outlook-Profils\r\n\r\nBüro (Standard)\r\n\r\nwird durchgeführt und im Ordner "
      u"\r\n\r\nD:\\Sicherungen\\\r\n\r\nabgelegt.");
  EXPECT_FALSE(f.State().automationPanelVisible);
  // The streamed Messages()[0] is only evaluated when the expectation fails, which is when the
  // list is not empty, so the index is in range.
  EXPECT_TRUE(f.Messages().empty()) << test::PrintToString(f.Messages()[0]);
}

TEST(WizardCards, PasswordChecksBeforeTheDataFileCard) {
  struct Case {
    std::u16string password, repetition;
    // An empty message marks a case the wizard must accept; focus is then unused.
    std::u16string_view message;  // empty: accepted
    std::u16string_view focus;
  };
  // A fresh fixture per case, since a refused case leaves messages and focus entries behind that
  // would spill into the next case.
  const Case cases[] = {
      {u"Пароль1", u"Пароль1", msg::kPasswordNotInCodePage, u"editPW"},
      {u"Geheim", u"Geheim2", msg::kPasswordRepetition, u"editPWWdh"},
      {u"Grüße€1", u"Grüße€1", {}, {}},
      {u"", u"", {}, {}},
  };
  for (const auto& c : cases) {
    WizardFixture f;
    f.Open(WizardMode::Interactive);
    f.flow->BtnOutlookBackupClick();
    f.flow->editPWChange(c.password);
    f.flow->editPWWdhChange(c.repetition);
    f.flow->BtnNextClick();
    SCOPED_TRACE(test::PrintToString(c.password));
    // Accepted cases end here: the wizard moved on to the data-file card and said nothing.
    if (c.message.empty()) {
      EXPECT_EQ(f.State().card, WizardCard::CardDataFiles);
      EXPECT_TRUE(f.Messages().empty());
      continue;
    }
    EXPECT_EQ(f.State().card, WizardCard::CardProfile);
    ASSERT_EQ(f.Messages(), std::vector<std::u16string>{std::u16string(c.message)});
    // Every refusal is shown under the same caption, whichever check failed.
    EXPECT_EQ(f.fake.prompter.shown()[0].caption, u"Zentrova");
    EXPECT_EQ(f.view.focus, std::vector<std::u16string>{std::u16string(c.focus)});
  }
}

// The bar's max is the recommended length for the character classes used, and its position follows
// the password's length up to that max.
TEST(WizardCards, PasswordQualityBar) {
  WizardFixture f;
  f.Open(WizardMode::Interactive);
  f.flow->editPWChange(u"abc");  // lower case only: 15 recommended
  EXPECT_EQ(f.State().QualityPBar.max, 15);
  // Three characters of a recommended fifteen give position 3, which is far enough below max to be
  // red.
  EXPECT_EQ(f.State().QualityPBar.position, 3);
  EXPECT_EQ(f.State().QualityPBar.colour, foundation::QualityColour::Red);
  f.flow->editPWChange(u"Ab1!Ab1!Ab1!");  // every class: 10 recommended, length capped
  EXPECT_EQ(f.State().QualityPBar.max, 10);
  EXPECT_EQ(f.State().QualityPBar.position, 10);
  EXPECT_EQ(f.State().QualityPBar.colour, foundation::QualityColour::Green);
}

TEST(WizardCards, ProfileCardFolderChecks) {
  WizardFixture f;
  f.Open(WizardMode::Interactive);
  f.flow->BtnOutlookBackupClick();
  // A folder of blanks only counts as empty, so it gets the empty-folder message rather than a
  // path check.
  f.flow->EditBackupDirChange(u"  ");
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, WizardCard::CardProfile);
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{msg::kFolderEmpty});
  EXPECT_EQ(f.view.focus, std::vector<std::u16string>{u"EditBackupDir"});

  // A FAT32 drive gives the hint that can be switched off, then the folder is taken.
  f.fake.volumes.drives[u'E'] = {{u"Stick", u"FAT32"}, platform::DriveKind::Removable, 1ull << 30};
  f.fake.files.AddFolder(u"E:\\Backup");
  f.flow->EditBackupDirChange(u"E:\\Backup");
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, WizardCard::CardDataFiles);
  ASSERT_EQ(f.hints.shown.size(), 1u);
  EXPECT_EQ(f.hints.shown[0].second, backup::kFat32HintKey);
  f.flow->BtnBackClick();
  // The folder was taken as typed and then given a trailing backslash.
  EXPECT_EQ(f.State().EditBackupDir, u"E:\\Backup\\");
}

TEST(WizardCards, NoSelectionKeepsTheLastCardClosed) {
  WizardFixture f;
  f.Open(WizardMode::Interactive);
  f.ToCard(WizardCard::CardDataFiles);
  // Unticks both data files by index, so the data-file card contributes nothing.
  f.flow->ListBoxDatendateiClick(0, false);
  f.flow->ListBoxDatendateiClick(1, false);
  f.flow->BtnNextClick();
  for (auto card :
       {backup::ElementCard::Elements, backup::ElementCard::Options, backup::ElementCard::OfficeBrowser})
    f.flow->btnNoneClick(card);
  // The wizard still lets the user reach the last card; that card is where the empty selection is
  // refused.
  f.ToCard(WizardCard::CardAutomat);
  EXPECT_EQ(f.State().automatText, msg::kNoSelection);
  EXPECT_TRUE(f.State().automatTextRed);
  EXPECT_FALSE(f.State().BtnNext.enabled);
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, WizardCard::CardAutomat);

  // One element ticked again opens it.
  f.flow->BtnBackClick();
  EXPECT_TRUE(f.State().BtnNext.enabled);
  // Elements are ticked by check-box name, so this works while a different card is shown.
  f.flow->ElementClick(u"CBSave38", true);
  f.flow->BtnNextClick();
  EXPECT_FALSE(f.State().automatTextRed);
  EXPECT_TRUE(f.State().BtnNext.enabled);
}

TEST(WizardCards, AccountsBoxDecidesItsPasswordBox) {
  WizardFixture f;
  f.Open(WizardMode::Interactive);
  f.ToCard(WizardCard::CardElements);
  EXPECT_TRUE(f.Box(u"CBSave9PW").enabled);
  // Unticking the accounts box disables its password box, and ticking every element enables it
  // again.
  f.flow->ElementClick(u"CBSave9", false);
  EXPECT_FALSE(f.Box(u"CBSave9PW").enabled);
  // This box is hidden for the Outlook version the fixture opens with by default.
  EXPECT_FALSE(f.Box(u"CBSaveOpt6").visible) << "journal options end with Outlook 2010";
  f.flow->btnAllClick(backup::ElementCard::Elements);
  EXPECT_TRUE(f.Box(u"CBSave9").ticked);
  EXPECT_TRUE(f.Box(u"CBSave9PW").enabled);
}

TEST(WizardCards, OwnFilesWithTooLittleSpaceOpenThePreferences) {
  for (bool newFolder : {false, true}) {
    WizardFixture f;
    // 1000 bytes free is far less than the 301000 bytes of the two data files alone.
    f.fake.volumes.drives[u'D'].freeBytes = 1000;
    f.Open(WizardMode::Interactive);
    f.ToCard(WizardCard::CardOwnFiles);
    // A roomy drive E appears only after the wizard is open, as if the user had attached it.
    f.fake.volumes.drives[u'E'] = {{u"Platte", u"NTFS"}, platform::DriveKind::Fixed, 1ull << 40};
    // The preferences dialog always writes a new folder to the settings. Its return value alone
    // decides whether the wizard takes the new folder or keeps the old one.
    f.view.onPreferences = [&] {
      f.WriteSetting(foundation::keys::kBakFolder, u"E:\\Neu\\");
      return newFolder;
    };
    f.flow->BtnNextClick();
    SCOPED_TRACE(newFolder);
    ASSERT_EQ(f.view.spaceProblems.size(), 1u);
    EXPECT_EQ(f.view.spaceProblems[0].outcome, backup::FreeSpaceOutcome::NotEnoughSpace);
    // The problem is reported for the folder the wizard had, not for the one the preferences
    // wrote.
    EXPECT_EQ(f.view.spaceProblems[0].folder, kBackupFolder);
    EXPECT_EQ(f.view.preferencesOpened, 1);
    EXPECT_EQ(f.State().card, WizardCard::CardOwnFiles);
    EXPECT_TRUE(f.State().BtnNext.enabled);
    // No wait text is left on the own-files card once the check has finished.
    EXPECT_TRUE(f.State().ownFilesWait.empty());
    if (newFolder) {
      EXPECT_EQ(f.State().EditBackupDir, u"E:\\Neu\\");
      f.flow->BtnNextClick();
      EXPECT_EQ(f.State().card, WizardCard::CardAutomat);
      EXPECT_NE(f.State().automatText.find(u"E:\\Neu\\"), std::u16string::npos);
    } else {
      EXPECT_EQ(f.State().automatText,
                u"Es ist nicht genügend Speicherplatz frei, um die Daten in D:\\Sicherungen\\ abzulegen!");
      EXPECT_TRUE(f.State().automatTextRed);
    }
  }
}

// 12 GB of data files for a FAT32 drive: refused as one archive, taken when the settings split the
// archive into volumes below 4 GiB.
TEST(WizardCards, AFat32DriveTakesAnArchiveSplitIntoVolumes) {
  for (bool split : {false, true}) {
    SCOPED_TRACE(split);
    WizardFixture f;
    // Reports 12 GiB for kPst while the file keeps its few real bytes in fake.files.
    LargeFileView files(f.fake.files, kPst, 12ull << 30);
    // Only the files port is replaced; this must happen before Open, because the flow is built
    // over `ports` then.
    f.UsePorts({.files = &files});
    f.fake.volumes.drives[u'E'] = {{u"Stick", u"FAT32"}, platform::DriveKind::Removable, 1ull << 40};
    f.fake.files.AddFolder(u"E:\\Backup");
    // Written before Open so that the flow reads the archive volume size from the settings.
    if (split) f.WriteSetting(foundation::keys::kBlockSize, u"650000001#650 MB");
    f.Open(WizardMode::Interactive);
    f.flow->BtnOutlookBackupClick();
    f.flow->EditBackupDirChange(u"E:\\Backup");
    f.ToCard(WizardCard::CardOwnFiles);
    f.flow->BtnNextClick();
    if (split) {
      EXPECT_TRUE(f.view.spaceProblems.empty());
      EXPECT_EQ(f.State().card, WizardCard::CardAutomat);
      EXPECT_FALSE(f.State().automatTextRed);
    } else {
      ASSERT_EQ(f.view.spaceProblems.size(), 1u);
      EXPECT_EQ(f.view.spaceProblems[0].outcome, backup::FreeSpaceOutcome::Fat32TooLarge);
      EXPECT_EQ(f.State().card, WizardCard::CardOwnFiles);
      EXPECT_EQ(f.State().automatText, u"Die Datei kann nicht auf dem Laufwerk abgelegt werden!");
    }
  }
}

TEST(WizardCards, OwnFilesOnlyFromDocumentsAndRemembered) {
  WizardFixture f;
  // Added before Open so that the file exists when the wizard later checks the own files.
  f.fake.files.AddFile(u"C:\\Users\\Anna\\Documents\\Briefe\\Antrag.txt", "Antrag");
  f.Open(WizardMode::Interactive);
  f.flow->BtnOutlookBackupClick();
  f.flow->editPWChange(u"Geheim");
  f.flow->editPWWdhChange(u"Geheim");
  f.ToCard(WizardCard::CardOwnFiles);
  // The queued answers are served to the open-files dialog in order; only the file inside
  // Documents ends up in ownFiles.
  f.view.openAnswers = {{u"C:\\Windows\\win.ini"}, {u"C:\\Users\\Anna\\Documents\\Briefe\\Antrag.txt"}};
  f.flow->BtnAddFilesClick();
  // The path outside the Documents folder is refused with one message naming the allowed folder.
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{
                              u"Es können nur Dateien gesichert werden, die sich in dem Ordner oder einem "
                              u"Unterordner von \"C:\\Users\\Anna\\Documents\" befinden!"});
  EXPECT_EQ(f.State().ownFiles,
            std::vector<std::u16string>{u"C:\\Users\\Anna\\Documents\\Briefe\\Antrag.txt"});
  // A whole folder under Documents is added as a second own-files entry.
  f.view.folderAnswers = {u"C:\\Users\\Anna\\Documents\\Briefe"};
  f.flow->BtnAddFolderClick();
  EXPECT_EQ(f.view.folderTitles, std::vector<std::u16string>{std::u16string(backup::kFolderDialogTitle)});
  EXPECT_EQ(f.State().ownFiles.size(), 2u);
  f.flow->ChkRemFilesClick(true);
  f.flow->chkRememberSelectionClick(true);
  // With both boxes ticked, Next writes a file list of the own files and a selection file named
  // after the profile.
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, WizardCard::CardAutomat);
  EXPECT_TRUE(f.fake.files.FileExists(u"C:\\Users\\Anna\\AppData\\Roaming\\Zentrova\\filesbackup.lst"));
  const std::u16string selectionFile = u"C:\\Users\\Anna\\AppData\\Roaming\\Zentrova\\Büro.pref";
  ASSERT_TRUE(f.fake.files.FileExists(selectionFile));
  const auto remembered = automation::ReadTaskFile(f.fake.platform, selectionFile);
  ASSERT_TRUE(remembered);
  // The selection file is read with the task file reader; the password typed earlier is not kept
  // in it.
  EXPECT_EQ(remembered->password, u"") << "the selection file keeps no password";

  // The next wizard finds both again.
  WizardFixture g;
  g.fake.files.AddFile(u"C:\\Users\\Anna\\Documents\\Briefe\\Antrag.txt", "Antrag");
  g.fake.files.AddFile(u"C:\\Users\\Anna\\AppData\\Roaming\\Zentrova\\filesbackup.lst",
                       f.fake.files.Content(u"C:\\Users\\Anna\\AppData\\Roaming\\Zentrova\\filesbackup.lst"));
  g.fake.files.AddFile(selectionFile, f.fake.files.Content(selectionFile));
  g.Open(WizardMode::Interactive);
  g.ToCard(WizardCard::CardElements);
  // The remembered selection already shows on the elements card, before the own-files card is
  // reached.
  EXPECT_TRUE(g.State().chkRememberSelection);
  g.ToCard(WizardCard::CardOwnFiles);
  EXPECT_EQ(g.State().ownFiles.size(), 2u);
  EXPECT_TRUE(g.State().ChkRemFiles);
}

TEST(WizardCards, OfficeProgramsThatMustBeClosed) {
  struct Case {
    std::u16string program;
    std::u16string_view message;
  };
  // The lower-case program name is still recognised as running.
  const Case cases[] = {{u"WINWORD.EXE", msg::kCloseWord}, {u"onenote.exe", msg::kCloseOneNote}};
  for (const auto& c : cases) {
    WizardFixture f;
    // The process is registered before Open, so it is running when the office/browser card checks
    // it.
    f.fake.processControl.AddProgram(u"C:\\Programme\\Office\\" + c.program);
    f.Open(WizardMode::Interactive);
    f.ToCard(WizardCard::CardOfficeBrowser);
    f.flow->BtnNextClick();
    EXPECT_EQ(f.State().card, WizardCard::CardOfficeBrowser);
    EXPECT_EQ(f.Messages(), std::vector<std::u16string>{std::u16string(c.message)});
    // Unticking the element that needs the running program lifts the check, and the same Next then
    // passes.
    f.flow->ElementClick(c.program == u"WINWORD.EXE" ? u"CBSave33" : u"CBSave34", false);
    f.flow->BtnNextClick();
    EXPECT_EQ(f.State().card, WizardCard::CardOwnFiles);
  }
}

// Registers a browser under the machine's StartMenuInternet key, with the display name as the
// key's default value.
void InstallEdge(WizardFixture& f) {
  f.fake.registry
      .CreateKey(platform::RegRoot::LocalMachine, u"SOFTWARE\\Clients\\StartMenuInternet\\Microsoft Edge",
                 platform::kKeyAllAccess)
      ->WriteValue(u"", platform::RegString(u"Microsoft Edge"));
}

TEST(WizardCards, EdgeIsClosedNowOrByTheAutomatedBackup) {
  WizardFixture f;
  InstallEdge(f);
  // The Chromium-based Edge runs as msedge.exe.
  f.fake.processControl.AddProgram(u"C:\\Program Files (x86)\\Microsoft\\Edge\\Application\\msedge.exe");
  f.Open(WizardMode::Interactive);
  f.ToCard(WizardCard::CardOfficeBrowser);
  EXPECT_TRUE(f.Box(u"CBSave35").ticked);
  EXPECT_EQ(f.Box(u"CBSave35").caption, u"Microsoft &Edge (Chromium) Favoriten, Top-Sites, Verlauf");
  // The queued Yes answers the close question, which ends the running process.
  f.fake.prompter.Answer(platform::kIdYes);
  f.flow->BtnNextClick();
  // Even after Yes, the wizard stays on the card; only the next Next moves on.
  EXPECT_EQ(f.State().card, WizardCard::CardOfficeBrowser);
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{msg::kCloseEdge});
  EXPECT_FALSE(f.fake.processControl.Running(u"msedge.exe"));
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, WizardCard::CardOwnFiles);

  WizardFixture g;
  InstallEdge(g);
  // In automation mode nothing needs to be closed now. The question instead asks whether the
  // scheduled run should close the browser.
  g.Open(WizardMode::Automation);
  g.ToCard(WizardCard::CardOfficeBrowser);
  // No is stored in the task file: the browser stays ticked, but the run will not close it.
  g.fake.prompter.Answer(platform::kIdNo);
  g.ToCard(WizardCard::CardAutomat);
  EXPECT_EQ(
      g.Messages(),
      std::vector<std::u16string>{
          u"Da der Browser \"Microsoft Edge\" standardmäßig immer mit Windows gestartet wird, muss dieser "
          u"durch Zentrova automatisch beendet werden. Ansonsten erfolgt keine Sicherung!\r\n\r\nSoll der "
          u"Edge Browser bei der automatisierten Sicherung automatisch beendet werden?"});
  // The save dialog's queued answer names the task file the click writes.
  g.view.saveAnswers = {u"C:\\Aufgaben\\Edge.zvt"};
  g.flow->BtnSaveBatchClick();
  const auto task = automation::ReadTaskFile(g.fake.platform, u"C:\\Aufgaben\\Edge.zvt");
  ASSERT_TRUE(task);
  EXPECT_FALSE(task->closeEdge);
  EXPECT_TRUE(task->Ticked(u"EDG"));
}

TEST(WizardCards, ImapDeliveryQuestionOffersTheGuide) {
  for (int answer : {platform::kIdYes, platform::kIdNo}) {
    WizardFixture f;
    test::ProfileFixture profile(f.fake.registry, std::u16string(kProfilesRoot) + u"\\Büro");
    // Writes a binary text value to store A. The test name states that the wizard takes this as
    // IMAP delivery into that store.
    profile.Write(kStoreA, {{u"001e3d09", test::BinText(u"INTERSTORE")}});
    f.Open(WizardMode::Interactive);
    f.ToCard(WizardCard::CardDataFiles);
    f.fake.prompter.Answer(answer);
    f.flow->BtnNextClick();
    ASSERT_EQ(f.Messages(), std::vector<std::u16string>{msg::kImapQuestion});
    // Keeps only the low four bits of the flags, which hold the button set; the question is asked
    // with Yes/No.
    EXPECT_EQ(f.fake.prompter.shown()[0].flags & 0xF, platform::kMbYesNo);
    // Yes opens the help page and keeps the user on the data-file card; No goes on to the elements
    // card without a launch.
    if (answer == platform::kIdYes) {
      EXPECT_EQ(f.State().card, WizardCard::CardDataFiles);
      ASSERT_EQ(f.launcher.launches.size(), 1u);
      EXPECT_EQ(f.launcher.launches[0].file, kImapDeliveryHelpAddress);
    } else {
      EXPECT_EQ(f.State().card, WizardCard::CardElements);
      EXPECT_TRUE(f.launcher.launches.empty());
    }
  }
}

TEST(WizardCards, ProfileNameWithEscapesAndOldFormatFiles) {
  WizardFixture f;
  // "Bü" as the registry writes it, and a default data file in the old 8-bit format above 1.5 GiB.
  const std::u16string name = u"B[\x7C\x7F";
  test::ProfileFixture profile(f.fake.registry, std::u16string(kProfilesRoot) + u"\\" + name);
  profile.PstStore(kStoreA, kServiceA, u"C:\\Mail\\alt.pst", u"Alt", true);
  profile.List(outlook::layout::kStoreProviders, {kStoreA});
  // Built with an explicit length of 2 so that the embedded zero byte stays in the string; the
  // plain literal would end at it.
  std::string header = std::string("!BDN") + std::string(6, '\0') + std::string("\x0e\x00", 2);
  f.fake.files.AddFile(u"C:\\Mail\\alt.pst", header);
  // 1700000000 bytes lies between 1.5 GiB (1610612736) and 2 GiB (2147483648), the band the hint
  // below describes.
  LargeFileView files(f.fake.files, u"C:\\Mail\\alt.pst", 1700000000);
  f.UsePorts({.files = &files});
  f.Open(WizardMode::Interactive);
  f.flow->BtnOutlookBackupClick();
  // Selects the first profile in registry order, which is the escaped name and not the default
  // profile.
  f.flow->IdentChange(0);  // registry order: the escaped name first
  // Yes to the profile-name message opens the FAQ page.
  f.fake.prompter.Answer(platform::kIdYes);
  f.flow->BtnNextClick();
  ASSERT_EQ(f.Messages().size(), 1u);
  // The message contains the raw name followed by two carriage returns.
  EXPECT_NE(f.Messages()[0].find(u"In diesem Fall: B[\x7C\x7F\r\r"), std::u16string::npos);
  ASSERT_EQ(f.launcher.launches.size(), 1u);
  EXPECT_EQ(f.launcher.launches[0].file, kProfileNameFaqAddress);
  ASSERT_EQ(f.State().dataFiles.size(), 1u);
  // The old-format file above the size band is marked red in the list, and the hint is shown once
  // under its own switch-off key.
  EXPECT_TRUE(f.State().dataFiles[0].red);
  ASSERT_EQ(f.hints.shown.size(), 1u);
  EXPECT_EQ(
      f.hints.shown[0].first,
      u"Die rot hervorgehobene Datendatei \"alt.pst\" ist noch im alten Outlook-Format und hat jetzt die "
      u"Größe von 1,5GB überschritten.\r\n\r\nÜberschreitet sie die Größe von 2GB, kann diese Datendatei "
      u"nicht mehr verwendet werden. Sie sollten daher das Format dieser Datendatei auf Unicode "
      u"umstellen!");
  EXPECT_EQ(f.hints.shown[0].second, u"again_ansiPSTcheck");
}

TEST(WizardCards, WithoutOutlookOnlyBrowsersAndOwnFiles) {
  WizardFixture f;
  // Version 0 leaves the wizard without Outlook data, so only browsers and own files remain.
  f.Open(WizardMode::Interactive, 0);
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{std::u16string(outlook::kNoOutlookFound) +
                                                      msg::kOnlyAdditionalContent});
  EXPECT_FALSE(f.State().outlookStartButtonsVisible);
  EXPECT_EQ(f.State().browserStartText, msg::kBrowserOnlyText);
  f.flow->BtnBrowserBackupClick();
  EXPECT_EQ(f.State().card, WizardCard::CardProfile);
  EXPECT_TRUE(f.State().BtnNext.enabled);
  // Next from the profile card skips the data-file and element cards and goes straight to the
  // office/browser card.
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, WizardCard::CardOfficeBrowser);
  // In this mode the browser card starts with nothing ticked.
  EXPECT_FALSE(f.Box(u"CBSave38").ticked) << "nothing is ticked until the user ticks it";
  f.flow->BtnBackClick();
  EXPECT_EQ(f.State().card, WizardCard::CardProfile);
}

TEST(WizardCards, ClosingBeforeTheRunAsks) {
  WizardFixture f;
  f.Open(WizardMode::Interactive);
  f.ToCard(WizardCard::CardElements);
  // No to the "selection not finished" question keeps the wizard open; the second cancel with Yes
  // closes it.
  f.fake.prompter.Answer(platform::kIdNo);
  f.flow->BtnCancelClick();
  EXPECT_FALSE(f.view.closed);
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{msg::kSelectionNotFinished});
  f.fake.prompter.Answer(platform::kIdYes);
  f.flow->BtnCancelClick();
  EXPECT_TRUE(f.view.closed);
  // An interactive wizard closes without ending the program; the scheduled runs in the run tests
  // end it.
  EXPECT_FALSE(f.flow->EndProgram());
  // Closing releases the keep-awake hold taken on opening.
  EXPECT_FALSE(f.awake.Awake());
}

}  // namespace
}  // namespace zn::app::wizard
