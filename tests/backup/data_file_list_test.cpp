/*
 * Tests BuildDataFileList, which turns a profile's data files into entries with display text,
 * size, link resolution and an old-format flag. It also tests the helpers that turn ticked entries
 * into the comment's data file and link lists. The fixture supplies a profile of four files, one
 * of them missing and one a link that a resolver lambda maps to its target.
 */
#include "backup/DataFileList.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"

namespace zn::backup {
namespace {

class DataFileListTest : public testing::Test {
 protected:
  void SetUp() override {
    // These header bytes make a file count as the old format, as the ansiFormat checks below show.
    std::string oldFormat = std::string("!BDN") + std::string(6, '\0') + std::string("\x0e\x00", 2);
    fake_.files.AddFile(u"C:\\Mail\\Outlook.pst", oldFormat);
    fake_.files.AddFile(u"C:\\Mail\\Link.pst", "link");
    fake_.files.AddFile(u"E:\\PST\\Echt.pst", "target");
    fake_.files.AddFile(u"C:\\Mail\\klein.pst", oldFormat);
    profile_.FDataFile = {u"C:\\Mail\\Outlook.pst", u"C:\\Mail\\fehlt.pst", u"C:\\Mail\\Link.pst",
                          u"C:\\Mail\\klein.pst"};
    profile_.FDataFileRemarks = {u"Persönliche Ordner", u"Weg", u"Verknüpft", u"Klein"};
    // Sizes come from the profile, not from the file contents: 2000000000 bytes are shown as 1,86
    // GB, since 2000000000 / 2^30 ≈ 1.86.
    profile_.FDataFileSize = {2000000000, 0, 6, 1024};
    // Whether the profile has its own default store decides how files are numbered in the comment.
    profile_.FDefaultDataFile = true;
  }
  std::vector<DataFileEntry> Build(int version) {
    // The resolver answers for Link.pst and reports every other path as no link.
    return BuildDataFileList(fake_.platform, profile_, version, [](std::u16string_view path) {
      return path == u"C:\\Mail\\Link.pst" ? std::optional<std::u16string>(u"E:\\PST\\Echt.pst")
                                           : std::nullopt;
    });
  }

  test::FakePlatform fake_;
  outlook::MailProfile profile_;
};

TEST_F(DataFileListTest, ExistingFilesWithTheirSizeLinksAndOldFormat) {
  auto list = Build(16);
  // fehlt.pst does not exist and is dropped, leaving three entries; each keeps its position in the
  // profile, which is why the link entry has index 2.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].text, u"Persönliche Ordner: Outlook.pst (1,86 GB)");
  EXPECT_TRUE(list[0].ansiFormat);
  EXPECT_EQ(list[1].index, 2u);
  EXPECT_EQ(list[1].path, u"E:\\PST\\Echt.pst");
  EXPECT_EQ(list[1].linkPath, u"C:\\Mail\\Link.pst");
  EXPECT_EQ(list[1].text, u"Verknüpft: Echt.pst (6 Bytes)");
  // klein.pst has the old header but is small and stays unflagged; the large first file is flagged
  // at version 16 but not at 10.
  EXPECT_FALSE(list[2].ansiFormat);  // old format, but small
  EXPECT_TRUE(std::all_of(list.begin(), list.end(), [](const auto& e) { return e.ticked; }));

  EXPECT_FALSE(Build(10)[0].ansiFormat);  // flagged from Outlook 2003 on
}

TEST_F(DataFileListTest, CommentRecordsTickedPositions) {
  auto list = Build(16);
  EXPECT_TRUE(AllDataFilesTicked(list));
  // An empty list counts as all ticked.
  EXPECT_TRUE(AllDataFilesTicked({}));
  list[1].ticked = false;
  EXPECT_FALSE(AllDataFilesTicked(list));
  auto files = CommentDataFiles(list);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].n, 0);
  EXPECT_EQ(files[1].n, 3) << "the profile's numbering: the missing file before it keeps its number";
  EXPECT_EQ(files[1].path, u"C:\\Mail\\klein.pst");
  // The unticked link entry drops out of both the data file list and the link list.
  EXPECT_TRUE(CommentLinks(list).empty());
  list[1].ticked = true;
  auto links = CommentLinks(list);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].target, u"E:\\PST\\Echt.pst");
  EXPECT_EQ(links[0].link, u"C:\\Mail\\Link.pst");

  CommentInput in;
  in.dataFiles = files;
  std::string comment = BuildComment(fake_.codePage, in);
  // Only ticked files appear, each under its profile number, so OutlookPST1 is absent.
  EXPECT_NE(comment.find("OutlookPST0=C:\\Mail\\Outlook.pst\r\nOutlookPST3=C:\\Mail\\klein.pst\r\n"),
            std::string::npos);
  EXPECT_EQ(comment.find("OutlookPST1"), std::string::npos);
}

// Without a default store of its own the profile has no file numbered 0: a restore must not put
// any of these in the place of the default data file.
TEST_F(DataFileListTest, WithoutADefaultStoreNoFileIsNumberZero) {
  // Without a default store, each number is the index plus one, so indices 0, 2 and 3 become 1, 3
  // and 4.
  profile_.FDefaultDataFile = false;
  std::vector<int> numbers;
  for (const auto& file : CommentDataFiles(Build(16))) numbers.push_back(file.n);
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 4}));
}

TEST(ProfileCaptionTest, DecodedNameAndDefaultMark) {
  // The name is decoded, and matching the default profile in a different letter case still adds
  // the default mark.
  EXPECT_EQ(ProfileCaption(u"B[\x7C\x7F"
                           u"ro",
                           u"b[\x7C\x7F"
                           u"RO"),
            u"Büro (Standard)");
  EXPECT_EQ(ProfileCaption(u"Privat", u"Büro"), u"Privat");
  // An empty default name adds no mark.
  EXPECT_EQ(ProfileCaption(u"Privat", u""), u"Privat");
}

}  // namespace
}  // namespace zn::backup
