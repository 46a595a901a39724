/*
 * Tests the list of own files, the per-profile selection file and the choice of data files for
 * unattended runs. OwnFileList accepts only paths under the Documents folder given to its
 * constructor, turns folders into *.* masks, skips repeats that differ only in case, keeps entries
 * sorted without regard to case, and answers a refused choice with a text while adding none of it.
 * Save and Load carry the list through the file at RememberedPath, Load also reads older ANSI
 * lists, and Forget removes the file. ChooseUnattendedDataFiles takes either every existing file
 * of the profile or the task's listed files, each with a number.
 */
#include "backup/OwnFileList.h"

#include <gtest/gtest.h>

#include "backup/SelectionFile.h"
#include "backup/UnattendedDataFiles.h"
#include "support/FakePlatform.h"

namespace zn::backup {
namespace {

constexpr std::u16string_view kDocs = u"C:\\Users\\Anna\\Documents";

TEST(OwnFiles, OnlyInsideDocumentsFoldersAsMasksSorted) {
  OwnFileList list(kDocs);
  // A successful add returns nothing, which EXPECT_FALSE accepts; a refusal returns its text.
  EXPECT_FALSE(
      list.AddFiles({u"C:\\Users\\Anna\\Documents\\b.docx", u"c:\\users\\anna\\documents\\A\\x.txt"}));
  EXPECT_FALSE(list.AddFolder(u"C:\\Users\\Anna\\Documents\\Rechnungen"));
  // The Documents folder itself with a trailing backslash becomes Documents\*.* with no doubled
  // separator.
  EXPECT_FALSE(list.AddFolder(u"C:\\Users\\Anna\\Documents\\"));
  // A repeat that differs only in case is accepted without a refusal but not added again.
  EXPECT_FALSE(list.AddFiles({u"C:\\Users\\Anna\\Documents\\B.docx"}));  // already there
  std::vector<std::u16string> expected = {
      u"C:\\Users\\Anna\\Documents\\*.*", u"c:\\users\\anna\\documents\\A\\x.txt",
      u"C:\\Users\\Anna\\Documents\\b.docx", u"C:\\Users\\Anna\\Documents\\Rechnungen\\*.*"};
  // The order ignores case: '*' sorts before letters, then a, b and R.
  EXPECT_EQ(list.Entries(), expected);

  const std::u16string refusal =
      u"Es können nur Dateien gesichert werden, die sich in dem Ordner oder einem Unterordner von "
      u"\"C:\\Users\\Anna\\Documents\" befinden!";
  EXPECT_EQ(list.AddFiles({u"C:\\Users\\Anna\\Documents\\ok.txt", u"D:\\fremd.txt"}), refusal);
  // A sibling folder whose name merely starts with Documents is refused, so a path must continue
  // past Documents with a separator.
  EXPECT_EQ(list.AddFiles({u"C:\\Users\\Anna\\Documents2\\x.txt"}), refusal);
  EXPECT_EQ(list.AddFolder(u"C:\\Users\\Anna"), refusal);
  EXPECT_EQ(list.Entries(), expected);  // nothing of a refused choice is added

  // Indices refer to the current list and a repeated index removes its entry once: removing 3 and
  // 0 leaves the former entries 1 and 2.
  list.Remove({3, 0, 3});
  EXPECT_EQ(list.Entries(), (std::vector<std::u16string>{expected[1], expected[2]}));
}

TEST(OwnFiles, RememberedListKeepsEveryCharacter) {
  test::FakePlatform fake;
  OwnFileList list(kDocs);
  ASSERT_FALSE(
      list.AddFiles({u"C:\\Users\\Anna\\Documents\\Жанна.txt", u"C:\\Users\\Anna\\Documents\\ä.txt"}));
  // Save returns 0 on success and a nonzero value when it fails.
  ASSERT_EQ(list.Save(fake.platform), 0u);
  EXPECT_EQ(OwnFileList::RememberedPath(fake.platform),
            u"C:\\Users\\Anna\\AppData\\Roaming\\Zentrova\\filesbackup.lst");

  OwnFileList again(kDocs);
  ASSERT_TRUE(again.Load(fake.platform));
  EXPECT_EQ(again.Entries(), list.Entries());

  // An older list in the ANSI code page; an entry outside Documents is dropped.
  fake.files.AddFile(OwnFileList::RememberedPath(fake.platform),
                     "C:\\Users\\Anna\\Documents\\\xE4.txt\r\nD:\\x.txt\r\n\r\n");
  ASSERT_TRUE(again.Load(fake.platform));
  EXPECT_EQ(again.Entries(), std::vector<std::u16string>{u"C:\\Users\\Anna\\Documents\\ä.txt"});

  // After Forget has removed the file, Load finds nothing and returns false.
  EXPECT_TRUE(OwnFileList::Forget(fake.platform));
  EXPECT_FALSE(again.Load(fake.platform));
}

TEST(OwnFiles, SaveReportsAFolderThatCannotBeCreated) {
  test::FakePlatform fake;
  // With writes refused under the roaming folder, Save cannot create its folder and reports a
  // nonzero value.
  fake.files.DenyWrites(u"C:\\Users\\Anna\\AppData\\Roaming");
  OwnFileList list(kDocs);
  EXPECT_NE(list.Save(fake.platform), 0u);
}

// The profile name becomes the file name with ':', '"' and '?' each replaced by '_' while the
// space is kept, ending in .pref.
TEST(SelectionFile, PerProfileUnderAppData) {
  test::FakePlatform fake;
  EXPECT_EQ(SelectionFilePath(fake.platform, u"Büro: \"Haupt\"?"),
            u"C:\\Users\\Anna\\AppData\\Roaming\\Zentrova\\Büro_ _Haupt__.pref");
}

using Numbered = std::vector<std::pair<int, std::u16string>>;

// Reduces the chosen files to number and path pairs so whole choices can be compared at once.
Numbered NumberedFiles(const UnattendedDataFiles& chosen) {
  Numbered files;
  for (const auto& file : chosen.files) files.emplace_back(file.n, file.path);
  return files;
}

// With "ALL" every existing file of the profile, once, under the profile's numbering: the default
// store's file 0, the others their place in the profile even when files before them are gone.
TEST(UnattendedDataFilesTest, AllFilesOfTheProfileThatExistOnce) {
  test::FakePlatform fake;
  fake.files.AddFile(u"C:\\Mail\\a.pst", "a");
  fake.files.AddFile(u"C:\\Mail\\b.pst", "b");
  outlook::MailProfile profile;
  // The profile lists b, a missing file, b again in other case, and a; only the two existing,
  // distinct files are taken, each numbered by its index, so a keeps 3 even though two entries
  // before it are dropped.
  profile.FDataFile = {u"C:\\Mail\\b.pst", u"C:\\Mail\\weg.pst", u"c:\\mail\\B.pst", u"C:\\Mail\\a.pst"};
  profile.FDefaultDataFile = true;
  // With true the task's list is not used, so its file is not chosen.
  auto chosen = ChooseUnattendedDataFiles(fake.files, true, profile, {{0, u"C:\\Mail\\gelistet.pst"}});
  EXPECT_EQ(NumberedFiles(chosen), (Numbered{{0, u"C:\\Mail\\b.pst"}, {3, u"C:\\Mail\\a.pst"}}));
  EXPECT_EQ(chosen.Message(), u"");

  profile.FDefaultDataFile = false;
  // Without a default store each number is the index plus one: b becomes 1 and a becomes 4.
  EXPECT_EQ(NumberedFiles(ChooseUnattendedDataFiles(fake.files, true, profile, {})),
            (Numbered{{1, u"C:\\Mail\\b.pst"}, {4, u"C:\\Mail\\a.pst"}}))
      << "without a default store no file is number 0";
}

// Listed numbers are kept as given; b's -1 becomes 6, and the case-different repeat of a.pst is
// dropped.
TEST(UnattendedDataFilesTest, ListedFilesKeepTheTasksNumbers) {
  test::FakePlatform fake;
  fake.files.AddFile(u"C:\\Mail\\a.pst", "a");
  fake.files.AddFile(u"C:\\Mail\\b.pst", "b");
  auto listed = ChooseUnattendedDataFiles(
      fake.files, false, {}, {{2, u"C:\\Mail\\a.pst"}, {-1, u"C:\\Mail\\b.pst"}, {5, u"c:\\mail\\A.pst"}});
  EXPECT_EQ(NumberedFiles(listed), (Numbered{{2, u"C:\\Mail\\a.pst"}, {6, u"C:\\Mail\\b.pst"}}));
}

// One missing listed file empties the whole choice, even though a.pst exists, and the message
// names the missing file.
TEST(UnattendedDataFilesTest, AListedFileThatIsGoneStopsTheRun) {
  test::FakePlatform fake;
  fake.files.AddFile(u"C:\\Mail\\a.pst", "a");
  auto gone =
      ChooseUnattendedDataFiles(fake.files, false, {}, {{0, u"C:\\Mail\\a.pst"}, {1, u"C:\\Mail\\weg.pst"}});
  EXPECT_TRUE(gone.files.empty());
  EXPECT_EQ(
      gone.Message(),
      u"FEHLER bei der automatisierten Sicherung!\r\n\r\nDie zu sichernde Datendatei C:\\Mail\\weg.pst ist "
      u"nicht mehr vorhanden!\r\n\r\nDamit Sie keinen Datenverlust erleiden, sollten Sie diese "
      u"automatisierte Sicherung entfernen und in Zentrova neu festlegen!");
}

}  // namespace
}  // namespace zn::backup
