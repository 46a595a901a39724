/*
 * Tests building and reading the metadata comment written into an archive. BuildComment turns a
 * CommentInput into code-page bytes laid out as sections and keys. EncodeCommentText and
 * DecodeCommentText carry text the code page cannot hold, and ReadCommentValue looks values up the
 * way the readers do. FixtureRun supplies a full run whose output is compared with a stored golden
 * byte image, and the element status rules decide the per-element values the comment records.
 */
#include "backup/ArchiveMetadata.h"

#include <gtest/gtest.h>

#include "GoldenComment.h"
#include "platform/portable/Windows1252.h"

namespace zn::backup {
namespace {

// This is the single-byte code page that all tests build and decode comments with.
const platform::Windows1252 kAnsi;

CommentInput FixtureRun() {
  CommentInput in;
  in.oneToOne = true;
  in.outlookVersion = u"16";
  in.bitness = u" (64 Bit)";
  in.userName = u"Jörg";
  in.profile = u"Büro";
  in.operaVersion = 95;
  in.date = {2024, 4, 9, 17, 5, 33};
  in.comment = u"Grüße Ж";
  in.userFolder = u"C:\\Users\\Jörg";
  in.appDataFolder = u"C:\\Users\\Jörg\\AppData\\Roaming\\";
  in.localAppDataFolder = u"C:\\Users\\Jörg\\AppData\\Local\\";
  in.documentsFolder = u"C:\\Users\\Jörg\\Documents\\";
  in.allDataFiles = false;
  // The data files carry profile numbers 0 and 2, so the comment has OutlookPST0 and OutlookPST2
  // but no OutlookPST1.
  in.dataFiles = {{0, u"C:\\Users\\Jörg\\Documents\\Outlook-Dateien\\Outlook.pst"},
                  {2, u"D:\\Archiv\\Алёна.pst"}};
  in.links = {{u"E:\\PST\\Outlook.pst", u"C:\\Users\\Jörg\\Documents\\Outlook-Dateien\\Outlook.pst"}};
  in.autoArchiveFile = u"C:\\Users\\Jörg\\Documents\\Outlook-Dateien\\archive.pst";
  in.firefoxProfiles = {{u"default-release", u"Profiles/abcd.default-release"},
                        {u"Arbeit", u"C:\\FF\\Arbeit"}};
  in.edgeChromium = true;
  using enum ElementStatus;
  in.statuses = {{u"Pop3", Saved},          {u"Filter", Saved},  {u"Signaturen", Saved},
                 {u"OutlookToday", Absent}, {u"Cats", Saved},    {u"EdgeChrome", Saved},
                 {u"Edge", Absent},         {u"Firefox", Saved}, {u"Opera", Absent},
                 {u"ProgPrefs", Saved},     {u"OptJunk", Saved}};
  return in;
}

TEST(ArchiveComment, FixtureRunMatchesGoldenFile) {
  // The golden bytes are compared as a whole, so any change of order, spacing or line ends in the
  // comment fails here.
  std::string golden(reinterpret_cast<const char*>(kGoldenComment), sizeof kGoldenComment);
  EXPECT_EQ(BuildComment(kAnsi, FixtureRun()), golden);
}

TEST(ArchiveComment, ReadersGetTheRunsValuesBack) {
  CommentInput in = FixtureRun();
  // Reading goes the way a reader would: the bytes are decoded with the code page, the value is
  // looked up, and then the escapes in it are decoded.
  std::u16string comment = kAnsi.Decode(BuildComment(kAnsi, in));
  auto value = [&](std::u16string_view section, std::u16string_view key) {
    return DecodeCommentText(ReadCommentValue(comment, section, key));
  };
  EXPECT_EQ(value(u"BackupInfo", u"Comment"), in.comment);
  EXPECT_EQ(value(u"DataFiles", u"OutlookPST2"), in.dataFiles[1].path);
  EXPECT_EQ(value(u"DataFiles", u"OutlookPST1"), u"");
  // A link is stored in one value as the target, a '>' and the link path.
  EXPECT_EQ(value(u"mlinkFiles", u"mLinkFile0"), in.links[0].target + u">" + in.links[0].link);
  EXPECT_EQ(value(u"Profile1", u"Path"), u"C:\\FF\\Arbeit");
  EXPECT_EQ(value(u"Zentrova", u"Version"), u"11.20");
  EXPECT_EQ(value(u"Office", u"Version"), u"16");
}

TEST(ArchiveComment, OptionalSectionsAndClassicEdge) {
  CommentInput in;
  in.outlookVersion = u"14";
  in.statuses = {{u"EdgeChrome", ElementStatus::Saved}, {u"Edge", ElementStatus::Absent}};
  std::string comment = BuildComment(kAnsi, in);
  // With no data files listed, the comment claims all data files, and the mlinkFiles section is
  // written even when it is empty.
  EXPECT_NE(
      comment.find("[DataFiles]\r\nallDatafiles=1\r\nnoOSTfiles=0\r\n\r\n[mlinkFiles]\r\n\r\n[ZNTPrefs]\r\n"),
      std::string::npos);
  // The sections for the auto-archive file and for browser profiles are left out when there is
  // nothing to record.
  EXPECT_EQ(comment.find("[ArchivFile]"), std::string::npos);
  EXPECT_EQ(comment.find("[Profile0]"), std::string::npos);
  // The Edge status goes under the key chosen by edgeChromium, which is false by default here, so
  // the EdgeChrome entry in statuses is not written. An Absent status appears as 2, and an element
  // not listed appears as 0.
  EXPECT_NE(comment.find("\r\nJumplists=0\r\nEdge=2\r\nFirefox=0\r\n"), std::string::npos);
  EXPECT_EQ(comment.find("EdgeChrome"), std::string::npos);
  EXPECT_TRUE(comment.ends_with("\r\nOptSecurity=0\r\nOptJunk=0\r\n"));
}

TEST(ArchiveComment, ACommentCannotAddLinesOrSections) {
  CommentInput in;
  in.firefoxProfiles = {{u"default", u"Profiles/x.default"}};
  // The comment carries line breaks and section headers, and these must stay inside the Comment
  // value.
  in.comment = u"x\r\n[DataFiles]\r\nOutlookPST0=C:\\fremd.pst [Profile1]";
  std::u16string comment = kAnsi.Decode(BuildComment(kAnsi, in));
  EXPECT_EQ(ReadCommentValue(comment, u"DataFiles", u"OutlookPST0"), u"");
  EXPECT_EQ(ReadCommentValue(comment, u"Profile1", u"Name"), u"");
  EXPECT_EQ(DecodeCommentText(ReadCommentValue(comment, u"BackupInfo", u"Comment")), in.comment);
}

struct EncodingCase {
  std::u16string text;
  std::string encoded;
};

TEST(CommentText, EncodesWhatTheCodePageLacksAndReadsItBack) {
  // Characters the code page has stay single bytes, and the others become '&#;' plus four hex
  // digits per UTF-16 unit, so an emoji gives two escapes. A literal '&#;' has its ampersand
  // escaped as &#;0026, while '&amp; &#', which lacks the full marker, is left as it is. CR and LF
  // are escaped, so a comment stays on one line.
  const EncodingCase cases[] = {
      {u"Grüße Ж",
       "Gr\xFC\xDF"
       "e &#;0416"},
      {u"€ 5", "\x80 5"},
      {u"\U0001F600", "&#;D83D&#;DE00"},
      {u"a&#;0416", "a&#;0026#;0416"},
      {u"&amp; &#", "&amp; &#"},
      {u"1\r\n2", "1&#;000D&#;000A2"},
      {u"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeCommentText(kAnsi, c.text), c.encoded);
    EXPECT_EQ(DecodeCommentText(kAnsi, c.encoded), c.text);
  }
}

TEST(CommentText, DecodesEscapesAndLeavesBrokenOnesAsWritten) {
  // Decoding accepts lower-case hex. An escape with a non-hex digit or too few digits is kept as
  // written and decoding resumes after it, so the second escape in '&#;&#;0416' still decodes.
  const std::pair<std::string, std::u16string> cases[] = {
      {"&#;00e4&#;00C4", u"äÄ"},
      {"Gr\xFC\xDF"
       "e",
       u"Grüße"},
      {"&#;04G6", u"&#;04G6"},
      {"ende&#;04", u"ende&#;04"},
      {"&#;&#;0416", u"&#;Ж"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(DecodeCommentText(kAnsi, bytes), text) << bytes;
}

TEST(CommentLookup, LenientAsTheReadersExpect) {
  // The text mixes upper-case section names, a value containing '=', LF-only line ends, and a
  // section header placed inside other text.
  const std::u16string_view comment =
      u"[Zentrova]\r\nVersion=11.20\r\nVerBackupFile=11\r\n\r\n[Office]\r\nVersion=16\r\n\r\n"
      u"[DATAFILES]\r\nallDatafiles=1\r\noutlookpst0=C:\\a=b.pst\r\n\r\n[ArchivFile]\nArchivPST=C:\\arch."
      u"pst\n"
      u"  x [Profile0] y\r\nPath=p\r\n";
  // Lookup ignores case in both section and key and splits at the first '='. Once the section is
  // found, it also searches later sections; keys placed before the section and unknown keys give
  // an empty string.
  const struct {
    std::u16string_view section, key, value;
  } cases[] = {
      {u"DataFiles", u"OutlookPST0", u"C:\\a=b.pst"},
      {u"datafiles", u"ALLDATAFILES", u"1"},
      {u"Office", u"Version", u"16"},
      {u"Zentrova", u"Version", u"11.20"},
      {u"Zentrova", u"allDatafiles", u"1"},  // found in a later section
      {u"ArchivFile", u"ArchivPST", u"C:\\arch.pst"},
      {u"Profile0", u"Path", u"p"},
      {u"Office", u"VerBackupFile", u""},  // only before the section
      {u"Browser", u"Opera", u""},
      {u"DataFiles", u"OutlookPST1", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadCommentValue(comment, c.section, c.key), c.value)
        << std::string(c.key.begin(), c.key.end());
  }
}

TEST(ElementStatusRules, DataFilesCarryRulesAndCategories) {
  using enum ElementStatus;
  // The expected statuses are the rules' results for these exact inputs, so a change to a rule's
  // thresholds shows up here.
  EXPECT_EQ(FilterStatus(9, 2), NotSaved);
  EXPECT_EQ(FilterStatus(10, 1), Saved);
  EXPECT_EQ(FilterStatus(16, 0), NotSaved);
  EXPECT_EQ(CatsStatus(11, 3, Absent), Absent);
  EXPECT_EQ(CatsStatus(11, 0, Saved), Saved);
  EXPECT_EQ(CatsStatus(12, 1, NotSaved), Saved);
  EXPECT_EQ(CatsStatus(16, 0, Saved), NotSaved);
  EXPECT_EQ(ToolbarStatus(1, true), Saved);
  EXPECT_EQ(ToolbarStatus(1, false), NotSaved);
  EXPECT_EQ(ToolbarStatus(0, true), NotSaved);
}

TEST(ElementStatusRules, StatusKeysChooseTheEdgeSlot) {
  // The key list is ordered like the status lines of the comment: Jumplists comes just before the
  // Edge slot and OptJunk ends the list, matching the expected comment text above.
  EXPECT_EQ(StatusKeys(true)[kEdgeStatusSlot], u"EdgeChrome");
  EXPECT_EQ(StatusKeys(false)[kEdgeStatusSlot], u"Edge");
  EXPECT_EQ(StatusKeys(false)[kEdgeStatusSlot - 1], u"Jumplists");
  EXPECT_EQ(StatusKeys(false).back(), u"OptJunk");
}

}  // namespace
}  // namespace zn::backup
