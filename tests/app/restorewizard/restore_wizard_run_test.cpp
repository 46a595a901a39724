// A whole restore through the wizard: Anna's backup, chosen on its cards, comes back on Bernd's
// computer into his profile "Büro"; what is not chosen stays away.
#include <gtest/gtest.h>

#include "RestoreWizardFixture.h"
#include "app/restorewizard/RestoreWizardMessages.h"
#include "outlook/DataFiles.h"
#include "platform/Prompter.h"
#include "restore/ProfileStaging.h"
#include "restore/RestoreRun.h"
#include "support/Printing.h"
#include "text/Utf.h"

namespace zn::app::restorewizard {
namespace {

namespace msg = messages;

// Where the restored Büro.pst is expected on the target computer.
constexpr char16_t kNewPst[] = u"D:\\Daten\\Dokumente\\Outlook-Dateien\\Büro.pst";
// The target user's roaming Microsoft folder, under which signatures, printer settings and
// templates land.
constexpr char16_t kRoaming[] = u"D:\\Profile\\Bernd\\AppData\\Roaming\\Microsoft\\";

// Joins the report lines so a failing expectation can print the whole report.
std::u16string ReportText(const RestoreWizardViewState& state) {
  std::u16string text;
  for (const auto& line : state.report) text += line + u"\n";
  return text;
}

// Templates are unticked and the second own file is removed. After the run the PST, signatures and
// printer settings are there and the templates are not.
TEST(RestoreWizardRun, SelectiveRestorePutsTheChosenDataBack) {
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open();
  f.ToCard(RestoreWizardCard::CardElemente);
  f.flow->ElementClick(u"Templates", false);
  f.ToCard(RestoreWizardCard::CardDateien);
  const std::vector<std::u16string> ownFiles = f.State().ownFiles;
  ASSERT_EQ(ownFiles.size(), 2u);
  f.flow->BtnRemoveClick({1});
  f.ToCard(RestoreWizardCard::CardEndAuswahl);
  // Answered before Next because the question comes within the same click.
  f.fake.prompter.Answer(platform::kIdYes);  // show the account passwords
  f.flow->BtnNextClick();

  EXPECT_EQ(f.State().card, RestoreWizardCard::CardRestore) << zn::test::PrintToString(ReportText(f.State()));
  auto& files = f.fake.files;
  EXPECT_TRUE(files.Content(kNewPst) == std::string(300000, 'p'));
  EXPECT_EQ(files.Content(std::u16string(kRoaming) + u"Signatures\\Anna.htm"), "<p>Anna</p>");
  EXPECT_EQ(files.Content(std::u16string(kRoaming) + u"Outlook\\OutlPrnt"), "printer");
  EXPECT_FALSE(files.FileExists(std::u16string(kRoaming) + u"Templates\\Kunden\\Mahnung.oft"))
      << "templates were not chosen";
  // Of the own files only the one left in the list.
  EXPECT_EQ(files.FileExists(u"D:\\Daten\\Dokumente\\Briefe\\Antrag.txt"),
            ownFiles[0].find(u"Antrag") != std::u16string::npos);
  EXPECT_EQ(files.FileExists(u"D:\\Daten\\Dokumente\\Łódź Beleg.txt"),
            ownFiles[0].find(u"Beleg") != std::u16string::npos);

  // Reading Büro's data files back from the registry shows the new PST registered first, and the
  // staging key is gone.
  outlook::MailProfile profile;
  profile.ProfilName = u"Büro";
  outlook::ReadDataFiles(f.fake.platform, profile, restore::test::kProfiles16, false);
  ASSERT_FALSE(profile.FDataFile.empty());
  EXPECT_EQ(profile.FDataFile[0], kNewPst);
  EXPECT_EQ(
      f.fake.registry.OpenKey(platform::RegRoot::CurrentUser, restore::kStagingRoot, platform::kKeyRead),
      nullptr);

  // The card after the run, the log, the passwords and the last word.
  EXPECT_EQ(f.State().BtnNext.caption, u"&Report");
  // After the run, Next becomes Report, Back is disabled and Cancel becomes Beenden. A log lands
  // in the backup folder.
  EXPECT_TRUE(f.State().BtnNext.enabled);
  EXPECT_FALSE(f.State().BtnBack.enabled);
  EXPECT_EQ(f.State().BtnCancel.caption, u"&Beenden");
  EXPECT_FALSE(f.State().busy);
  EXPECT_FALSE(f.fake.files.List(kBackupFolder, u"Büro_Restore_*.log").empty());
  ASSERT_EQ(f.view.passwordWindows.size(), 1u);
  // The account password appears in its own window but never in the report.
  EXPECT_NE(f.view.passwordWindows[0].find(u"Sommer / 2024"), std::u16string::npos);
  EXPECT_EQ(ReportText(f.State()).find(u"Sommer / 2024"), std::u16string::npos);
  EXPECT_TRUE(f.Shown(msg::kShowPasswords));
  EXPECT_EQ(f.Messages().back(), msg::kRestoreDone);
  // The overview lists what ran, the data files first.
  ASSERT_FALSE(f.State().overview.empty());
  // The overview starts with the data files. Signaturen shows picture 1 and Templates has no line
  // at all.
  EXPECT_EQ(f.State().overview.front().key, u"DataFiles");
  bool signatures = false, templates = false;
  for (const auto& line : f.State().overview) {
    if (line.key == u"Signaturen") signatures = line.picture == 1;
    templates = templates || line.key == u"Templates";
  }
  EXPECT_TRUE(signatures);
  EXPECT_FALSE(templates);
  EXPECT_EQ(f.State().progressPosition, f.State().progressMax);

  f.flow->BtnNextClick();
  // The report card offers no further step, and closing a finished wizard asks nothing.
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardReport);
  EXPECT_FALSE(f.State().BtnNext.enabled);
  // Done: closing asks nothing.
  const size_t messages = f.Messages().size();
  f.view.CloseWizard();
  EXPECT_TRUE(f.view.closed);
  EXPECT_EQ(f.Messages().size(), messages);
}

// Cancel while the data file is written: a "No" lets the run go on, a "Yes" stops it; the half
// written file is gone, the elements after it stay away, the log says so, and the wizard closes
// without asking again and without starting Outlook.
TEST(RestoreWizardRun, CancelDuringTheRunStopsItAndClosesTheWizard) {
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  // fullReport is true, so a FullReport log is expected even though the run is cancelled.
  f.Open(16, true);
  f.ToCard(RestoreWizardCard::CardEndAuswahl);
  int clicks = 0;
  bool cancelWhileRunning = false;
  // Runs whenever the flow lets the window process messages during the run. It acts only while the
  // first overview line, DataFiles, is in the state the code calls writingDataFiles (picture 9),
  // and at most twice.
  f.view.userMeanwhile = [&] {
    const auto& overview = f.State().overview;
    const bool writingDataFiles =
        !overview.empty() && overview[0].key == u"DataFiles" && overview[0].picture == 9;
    if (!writingDataFiles || clicks == 2) return;
    // Records whether Cancel is enabled in the middle of the run.
    cancelWhileRunning = f.State().BtnCancel.enabled;
    // The first click answers No and the run goes on, so the hook fires again. The second answers
    // Yes and stops it, and clicks == 2 then ends the hook's work.
    f.fake.prompter.Answer(++clicks == 1 ? platform::kIdNo : platform::kIdYes);
    f.flow->BtnCancelClick();
  };
  f.flow->BtnNextClick();

  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(cancelWhileRunning);
  EXPECT_TRUE(f.view.closed);
  // Both questions are the same close question, and the wizard closes without a third one.
  EXPECT_EQ(f.Messages(), (std::vector<std::u16string>{msg::kCloseUnfinished, msg::kCloseUnfinished}));
  // The partly written PST is removed, and the signatures, which come after it, are never written.
  EXPECT_FALSE(f.fake.files.FileExists(kNewPst));
  EXPECT_FALSE(f.fake.files.FileExists(std::u16string(kRoaming) + u"Signatures\\Anna.htm"));
  EXPECT_TRUE(f.outlookStarts.empty());
  const auto logs = f.fake.files.List(kBackupFolder, u"Büro_Restore_*.log");
  ASSERT_EQ(logs.size(), 1u);
  const std::string log = f.fake.files.Content(std::u16string(kBackupFolder) + logs[0].name);
  // The log is UTF-16LE, so the BOM is skipped before decoding and searching for the cancelled
  // line.
  EXPECT_NE(text::FromUtf16Le(log.substr(text::kUtf16LeBom.size())).find(restore::kRestoreCancelledLine),
            std::u16string::npos);
  EXPECT_EQ(f.fake.files.List(kBackupFolder, u"FullReport_2*.log").size(), 1u);
  // A cancelled run still removes the staging key.
  EXPECT_EQ(
      f.fake.registry.OpenKey(platform::RegRoot::CurrentUser, restore::kStagingRoot, platform::kKeyRead),
      nullptr);
}

// Outlook is started after the summary is reached. Finish checks again, stays on the summary with
// kCloseOutlook and writes nothing; lower-case outlook.exe is caught like OUTLOOK.EXE in the cards
// test.
TEST(RestoreWizardRun, OutlookStartedMeanwhileKeepsTheSummary) {
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open();
  f.ToCard(RestoreWizardCard::CardEndAuswahl);
  f.fake.processControl.AddProgram(u"outlook.exe");
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardEndAuswahl);
  EXPECT_EQ(f.Messages().back(), msg::kCloseOutlook);
  EXPECT_FALSE(f.fake.files.FileExists(kNewPst));
}

TEST(RestoreWizardRun, WithoutOutlookRestoresOwnFilesOnly) {
  RestoreWizardFixture f;
  f.PutBackup(u"Büro", RestoreWizardFixture::AnnasBackup());
  f.Open(0);
  f.flow->BtnWithoutOutlookClick();
  f.ToCard(RestoreWizardCard::CardEndAuswahl);
  // Without Outlook the summary says so and only own files are written: no PST, no signature, no
  // ohneOutlook profile key and no Outlook start.
  EXPECT_NE(f.State().summary.find(u"ohne Outlook"), std::u16string::npos);
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, RestoreWizardCard::CardRestore);
  EXPECT_EQ(f.fake.files.Content(u"D:\\Daten\\Dokumente\\Briefe\\Antrag.txt"), "Antrag");
  EXPECT_FALSE(f.fake.files.FileExists(kNewPst));
  EXPECT_FALSE(f.fake.files.FileExists(std::u16string(kRoaming) + u"Signatures\\Anna.htm"));
  EXPECT_EQ(f.fake.registry.OpenKey(platform::RegRoot::CurrentUser,
                                    std::u16string(restore::test::kProfiles16) + u"\\ohneOutlook",
                                    platform::kKeyRead),
            nullptr);
  EXPECT_TRUE(f.outlookStarts.empty());
}

}  // namespace
}  // namespace zn::app::restorewizard
