// Extracting through the wizard: the checks before anything is written, the files in the target
// folder byte for byte, names that clash or would leave the folder, the stop, and attaching the
// files through Outlook's automation or the profile's registry entries.
#include <gtest/gtest.h>

#include "ExtractWizardFixture.h"
#include "app/extractwizard/ExtractWizardMessages.h"
#include "archive/ZipWriter.h"
#include "platform/Prompter.h"
#include "restore/RestoreArchiveEvents.h"
#include "text/Format.h"

namespace zn::app::extractwizard {
namespace {

namespace msg = messages;
using restore::test::kArchivePst;
using restore::test::kPst;

// The target ends in a backslash, so paths of extracted files are built by appending the file
// name.
constexpr char16_t kTarget[] = u"D:\\Alte Post\\";
// Expected contents of Büro.pst and Archiv.pst after extraction; together they are 300000 + 70000
// = 370000 bytes, the space the shortage test expects as needed.
const std::string kAnnasPst(300000, 'p');
const std::string kAnnasArchive(70000, 'a');

// The wizard on the data-file card with the target folder set; profile -1: none chosen.
void ToExtract(ExtractWizardFixture& f, int profile = -1, bool withAutomation = true,
               std::u16string_view target = kTarget) {
  // The backup is stored before the wizard opens, and a profile is picked before moving to the
  // data-file card.
  f.PutBackup(u"Büro", ExtractWizardFixture::AnnasBackup());
  f.Open(withAutomation);
  if (profile >= 0) f.flow->ProfileListChange(profile);
  f.ToDataFiles();
  // Leaving the target edit takes the folder as the extraction target.
  f.flow->EditTargetExit(target);
}

TEST(ExtractWizardExtract, WithoutProfileTheFilesAreOnlyExtracted) {
  ExtractWizardFixture f;
  ToExtract(f);
  const auto before = f.ProfileDataFiles();
  f.flow->BtnExtractClick();
  // Both files arrive under their own names, since nothing in the folder clashes.
  EXPECT_EQ(f.FilesIn(kTarget), (std::vector<std::u16string>{u"Archiv.pst", u"Büro.pst"}));
  EXPECT_EQ(f.fake.files.Content(std::u16string(kTarget) + u"Büro.pst"), kAnnasPst);
  EXPECT_EQ(f.fake.files.Content(std::u16string(kTarget) + u"Archiv.pst"), kAnnasArchive);
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{msg::kDone});
  // Masking with 0xF0 keeps the icon part of the message-box flags, as in Win32 message boxes.
  EXPECT_EQ(f.fake.prompter.shown().back().flags & 0xF0u, 0x40u);  // information
  // With no profile chosen, no logon to Outlook happens, so nothing is attached.
  EXPECT_TRUE(f.automation.logons.empty());
  EXPECT_EQ(f.ProfileDataFiles(), before);
  EXPECT_EQ(f.State().progressPosition, 100);
  // The percentage is shown with a decimal comma and one decimal place.
  EXPECT_EQ(f.State().percent, u"100,0%");
  EXPECT_EQ(f.State().BtnClose.caption, u"&Schließen");
  // After a finished run the Extract button is enabled again and the close button reads
  // "Schließen" once more.
  EXPECT_TRUE(f.State().BtnExtract.enabled);
  // Each file was named in the status line while it was extracted.
  bool named = false;
  // Any recorded status line may match; it only needs to name Archiv.pst followed by " (".
  for (const auto& line : f.view.statusLines) named = named || line.starts_with(u"Status: Archiv.pst (");
  EXPECT_TRUE(named);
}

TEST(ExtractWizardExtract, OnlyTickedFilesAreExtracted) {
  ExtractWizardFixture f;
  ToExtract(f);
  // Unticking row 0 (Büro.pst) leaves only Archiv.pst to extract.
  f.flow->DataFileClick(0, false);
  f.flow->BtnExtractClick();
  EXPECT_EQ(f.FilesIn(kTarget), std::vector<std::u16string>{u"Archiv.pst"});
}

// Checks that refuse before anything is written.
TEST(ExtractWizardExtract, EmptyTargetAndOutlooksActiveFolderAreRefused) {
  // Each target is paired with the single message it must produce.
  struct Case {
    const char16_t* target;
    const char16_t* message;
  };
  // The last two targets are the same Outlook folder, once in lower case and without a trailing
  // backslash; both must be recognised.
  const Case cases[] = {
      {u"", msg::kTargetEmpty},
      {u"D:\\Profile\\Bernd\\AppData\\Local\\Microsoft\\Outlook\\", msg::kActiveOutlookFolder},
      {u"d:\\profile\\bernd\\appdata\\local\\microsoft\\outlook", msg::kActiveOutlookFolder}};
  for (const Case& c : cases) {
    ExtractWizardFixture f;
    ToExtract(f, -1, true, c.target);
    f.flow->BtnExtractClick();
    EXPECT_EQ(f.Messages(), std::vector<std::u16string>{c.message});
    // In no case may Büro.pst appear in Outlook's own folder.
    EXPECT_FALSE(
        f.fake.files.FileExists(u"D:\\Profile\\Bernd\\AppData\\Local\\Microsoft\\Outlook\\Büro.pst"));
    EXPECT_TRUE(f.State().BtnExtract.enabled);
    EXPECT_EQ(f.State().BtnClose.caption, u"&Schließen");
  }
  // A separate run checks that an empty target also puts the focus back on the target edit.
  ExtractWizardFixture f;
  ToExtract(f, -1, true, u"");
  f.flow->BtnExtractClick();
  EXPECT_EQ(f.view.focus, std::vector<std::u16string>{u"EditTarget"});
}

TEST(ExtractWizardExtract, TooLittleSpaceShowsTheDialogAndClosesTheWizard) {
  ExtractWizardFixture f;
  ToExtract(f, -1, true, u"E:\\Klein\\");
  // 100000 free bytes is less than the 370000 needed.
  f.fake.volumes.drives[u'E'].freeBytes = 100000;
  f.flow->BtnExtractClick();
  ASSERT_EQ(f.view.shortages.size(), 1u);
  EXPECT_EQ(f.view.shortages[0].folder, u"E:\\Klein\\");
  EXPECT_EQ(f.view.shortages[0].freeBytes, 100000);
  // The needed space is the sum of both file sizes: 300000 + 70000 = 370000.
  EXPECT_EQ(f.view.shortages[0].neededBytes, kAnnasPst.size() + kAnnasArchive.size());
  EXPECT_TRUE(f.view.closed);
  // The wizard closes after the dialog without writing anything to the drive.
  EXPECT_TRUE(f.FilesIn(u"E:\\Klein\\").empty());
}

TEST(ExtractWizardExtract, UnreachableDriveShowsTheDialogWithoutFreeSpace) {
  ExtractWizardFixture f;
  ToExtract(f, -1, true, u"Q:\\Fehlt\\");
  f.flow->BtnExtractClick();
  ASSERT_EQ(f.view.shortages.size(), 1u);
  // For a drive that cannot be reached, -1 is passed as free space.
  EXPECT_EQ(f.view.shortages[0].freeBytes, -1);
  EXPECT_TRUE(f.view.closed);
}

// Existing files are never replaced: one question; yes gives free names, no writes nothing.
TEST(ExtractWizardExtract, NameClashYesTakesNewNamesNoWritesNothing) {
  // The same setup runs once answering Yes and once answering No.
  for (bool yes : {true, false}) {
    ExtractWizardFixture f;
    // With Büro.pst and Büro (2).pst taken, the first free name is Büro (3).pst.
    f.fake.files.AddFile(std::u16string(kTarget) + u"Büro.pst", "schon da");
    f.fake.files.AddFile(std::u16string(kTarget) + u"Büro (2).pst", "auch da");
    // Profile 0 is chosen, so the Yes run also attaches the files.
    ToExtract(f, 0);
    f.fake.prompter.Answer(yes ? platform::kIdYes : platform::kIdNo);
    f.flow->BtnExtractClick();
    EXPECT_EQ(f.Messages()[0], msg::kNameClash);
    // Whatever the answer, both existing files keep their contents.
    EXPECT_EQ(f.fake.files.Content(std::u16string(kTarget) + u"Büro.pst"), "schon da");
    EXPECT_EQ(f.fake.files.Content(std::u16string(kTarget) + u"Büro (2).pst"), "auch da");
    if (yes) {
      EXPECT_EQ(f.FilesIn(kTarget),
                (std::vector<std::u16string>{u"Archiv.pst", u"Büro (2).pst", u"Büro (3).pst", u"Büro.pst"}));
      EXPECT_EQ(f.fake.files.Content(std::u16string(kTarget) + u"Büro (3).pst"), kAnnasPst);
      // Attached under the name it really got.
      EXPECT_EQ(f.automation.stores, (std::vector<std::u16string>{std::u16string(kTarget) + u"Büro (3).pst",
                                                                  std::u16string(kTarget) + u"Archiv.pst"}));
    } else {
      // On No, not even the non-clashing Archiv.pst is written.
      EXPECT_EQ(f.FilesIn(kTarget), (std::vector<std::u16string>{u"Büro (2).pst", u"Büro.pst"}));
      EXPECT_EQ(f.Messages().size(), 1u);
      EXPECT_TRUE(f.automation.logons.empty());
    }
  }
}

// An archive whose entry for a data file carries a name that is no plain file name of the folder.
TEST(ExtractWizardExtract, EntryNameLeavingTheFolderIsRefused) {
  ExtractWizardFixture f;
  const std::u16string archivePath = std::u16string(kBackupFolder) + u"Fremd.zentrova";
  {
    archive::ZipWriter writer(archive::ArchivePorts::Of(f.fake.platform), archivePath, {});
    // The entry's name carries the drive-relative part "C:" after the folder, so written as given
    // it would not land in the target folder.
    writer.AddFromMemory(u"Daten\\C:Böse.pst", "böse");
    writer.AddFromMemory(u"Daten\\Gut.pst", "gut");
    // The archive comment describes the backup; its DataFiles section lists both files by their
    // original paths.
    writer.SetComment(
        f.fake.codePage.Encode(u"[Zentrova]\r\nVerBackupFile=12\r\n[Office]\r\nVersion=16\r\n[DataFiles]\r\n"
                               u"OutlookPST0=C:\\Daten\\C:Böse.pst\r\nOutlookPST1=C:\\Daten\\Gut.pst\r\n"));
    writer.Close();
  }
  f.Open();
  f.ToDataFiles();
  // Both files are still offered on the card; the refusal comes only at extraction.
  ASSERT_EQ(f.State().dataFiles.size(), 2u);
  f.flow->EditTargetExit(kTarget);
  f.flow->BtnExtractClick();
  EXPECT_EQ(f.FilesIn(kTarget), std::vector<std::u16string>{u"Gut.pst"});
  EXPECT_FALSE(f.fake.files.FileExists(u"C:Böse.pst"));
  EXPECT_FALSE(f.fake.files.FileExists(u"C:\\Böse.pst"));
  // The refusal is reported with the file name, target and reason, and the run still ends with the
  // done message.
  EXPECT_EQ(f.Messages()[0],
            text::Format(restore::kFileCannotBeExtracted, {u"C:Böse.pst", kTarget, msg::kNameLeavesFolder}));
  EXPECT_EQ(f.Messages().back(), msg::kDone);
}

// Two chosen files of one name from different folders: the second takes a free name, without a
// question, since nothing in the folder would be replaced.
TEST(ExtractWizardExtract, TwoFilesOfOneNameBothArrive) {
  ExtractWizardFixture f;
  {
    archive::ZipWriter writer(archive::ArchivePorts::Of(f.fake.platform),
                              std::u16string(kBackupFolder) + u"Zwei.zentrova", {});
    // Both entries share a file name but come from different folders.
    writer.AddFromMemory(u"Alt\\Büro.pst", "alt");
    writer.AddFromMemory(u"Neu\\Büro.pst", "neu");
    writer.SetComment(
        f.fake.codePage.Encode(u"[Zentrova]\r\nVerBackupFile=12\r\n[Office]\r\nVersion=16\r\n[DataFiles]\r\n"
                               u"OutlookPST0=C:\\Alt\\Büro.pst\r\nOutlookPST1=C:\\Neu\\Büro.pst\r\n"));
    writer.Close();
  }
  f.Open();
  f.ToDataFiles();
  f.flow->EditTargetExit(kTarget);
  f.flow->BtnExtractClick();
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{msg::kDone});
  EXPECT_EQ(f.fake.files.Content(std::u16string(kTarget) + u"Büro.pst"), "alt");
  // The second file of that name gets the free name "Büro (2).pst".
  EXPECT_EQ(f.fake.files.Content(std::u16string(kTarget) + u"Büro (2).pst"), "neu");
}

TEST(ExtractWizardExtract, StopDuringTheExtractionEndsItWithoutTheDoneMessage) {
  ExtractWizardFixture f;
  ToExtract(f, 0);
  bool asked = false;
  // The view calls this while extraction runs; it acts only once, when the status first names
  // Büro.pst.
  f.view.userMeanwhile = [&] {
    if (asked || !f.State().status.starts_with(u"Status: Büro.pst")) return;
    asked = true;
    EXPECT_EQ(f.State().BtnClose.caption, u"Stop");
    // The queued Yes answers the stop question the close query raises, which ends the extraction.
    EXPECT_FALSE(f.flow->FormCloseQuery());  // closing the window asks the same question
  };
  f.fake.prompter.Answer(platform::kIdYes);
  f.flow->BtnExtractClick();
  EXPECT_TRUE(asked);
  // The stop question is the only message; no done message follows.
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{msg::kStopQuestion});
  EXPECT_EQ(f.State().BtnClose.caption, u"&Schließen");
  EXPECT_TRUE(f.FilesIn(kTarget).empty());  // no half file either
  EXPECT_TRUE(f.automation.logons.empty());
  // After the stop, the close button closes the wizard.
  f.flow->BtnCloseClick();
  EXPECT_TRUE(f.view.closed);
}

TEST(ExtractWizardExtract, TwoProfilesAndOutlookRunningAreRefusedBeforeExtracting) {
  ExtractWizardFixture f;
  // Adding a second profile key makes two profiles; together with a running Outlook this refuses
  // the run before anything is extracted.
  f.fake.registry.CreateKey(platform::RegRoot::CurrentUser,
                            std::u16string(restore::test::kProfiles16) + u"\\Privat",
                            platform::kKeyAllAccess);
  f.StartOutlook();
  ToExtract(f, 0);
  f.flow->BtnExtractClick();
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{msg::kCloseOutlook});
  EXPECT_TRUE(f.FilesIn(kTarget).empty());
  EXPECT_TRUE(f.automation.logons.empty());
}

TEST(ExtractWizardAttach, ThroughTheAutomationARefusedFileDoesNotStopTheNext) {
  ExtractWizardFixture f;
  f.StartOutlook();  // one profile: a running Outlook takes the files through its automation
  ToExtract(f, 0);
  // The automation refuses Büro.pst only, so Archiv.pst is still attached.
  f.automation.refusedPaths = {std::u16string(kTarget) + u"Büro.pst"};
  const auto before = f.ProfileDataFiles();
  f.flow->BtnExtractClick();
  EXPECT_EQ(f.automation.logons, std::vector<std::u16string>{u"Büro"});
  EXPECT_EQ(f.automation.stores, std::vector<std::u16string>{std::u16string(kTarget) + u"Archiv.pst"});
  // The one logon is paired with one logoff.
  EXPECT_EQ(f.automation.logoffs, 1);
  EXPECT_EQ(f.Messages(), (std::vector<std::u16string>{msg::kAttachFailed, msg::kDone}));
  EXPECT_EQ(f.ProfileDataFiles(), before);  // the automation's way never writes the registry itself
  // On this path Outlook is never closed.
  EXPECT_EQ(f.outlookCloses, 0);
  EXPECT_EQ(f.State().status, msg::kDone);
}

TEST(ExtractWizardAttach, RefusedLogonKeepsTheExtractedFiles) {
  ExtractWizardFixture f;
  ToExtract(f, 0);
  // A refused logon attaches nothing, but the extracted files stay and the run still reports done.
  f.automation.refuseLogon = true;
  f.flow->BtnExtractClick();
  EXPECT_EQ(f.Messages(), (std::vector<std::u16string>{msg::kLogonFailed, msg::kDone}));
  EXPECT_EQ(f.FilesIn(kTarget).size(), 2u);
  EXPECT_TRUE(f.automation.stores.empty());
}

// Without automation the stores are written into the profile, after Outlook was closed.
TEST(ExtractWizardAttach, ThroughTheRegistryTwoMoreStoresOwnFileUntouched) {
  // lent is passed as the automation flag when opening; since the automation is unavailable both
  // times, the registry path is taken either way.
  for (bool lent : {true, false}) {
    ExtractWizardFixture f;
    f.automation.available = false;
    f.StartOutlook();
    ToExtract(f, 0, lent);
    const auto before = f.ProfileDataFiles();
    // The profile starts with only the user's own data file.
    ASSERT_EQ(before, std::vector<std::u16string>{kOwnPst});
    f.flow->BtnExtractClick();
    // Outlook is closed once before the profile's registry is written.
    EXPECT_EQ(f.outlookCloses, 1);
    EXPECT_TRUE(f.automation.logons.empty());
    EXPECT_EQ(f.ProfileDataFiles(),
              (std::vector<std::u16string>{kOwnPst, std::u16string(kTarget) + u"Büro.pst",
                                           std::u16string(kTarget) + u"Archiv.pst"}));
    // The user's own data file keeps its contents.
    EXPECT_EQ(f.fake.files.Content(kOwnPst), "Bernds eigene Daten");
    EXPECT_EQ(f.Messages(), std::vector<std::u16string>{msg::kDone});
  }
}

TEST(ExtractWizardAttach, OutlookThatStaysOpenKeepsTheRegistryUntouched) {
  ExtractWizardFixture f;
  f.automation.available = false;
  // The fake Outlook stays open when asked to close.
  f.outlookCloses_ = false;
  f.StartOutlook();
  ToExtract(f, 0);
  f.flow->BtnExtractClick();
  // One attempt to close Outlook is made.
  EXPECT_EQ(f.outlookCloses, 1);
  // When Outlook will not close, nothing is extracted and the profile is left as it was.
  EXPECT_TRUE(f.FilesIn(kTarget).empty());
  EXPECT_EQ(f.ProfileDataFiles(), std::vector<std::u16string>{kOwnPst});
}

}  // namespace
}  // namespace zn::app::extractwizard
