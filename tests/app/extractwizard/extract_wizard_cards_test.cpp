// The extract wizard's two cards: the backups of a folder with what the chosen one says, the
// profiles, the password, and the data-file rows with the target folder.
#include <gtest/gtest.h>

#include "ExtractWizardFixture.h"
#include "app/extractwizard/ExtractWizardMessages.h"
#include "app/viewer/BackupChoice.h"
#include "app/viewer/ViewerMessages.h"
#include "text/Numbers.h"

namespace zn::app::extractwizard {
namespace {

namespace msg = messages;

// There are 86,400 seconds times 10^7 hundred-nanosecond units per second.
constexpr uint64_t kDay = 864000000000ull;         // in FILETIME units
constexpr uint64_t k2026 = 134117000000000000ull;  // early in 2026

// Two of Anna's backups are one day apart, and "Neu", the later one, is selected at index 1. Büro
// is the default profile and shows "(Standard)". The added Privat profile also appears, and no
// profile is chosen yet (index -1).
TEST(ExtractWizardSelect, OpensOnTheNewestBackupWithTheProfiles) {
  ExtractWizardFixture f;
  f.PutBackup(u"Alt", ExtractWizardFixture::AnnasBackup(), k2026);
  f.PutBackup(u"Neu", ExtractWizardFixture::AnnasBackup(), k2026 + kDay);
  f.fake.registry.CreateKey(platform::RegRoot::CurrentUser,
                            std::u16string(restore::test::kProfiles16) + u"\\Privat",
                            platform::kKeyAllAccess);
  // The DefaultProfile value naming Büro causes the "(Standard)" mark expected below.
  f.fake.registry
      .CreateKey(platform::RegRoot::CurrentUser, u"Software\\Microsoft\\Office\\16.0\\Outlook",
                 platform::kKeyAllAccess)
      ->WriteValue(u"DefaultProfile", platform::RegString(u"Büro"));
  f.Open();
  EXPECT_EQ(f.State().caption, u"Zentrova 11.20 : Datendateien extrahieren");
  EXPECT_EQ(f.State().cardTitle, u"Auswahl des Backups (1/2)");
  EXPECT_EQ(f.State().installedVersion, u"Outlook ab 2016");
  EXPECT_EQ(f.State().folder, kBackupFolder);
  EXPECT_EQ(f.State().backups, (std::vector<std::u16string>{u"Alt", u"Neu"}));
  EXPECT_EQ(f.State().selected, 1);
  EXPECT_EQ(f.State().version, u"Outlook ab 2016");
  EXPECT_FALSE(f.State().date.empty());
  EXPECT_FALSE(f.State().size.empty());
  EXPECT_EQ(f.State().profiles, (std::vector<std::u16string>{u"Büro (Standard)", u"Privat"}));
  EXPECT_EQ(f.State().profileIndex, -1);
  EXPECT_TRUE(f.State().BtnNext.enabled);
  EXPECT_FALSE(f.State().BtnBack.enabled);
  EXPECT_EQ(f.State().BtnClose.caption, u"&Schließen");
  f.flow->BtnHelpClick();
  EXPECT_EQ(f.view.helpPages, std::vector<std::u16string>{u"extract.html"});
  // Opening and asking for help show no message box.
  EXPECT_TRUE(f.Messages().empty());
}

// An empty folder, a missing one and an emptied field: the notice, and Next stays off.
TEST(ExtractWizardSelect, FoldersWithoutBackupsKeepNextOff) {
  // folder is typed into the field, and notice is the notice expected for it.
  struct Case {
    const char16_t* folder;
    const char16_t* notice;
  };
  const Case cases[] = {
      {kBackupFolder, viewer::kNoBackupFound}, {u"D:\\Fehlt\\", viewer::kFolderMissing}, {u"", u""}};
  for (const Case& c : cases) {
    ExtractWizardFixture f;
    // An empty file map adds no file, so the backup folder holds no backup.
    f.PutBackup(u"Anderswo", {}, 1);
    f.Open();
    f.flow->EditFolderExit(c.folder);
    // The folder length is streamed to tell the three cases apart on failure.
    EXPECT_EQ(f.State().notice, c.notice) << std::u16string(c.folder).size();
    EXPECT_TRUE(f.State().backups.empty());
    EXPECT_FALSE(f.State().BtnNext.enabled);
    // Next with no backup leaves the wizard on the select card.
    f.flow->BtnNextClick();
    EXPECT_EQ(f.State().card, ExtractWizardCard::CardSelect);
  }
}

TEST(ExtractWizardSelect, ChangeChoosesTheFolderWithItsTitle) {
  ExtractWizardFixture f;
  f.fake.files.AddFolder(u"E:\\Alt");
  // Only the archive's main "zentrova" file is copied, under the name Früher.
  f.fake.files.AddFile(u"E:\\Alt\\Früher.zentrova", ExtractWizardFixture::AnnasBackup().at(u"zentrova"));
  f.Open();
  // The chooser's answer is queued before the click. It has no trailing backslash, but the folder
  // is expected back with one.
  f.view.folders.push_back(u"E:\\Alt");
  f.flow->BtnChangeClick();
  EXPECT_EQ(f.view.folderTitles, std::vector<std::u16string>{viewer::kChooseFolder});
  EXPECT_EQ(f.State().folder, u"E:\\Alt\\");
  EXPECT_EQ(f.State().backups, std::vector<std::u16string>{u"Früher"});
  EXPECT_TRUE(f.State().BtnNext.enabled);
}

TEST(ExtractWizardSelect, DamagedBackupIsToldAndKeepsNextOff) {
  ExtractWizardFixture f;
  // The single file is not an archive. The defect is shown as a message and also fills the comment
  // field.
  f.PutBackup(u"Kaputt", {{u"zentrova", "kein Archiv"}});
  f.Open();
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{viewer::kArchiveDefect});
  EXPECT_EQ(f.State().comment, viewer::kArchiveDefect);
  EXPECT_FALSE(f.State().BtnNext.enabled);
}

TEST(ExtractWizardSelect, SeveralVolumesShowTheirNumberAndTheirRows) {
  ExtractWizardFixture f;
  // Volumes of 256 KiB (262,144 bytes), stored uncompressed, must give at least two files.
  const BackupFiles& split = ExtractWizardFixture::AnnasBackup(false, 256 * 1024);
  ASSERT_GE(split.size(), 2u);
  f.PutBackup(u"Geteilt", split);
  f.Open();
  // With three files, for example, the size text must contain "[3 Dateien]".
  EXPECT_NE(f.State().size.find(u"[" + text::IntText(static_cast<int64_t>(split.size())) + u" Dateien]"),
            std::u16string::npos)
      << f.State().size.size();
  f.ToDataFiles();
  // The backup is not encrypted, so no password is asked, although ToDataFiles queued one.
  EXPECT_EQ(f.view.passwordPrompts, 0);
  ASSERT_EQ(f.State().dataFiles.size(), 2u);
  f.flow->EditTargetExit(u"D:\\Aus Teilen\\");
  f.flow->BtnExtractClick();
  // The extracted files are rebuilt from the volumes and must match the source data exactly.
  EXPECT_EQ(f.fake.files.Content(u"D:\\Aus Teilen\\Büro.pst"), std::string(300000, 'p'));
  EXPECT_EQ(f.fake.files.Content(u"D:\\Aus Teilen\\Archiv.pst"), std::string(70000, 'a'));
}

TEST(ExtractWizardSelect, WrongPasswordKeepsTheCardRightOneGoesOn) {
  ExtractWizardFixture f;
  f.PutBackup(u"Büro", ExtractWizardFixture::AnnasBackup());
  f.Open();
  // A wrong password shows kWrongPassword and keeps the card. nullopt cancels the prompt without a
  // second message. The right password moves on, after three prompts in all.
  f.view.passwords = {std::string("Falsch")};
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, ExtractWizardCard::CardSelect);
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{viewer::kWrongPassword});
  f.view.passwords = {std::nullopt};
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, ExtractWizardCard::CardSelect);
  EXPECT_EQ(f.Messages().size(), 1u);
  f.view.passwords = {std::string(restore::test::kPassword)};
  f.flow->BtnNextClick();
  EXPECT_EQ(f.State().card, ExtractWizardCard::CardExtract);
  EXPECT_EQ(f.view.passwordPrompts, 3);
}

TEST(ExtractWizardSelect, MissingFolderOnNextIsToldAndFocused) {
  ExtractWizardFixture f;
  f.PutBackup(u"Büro", ExtractWizardFixture::AnnasBackup());
  f.Open();
  // The folder disappears after opening. Next then reports kFolderNotFound and moves focus to
  // EditFolder.
  f.fake.files.RemoveFile(std::u16string(kBackupFolder) + u"Büro.zentrova");
  f.fake.files.RemoveFolder(kBackupFolder);
  f.flow->BtnNextClick();
  EXPECT_EQ(f.Messages(), std::vector<std::u16string>{viewer::kFolderNotFound});
  EXPECT_EQ(f.view.focus, std::vector<std::u16string>{u"EditFolder"});
}

TEST(ExtractWizardDataFiles, RowsOfTheBackupAllTickedIntoTheDesktop) {
  ExtractWizardFixture f;
  f.PutBackup(u"Büro", ExtractWizardFixture::AnnasBackup());
  f.Open();
  f.ToDataFiles();
  EXPECT_EQ(f.State().cardTitle, u"Auswahl der Datendateien (2/2)");
  ASSERT_EQ(f.State().dataFiles.size(), 2u);
  // Each row begins with the file name, followed by " (" and its size.
  EXPECT_EQ(f.State().dataFiles[0].text.substr(0, 10), u"Büro.pst (");
  EXPECT_EQ(f.State().dataFiles[0].path, restore::test::kPst);
  EXPECT_EQ(f.State().dataFiles[1].text.substr(0, 12), u"Archiv.pst (");
  EXPECT_TRUE(f.State().dataFiles[0].ticked && f.State().dataFiles[1].ticked);
  EXPECT_EQ(f.State().target, kDesktop);
  EXPECT_FALSE(f.State().BtnNext.visible);
  EXPECT_TRUE(f.State().BtnBack.enabled);
  // Open passed the caption with a trailing space, while the state's caption has none.
  EXPECT_EQ(f.State().BtnExtract.caption, u"Datendateien e&xtrahieren");
  EXPECT_TRUE(f.State().BtnExtract.enabled);
  // Unticking both rows disables Extract, and ticking one again enables it.
  f.flow->DataFileClick(0, false);
  f.flow->DataFileClick(1, false);
  EXPECT_FALSE(f.State().BtnExtract.enabled);
  f.flow->DataFileClick(1, true);
  EXPECT_TRUE(f.State().BtnExtract.enabled);
  f.view.folders.push_back(u"E:\\Alte Daten");
  f.flow->BtnTargetClick();
  EXPECT_EQ(f.view.folderTitles, std::vector<std::u16string>{msg::kChooseTarget});
  EXPECT_EQ(f.State().target, u"E:\\Alte Daten\\");
  // Back returns to the select card, and Next becomes visible again.
  f.flow->BtnBackClick();
  EXPECT_EQ(f.State().card, ExtractWizardCard::CardSelect);
  EXPECT_TRUE(f.State().BtnNext.visible);
}

TEST(ExtractWizardDataFiles, ChosenProfileRenamesTheExtractButton) {
  ExtractWizardFixture f;
  f.PutBackup(u"Büro", ExtractWizardFixture::AnnasBackup());
  f.Open();
  // Choosing profile 0 changes the extract button's caption. In it, "&&" shows a single "&" rather
  // than marking an access key.
  f.flow->ProfileListChange(0);
  f.ToDataFiles();
  EXPECT_EQ(f.State().BtnExtract.caption, u"Datendateien extrahieren && automatisch einbinden");
}

}  // namespace
}  // namespace zn::app::extractwizard
