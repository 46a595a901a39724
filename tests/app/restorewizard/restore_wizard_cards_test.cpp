// The cards of the restore wizard one by one: what each shows on entering, what Next and Back
// check and where they lead, in the three kinds of restore.
#include <gtest/gtest.h>

#include <algorithm>

#include "RestoreWizardFixture.h"
#include "app/restorewizard/RestoreWizardMessages.h"
#include "app/viewer/BackupChoice.h"
#include "app/viewer/ViewerMessages.h"
#include "foundation/RegistryHelpers.h"
#include "outlook/ProfileLayout.h"
#include "outlook/VersionChoice.h"
#include "platform/Prompter.h"
#include "restore/BrowserElementRestores.h"
#include "restore/ProfileStaging.h"

namespace zn::app::restorewizard {
namespace {

namespace msg = messages;
using restore::test::kPassword;

// One day, 86,400 seconds in 100-ns ticks. The backup card test uses it to space file times 100,
// 200 and 300 days apart.
constexpr uint64_t kDay = 864000000000ull;         // in FILETIME units
// The base time those offsets are added to. The tests rely on the order of the resulting times,
// not on their values.
constexpr uint64_t k2026 = 134117000000000000ull;  // early in 2026

// Before a mode button is pressed, neither Back nor Next is visible, so only the mode buttons,
// Help and Cancel lead anywhere.
TEST(RestoreWizardStart, OnlyHelpAndCancelOnTheFirstCard) {
  RestoreWizardFixture f;
  f.Open();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardStart);
  // The caption carries program version 11.20, which a backup's Version= entry is compared with on
  // the backup card.
  EXPECT_EQ(f.State().caption, u"Zentrova 11.20 : Daten wiederherstellen");
  EXPECT_FALSE(f.State().BtnBack.visible);
  EXPECT_FALSE(f.State().BtnNext.visible);
  EXPECT_TRUE(f.State().BtnHelp.visible);
  EXPECT_EQ(f.State().folder, kBackupFolder);
  // RecordingView only records the help page name instead of opening it.
  f.flow->BtnHelpClick();
  EXPECT_EQ(f.view.helpPages, std::vector<std::u16string>{u"restore.html"});
}

// Both Outlook buttons need an installed and closed Outlook; the card stays otherwise.
TEST(RestoreWizardStart, OutlookButtonsNeedAClosedOutlook) {
  // Two reasons to refuse: Outlook version 0 means none is installed, or OUTLOOK.EXE is in the
  // fake process list. Each reason is tried with both buttons on a fresh fixture.
  struct Case {
    int outlookVersion;
    bool outlookRunning;
    const char16_t* message;
  };
  const Case cases[] = {{0, false, outlook::kNoOutlookFound}, {16, true, msg::kCloseOutlook}};
  for (const Case& c : cases) {
    // Pointers to member functions let one loop body drive both buttons. The call below picks one
    // through (*f.flow).*button.
    for (auto button : {&RestoreWizardFlow::BtnSelectiveClick, &RestoreWizardFlow::BtnProfileImageClick}) {
      RestoreWizardFixture f;
      // The program is added before Open and the click, so it is running whenever the flow looks.
      if (c.outlookRunning) f.fake.processControl.AddProgram(u"OUTLOOK.EXE");
      f.Open(c.outlookVersion);
      ((*f.flow).*button)();
      // When refused, the card stays, exactly one message appears and syncStops stays 0, so sync
      // programs are stopped only after the Outlook check passes.
      EXPECT_EQ(f.State().card, RestoreWizardCard::CardStart);
      EXPECT_EQ(f.Messages(), std::vector<std::u16string>{c.message});
      EXPECT_EQ(f.syncStops, 0);
    }
  }
}

// With Outlook 16 installed and closed, Selective stops sync programs once, shows the version with
// its bitness, offers WithoutOutlook unticked and keeps the 1:1 test panel hidden.
TEST(RestoreWizardStart, SelectiveStopsSyncProgramsAndShowsTheOutlookInUse) {
  RestoreWizardFixture f;
  f.Open();
  f.flow->BtnSelectiveClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardSelectBackup);
  EXPECT_EQ(f.State().mode, RestoreWizardMode::Selective);
  EXPECT_EQ(f.syncStops, 1);
  EXPECT_EQ(f.State().installedVersion, u"Outlook ab 2016 (64 Bit)");
  EXPECT_TRUE(f.LineOf(u"WithoutOutlook").visible);
  EXPECT_FALSE(f.LineOf(u"WithoutOutlook").checked);
  EXPECT_FALSE(f.State().testPanelVisible);
  EXPECT_TRUE(f.State().BtnBack.visible);
}

TEST(RestoreWizardStart, WithoutOutlookNeedsNoOutlook) {
  RestoreWizardFixture f;
  f.Open(0);
  // With no Outlook, only this button proceeds. It ticks WithoutOutlook itself, leaves the
  // installed version empty and stops no sync programs.
  f.flow->BtnWithoutOutlookClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardSelectBackup);
  EXPECT_EQ(f.State().mode, RestoreWizardMode::WithoutOutlook);
  EXPECT_TRUE(f.LineOf(u"WithoutOutlook").checked);
  EXPECT_TRUE(f.State().installedVersion.empty());
  EXPECT_EQ(f.syncStops, 0);
}

// "1 Auswahl des Backups".

TEST(RestoreWizardBackupCard, EmptyOrMissingFolderLeavesNextDisabled) {
  // The folder holds no backup yet, hence the no-backup notice and a disabled Next.
  RestoreWizardFixture f;
  f.Open();
  f.flow->BtnSelectiveClick();
  EXPECT_EQ(f.State().notice, viewer::kNoBackupFound);
  EXPECT_FALSE(f.State().BtnNext.enabled);
  // EditFolderExit applies the typed path. It does not exist in the fake file system, so the
  // notice changes to the missing-folder one.
  f.flow->EditFolderExit(u"E:\\Nirgends");
  EXPECT_EQ(f.State().notice, viewer::kFolderMissing);
  EXPECT_FALSE(f.State().BtnNext.enabled);
  // A disabled Next is refused even when called directly.
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardSelectBackup);
}

// The list reads Alt, Neu, Zwischen regardless of date, but the preselection follows file time.
// Neu has the largest (base + 300 days), so index 1 is chosen and its version, size and date fill
// the details.
TEST(RestoreWizardBackupCard, NewestBackupIsPreselectedWithItsDetails) {
  RestoreWizardFixture f;
  f.PutBackup(u"Alt", RestoreWizardFixture::AnnasBackup(), k2026 + kDay * 100);
  f.PutBackup(u"Neu", RestoreWizardFixture::AnnasBackup(), k2026 + kDay * 300);
  f.PutBackup(u"Zwischen", RestoreWizardFixture::AnnasBackup(), k2026 + kDay * 200);
  f.Open();
  f.flow->BtnSelectiveClick();
  EXPECT_EQ(f.State().backups, (std::vector<std::u16string>{u"Alt", u"Neu", u"Zwischen"}));
  EXPECT_EQ(f.State().selected, 1);
  EXPECT_TRUE(f.State().BtnNext.enabled);
  EXPECT_EQ(f.State().version, u"Outlook ab 2016");
  EXPECT_FALSE(f.State().size.empty());
  EXPECT_FALSE(f.State().date.empty());
  // The backup was made with the current version 11.20, so no version warning is shown.
  EXPECT_TRUE(f.Messages().empty());
}

TEST(RestoreWizardBackupCard, ChangeSelectsTheChosenFile) {
  RestoreWizardFixture f;
  f.PutBackup(u"Alt", RestoreWizardFixture::AnnasBackup(), k2026 + kDay * 100);
  f.PutBackup(u"Neu", RestoreWizardFixture::AnnasBackup(), k2026 + kDay * 300);
  f.Open();
  f.flow->BtnSelectiveClick();
  // BtnChangeClick takes the next queued answer of the file prompt. The chosen Alt.zentrova is the
  // list's index 0.
  f.view.backupFiles.push_back(u"D:\\Sicherungen\\Alt.zentrova");
  f.flow->BtnChangeClick();
  EXPECT_EQ(f.State().selected, 0);
}

TEST(RestoreWizardBackupCard, NewerProgramVersionWarnsButGoesOn) {
  RestoreWizardFixture f;
  // Patched keeps the length, so 11.20 becomes 12.50 in place.
  f.PutBackup(u"Neu", RestoreWizardFixture::Patched(RestoreWizardFixture::AnnasBackup(), "Version=11.20",
                                                    "Version=12.50"));
  f.Open();
  f.flow->BtnSelectiveClick();
  // A newer backup program gives one message quoting both versions, yet Next stays enabled and the
  // profile card is still reachable.
  ASSERT_EQ(f.Messages().size(), 1u);
  EXPECT_NE(f.Messages()[0].find(u"Version der zur Sicherung genutzten Software: V12.50\r\n"
                                 u"Version der aktuell verwendeten Software: V11.20"),
            std::u16string::npos);
  EXPECT_TRUE(f.State().BtnNext.enabled);
  f.ToCard(RestoreWizardCard::CardProfile);
}

TEST(RestoreWizardBackupCard, WrongPasswordStaysOnTheCard) {
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open();
  f.flow->BtnSelectiveClick();
  // Each Next pops one prompt answer. A wrong password keeps the card and shows kWrongPassword, a
  // cancelled prompt keeps it silently, and the right one leads to the profile card and is kept in
  // the session.
  f.view.passwords.push_back("Falsch");
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardSelectBackup);
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{viewer::kWrongPassword});
  f.view.passwords.push_back(std::nullopt);  // cancelled: no message
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardSelectBackup);
  EXPECT_EQ(f.Messages().size(), 1u);
  f.view.passwords.push_back(kPassword);
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardProfile);
  EXPECT_EQ(f.flow->Session().ZipPassword, kPassword);
}

// The 1:1 test panel: the version table and the completeness of the backup.
TEST(RestoreWizardBackupCard, ProfileImageTests) {
  // outlookInBackup replaces the Version line of [Office] in the comment, outlookHere is the
  // installed Outlook, and oneToOne is the backup's 1:1 flag. The pictures are 1 for a passed test
  // and 0 for a failed one.
  struct Case {
    const char* outlookInBackup;
    int outlookHere;
    const char* oneToOne;
    int versionPicture, completePicture;
  };
  // 16 into 16 and 14 into 16 pass the version test, 16 into 14 fails it, and 1x1=0 fails
  // completeness. Next is enabled only when both pictures are 1.
  const Case cases[] = {
      {"Version=16", 16, "1x1=1", 1, 1},
      {"Version=14", 16, "1x1=1", 1, 1},
      {"Version=16", 14, "1x1=1", 0, 1},
      {"Version=16", 16, "1x1=0", 1, 0},
  };
  for (const Case& c : cases) {
    RestoreWizardFixture f;
    std::string backup =
        RestoreWizardFixture::Patched(RestoreWizardFixture::AnnasBackup(), "1x1=0", c.oneToOne);
    // The section header is matched together with the line, so only the Office version changes,
    // not the program's Version=11.20.
    backup = RestoreWizardFixture::Patched(backup, "[Office]\r\nVersion=16",
                                           std::string("[Office]\r\n") + c.outlookInBackup);
    f.PutBackup(u"Büro", backup);
    f.Open(c.outlookHere);
    // The panel is read right after the button, before any Next click.
    f.flow->BtnProfileImageClick();
    EXPECT_TRUE(f.State().testPanelVisible);
    EXPECT_EQ(f.State().imageProfile, u"Büro");
    EXPECT_EQ(f.State().versionTestPicture, c.versionPicture) << c.outlookInBackup << " " << c.outlookHere;
    EXPECT_EQ(f.State().completenessTestPicture, c.completePicture);
    EXPECT_EQ(f.State().BtnNext.enabled, c.versionPicture == 1 && c.completePicture == 1);
  }
}

// "2 Auswahl des Profils".

TEST(RestoreWizardProfileCard, SingleProfileIsChosenWithItsWarning) {
  // A single profile in the registry is preselected, and the warning names it as the profile whose
  // data is overwritten.
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open();
  f.ToCard(RestoreWizardCard::CardProfile);
  EXPECT_EQ(f.State().profiles, std::vector<std::u16string>{u"Büro"});
  EXPECT_EQ(f.State().profileIndex, 0);
  EXPECT_NE(f.State().profileWarning.find(u"Daten des Profils \"Büro\" durch"), std::u16string::npos);
  EXPECT_TRUE(f.State().BtnNext.enabled);
}

TEST(RestoreWizardProfileCard, NoProfileLeadsOnOnlyWithoutOutlookData) {
  RestoreWizardFixture f;
  // Deleting the whole Outlook 16 profiles key leaves no profile, so the card shows kNoProfile and
  // refuses Next.
  foundation::RegistryHelpers(f.fake.registry, f.fake.system)
      .DeleteKeyTree(foundation::kRootCurrentUser, restore::test::kProfiles16);
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open();
  f.ToCard(RestoreWizardCard::CardProfile);
  EXPECT_TRUE(f.State().profiles.empty());
  EXPECT_EQ(f.State().profileWarning, msg::kNoProfile);
  EXPECT_FALSE(f.State().BtnNext.enabled);
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardProfile);
  // Ticking WithoutOutlook enables Next and skips the Outlook cards. The options card comes next,
  // with Outlook lines such as Signaturen disabled and no data file ticked.
  f.flow->ElementClick(u"WithoutOutlook", true);
  EXPECT_TRUE(f.State().BtnNext.enabled);
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardOptionen);
  EXPECT_FALSE(f.LineOf(u"Signaturen").enabled);
  for (const auto& row : f.State().dataFiles) EXPECT_FALSE(row.ticked);
  // Back leads past the skipped cards.
  f.flow->BtnBackClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardSelectBackup);
}

TEST(RestoreWizardProfileCard, UntickingWithoutOutlookOffersOutlookDataAgain) {
  RestoreWizardFixture f;
  // Creating the global section key of Privat is enough for it to count as a second profile.
  f.fake.registry.CreateKey(
      platform::RegRoot::CurrentUser,
      std::u16string(restore::test::kProfiles16) + u"\\Privat\\" + outlook::layout::kGlobalSection,
      platform::kKeyAllAccess);
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open();
  f.ToCard(RestoreWizardCard::CardProfile);
  ASSERT_EQ(f.State().profiles.size(), 2u);
  // With two profiles, Next starts disabled until a choice is made.
  EXPECT_FALSE(f.State().BtnNext.enabled);
  f.flow->ElementClick(u"WithoutOutlook", true);
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardOptionen);
  // Back skips to the backup card, as in the test above. Next from there returns to the profile
  // card with both profiles still listed.
  f.flow->BtnBackClick();
  f.flow->BtnNextClick();
  ASSERT_EQ(f.State().card, RestoreWizardCard::CardProfile);
  EXPECT_EQ(f.State().profiles.size(), 2u);
  f.flow->ElementClick(u"WithoutOutlook", false);
  // Büro is found by name rather than by an assumed index. With WithoutOutlook unticked, the
  // regular path leads to the element card with Outlook lines and the first data file ticked, and
  // the profile is stored in the session.
  const auto buero = std::find(f.State().profiles.begin(), f.State().profiles.end(), u"Büro");
  ASSERT_NE(buero, f.State().profiles.end());
  f.flow->ProfileListChange(static_cast<int>(buero - f.State().profiles.begin()));
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardElemente);
  EXPECT_TRUE(f.LineOf(u"Signaturen").checked);
  EXPECT_TRUE(f.State().dataFiles.at(0).ticked);
  EXPECT_EQ(f.flow->Session().ZNUFiles.ProfilName, u"Büro");
}

TEST(RestoreWizardProfileCard, ProfileImageOffersTheBackedUpProfileLocked) {
  RestoreWizardFixture f;
  // A 1:1 backup restored as a profile image: the profile card offers only the backed-up profile
  // and locks the list.
  f.PutBackup(u"Büro", RestoreWizardFixture::Patched(RestoreWizardFixture::AnnasBackup(), "1x1=0", "1x1=1"));
  f.Open();
  f.flow->BtnProfileImageClick();
  f.view.passwords.push_back(kPassword);
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardProfile);
  EXPECT_FALSE(f.State().profileListEnabled);
  EXPECT_EQ(f.State().profiles, std::vector<std::u16string>{u"Büro"});
  f.flow->BtnNextClick();  // the element card is passed by
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardOfficeBrowser);
  // OptEMail, which is ticked in a selective run (see the element card test), stays unticked here.
  EXPECT_FALSE(f.LineOf(u"OptEMail").checked);
  // Back skips the element card as well.
  f.flow->BtnBackClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardProfile);
}

// "3 Auswahl der Daten".

TEST(RestoreWizardElementCard, DataFilesAndWhatTheBackupOffers) {
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open();
  f.ToCard(RestoreWizardCard::CardElemente);
  // The backup's two data files are listed: Büro.pst first with a bracketed detail, then the
  // archive PST.
  ASSERT_EQ(f.State().dataFiles.size(), 2u);
  EXPECT_EQ(f.State().dataFiles[0].text.substr(0, 10), u"Büro.pst (");
  EXPECT_EQ(f.State().dataFiles[1].path, restore::test::kArchivePst);
  // Bernd's profile has no data files yet: the list is not his to change.
  EXPECT_FALSE(f.State().dataFileListEnabled);
  // Lines whose data the backup holds start enabled and ticked. RSS, VBAotm, Dicts, Firefox and IE
  // are disabled.
  for (auto key : {u"Signaturen", u"Templates", u"Printer", u"Filter", u"Cats", u"OptEMail"}) {
    EXPECT_TRUE(f.LineOf(key).enabled) << std::u16string(key).size();
    EXPECT_TRUE(f.LineOf(key).checked);
  }
  for (auto key : {u"RSS", u"VBAotm", u"Dicts", u"Firefox", u"IE"}) EXPECT_FALSE(f.LineOf(key).enabled);
  EXPECT_FALSE(f.State().ownFiles.empty());
}

TEST(RestoreWizardElementCard, FirstDataFileCarriesRulesAndCategories) {
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open();
  f.ToCard(RestoreWizardCard::CardElemente);
  // Filter and Cats follow data file 0 only. Unticking file 1 changes nothing, unticking file 0
  // unticks and disables both, and ticking it back restores both.
  f.flow->DataFileClick(1, false);  // another data file: no effect
  EXPECT_TRUE(f.LineOf(u"Filter").checked);
  f.flow->DataFileClick(0, false);
  for (auto key : {u"Filter", u"Cats"}) {
    EXPECT_FALSE(f.LineOf(key).checked);
    EXPECT_FALSE(f.LineOf(key).enabled);
  }
  f.flow->DataFileClick(0, true);
  for (auto key : {u"Filter", u"Cats"}) {
    EXPECT_TRUE(f.LineOf(key).checked);
    EXPECT_TRUE(f.LineOf(key).enabled);
  }
}

TEST(RestoreWizardElementCard, TooLittleRoomForTheDataFilesStaysOnTheCard) {
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open();
  f.ToCard(RestoreWizardCard::CardElemente);
  // 1000 free bytes on D: cannot hold the data files (the restored PST alone is 300,000 bytes), so
  // Next stays on the card and the view receives one shortage list naming D:.
  f.fake.volumes.drives[u'D'].freeBytes = 1000;
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardElemente);
  ASSERT_EQ(f.view.shortages.size(), 1u);
  EXPECT_EQ(f.view.shortages[0][0].drive, u"D:");
}

// "4 Auswahl der Optionen" and "5 Zusätzliche Daten".

TEST(RestoreWizardOptionCards, AllAndNoneTouchOnlyEnabledLines) {
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open();
  f.ToCard(RestoreWizardCard::CardOptionen);
  // None unticks the enabled lines and All ticks them back. OptTasks, which is disabled here,
  // stays unticked after All.
  f.flow->BtnNoneClick(RestoreWizardCard::CardOptionen);
  EXPECT_FALSE(f.LineOf(u"OptEMail").checked);
  f.flow->BtnAllClick(RestoreWizardCard::CardOptionen);
  EXPECT_TRUE(f.LineOf(u"OptEMail").checked);
  EXPECT_FALSE(f.LineOf(u"OptTasks").checked);
}

// Every program whose files a ticked line replaces must be closed first.
TEST(RestoreWizardOfficeBrowserCard, RunningProgramsKeepTheWizardOnTheCard) {
  // Each program is tried on a fresh fixture, with its line offered by patching its flag.
  struct Case {
    const char* flag;  // the comment's flag that offers the line
    const char16_t* key;
    const char16_t* process;
    std::u16string message;
  };
  const Case cases[] = {
      {"Firefox=0", u"Firefox", u"firefox.exe", restore::BrowserStillOpenText(u"Mozilla Firefox")},
      {"Chrome=0", u"Chrome", u"chrome.exe", restore::BrowserStillOpenText(u"Google Chrome")},
      {"Brave=0", u"Brave", u"brave.exe", restore::BrowserStillOpenText(u"Brave")},
      {"Vivaldi=0", u"Vivaldi", u"Vivaldi.exe", restore::BrowserStillOpenText(u"Vivaldi")},
      {"WQParts=0", u"WQParts", u"WINWORD.EXE", msg::kCloseWord},
      {"OneNote=0", u"OneNote", u"onenote.exe", msg::kCloseOneNote},
  };
  for (const Case& c : cases) {
    RestoreWizardFixture f;
    std::string flagOn(c.flag);
    // The trailing 0 becomes 1, e.g. Firefox=0 to Firefox=1, keeping the length that Patched
    // needs.
    flagOn.back() = '1';
    f.PutBackup(u"Büro", RestoreWizardFixture::Patched(RestoreWizardFixture::AnnasBackup(), c.flag, flagOn));
    f.Open();
    f.ToCard(RestoreWizardCard::CardOfficeBrowser);
    f.flow->ElementClick(c.key, true);
    ASSERT_TRUE(f.LineOf(c.key).checked) << c.flag;
    // The program starts only after the line is ticked, so it is the Next click that catches it.
    f.fake.processControl.AddProgram(c.process);
    f.flow->BtnNextClick();
    EXPECT_EQ(f.State().card, RestoreWizardCard::CardOfficeBrowser) << c.flag;
    EXPECT_TRUE(f.Shown(c.message)) << c.flag;
    // Closed, or left out: the wizard goes on.
    f.flow->ElementClick(c.key, false);
    // Once unticked, the line no longer needs the program closed, so Next reaches the own-files
    // card while the program still runs.
    f.flow->BtnNextClick();
    EXPECT_EQ(f.State().card, RestoreWizardCard::CardDateien) << c.flag;
  }
}

TEST(RestoreWizardOfficeBrowserCard, BackupOfTheOlderEdgeOffersNoEdgeLine) {
  RestoreWizardFixture f;
  // Edge=1 alone sets the flag, which is not enough to enable the line.
  f.PutBackup(u"Büro",
              RestoreWizardFixture::Patched(RestoreWizardFixture::AnnasBackup(), "Edge=0", "Edge=1"));
  f.Open();
  f.ToCard(RestoreWizardCard::CardOfficeBrowser);
  // The backup's Edge was the older one: nothing to offer.
  EXPECT_FALSE(f.LineOf(u"Edge").enabled);
}

// "6 Eigene Dateien" and "7 Ende der Auswahl".

TEST(RestoreWizardSummary, NothingChosenIsSaidInRed) {
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open();
  f.ToCard(RestoreWizardCard::CardElemente);
  // With every data file and line unticked, and OwnFilesIgnore ticked so own files are left out,
  // nothing remains to restore.
  f.flow->DataFilesAll(false);
  // The elements are copied first because each ElementClick changes the state they live in.
  for (const auto& line : std::vector<ElementLine>(f.State().elements))
    if (line.key != u"OwnFilesIgnore") f.flow->ElementClick(line.key, false);
  f.flow->ElementClick(u"OwnFilesIgnore", true);
  f.ToCard(RestoreWizardCard::CardEndAuswahl);
  // The last card shows kNothingChosen in red, with a disabled Finish button.
  EXPECT_EQ(f.State().summary, msg::kNothingChosen);
  EXPECT_TRUE(f.State().summaryRed);
  EXPECT_FALSE(f.State().BtnNext.enabled);
  EXPECT_EQ(f.State().BtnNext.caption, msg::kFinish);
  f.flow->BtnBackClick();
  // Leaving the last card gives Next its normal caption back.
  EXPECT_EQ(f.State().BtnNext.caption, msg::kNextCaption);
  // Unticking OwnFilesIgnore alone makes the own files a choice again, so the summary names backup
  // and profile and Finish is enabled.
  f.flow->ElementClick(u"OwnFilesIgnore", false);
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().summary,
            u"Das Backup \r   Büro\rwird in das Profil \r   Büro\reingespielt, wobei bereits "
            u"bestehende Daten überschrieben werden.");
  EXPECT_TRUE(f.State().BtnNext.enabled);
}

TEST(RestoreWizardOwnFiles, RemoveTakesTheSelectedRows) {
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open();
  f.ToCard(RestoreWizardCard::CardDateien);
  const auto before = f.State().ownFiles;
  ASSERT_GE(before.size(), 2u);
  // Remove stays disabled until a row is selected. Removing row 0 drops just that entry, keeps the
  // rest in order and clears the selection.
  EXPECT_FALSE(f.State().removeOwnFileEnabled);
  f.flow->OwnFileSelectionChange({0});
  EXPECT_TRUE(f.State().removeOwnFileEnabled);
  f.flow->BtnRemoveClick({0});
  EXPECT_EQ(f.State().ownFiles, std::vector<std::u16string>(before.begin() + 1, before.end()));
  EXPECT_FALSE(f.State().removeOwnFileEnabled);
}

// Back from "5 Zusätzliche Daten" without Outlook data leads to the backup card.
TEST(RestoreWizardBack, WithoutOutlookFromCardFiveLandsOnCardOne) {
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open(0);
  f.flow->BtnWithoutOutlookClick();
  f.view.passwords.push_back(kPassword);
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardOptionen);
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardOfficeBrowser);
  // Without Outlook, the password Next leads from card 1 straight to options, and Word preferences
  // are disabled on card 5.
  EXPECT_FALSE(f.LineOf(u"WordPrefs").enabled);
  f.flow->BtnBackClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardSelectBackup);
  EXPECT_TRUE(f.State().BtnNext.enabled);
}

// Closing goes through FormCloseQuery. A No keeps the wizard open after kCloseUnfinished is shown.
TEST(RestoreWizardClose, UnfinishedWizardAsksAndCleansUp) {
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open();
  f.ToCard(RestoreWizardCard::CardElemente);
  const std::u16string temp = f.flow->Session().ZNTempDir;
  // A read-only staged file and a nested key under the staging root are planted, so the cleanup
  // has to remove both.
  f.fake.files.AddFile(temp + u"zntprefs.zip", "alt", platform::kAttrReadOnly);
  f.fake.registry.CreateKey(platform::RegRoot::CurrentUser,
                            std::u16string(restore::kStagingRoot) + u"\\Büro\\x", platform::kKeyAllAccess);
  f.fake.prompter.Answer(platform::kIdNo);
  f.view.CloseWizard();
  EXPECT_FALSE(f.view.closed);
  EXPECT_EQ(f.Messages().back(), msg::kCloseUnfinished);
  // Yes closes the wizard, deletes the file despite its read-only flag and removes the whole
  // staging root key.
  f.fake.prompter.Answer(platform::kIdYes);
  f.view.CloseWizard();
  EXPECT_TRUE(f.view.closed);
  EXPECT_FALSE(f.fake.files.FileExists(temp + u"zntprefs.zip"));
  EXPECT_EQ(
      f.fake.registry.OpenKey(platform::RegRoot::CurrentUser, restore::kStagingRoot, platform::kKeyRead),
      nullptr);
}

}  // namespace
}  // namespace zn::app::restorewizard
