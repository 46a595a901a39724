// zentrova-cli info, run as a program under Wine, on backups written with the system's code page.
#include <gtest/gtest.h>

#include "archive/ZipWriter.h"
#include "backup/ArchiveMetadata.h"
#include "platform/win32/Win32Platform.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "text/Utf.h"

namespace zn::backup {
namespace {

class Win32InfoCli : public testing::Test {
 protected:
  // Writes an archive whose comment is the given bytes as they stand and whose only entry holds
  // the text inner.
  void WriteArchive(const std::u16string& path, const std::string& comment) {
    archive::ZipWriter writer(archive::ArchivePorts::Of(platform_), path, {});
    writer.SetComment(comment);
    writer.AddFromMemory(u"zntprefs.zip", "inner");
    writer.Close();
  }
  // Runs the built CLI with info and the arguments as given; callers quote paths themselves.
  test::ChildResult Info(const std::u16string& arguments) {
    return test::RunChild(u"\"" + test::BuiltProgram(u"src\\cli\\zentrova-cli.exe") + u"\" info " +
                          arguments);
  }

  platform::Platform& platform_ = platform::Win32Platform();
  test::TempFolder tmp_;
};

// The comment is built in the system code page. Info must print it as UTF-8, with the date as
// day.month.year, data file keys keeping their indices 0 and 2, the link as source>target, and the
// Saved Pop3 status as 1.
TEST_F(Win32InfoCli, PrintsTheDecodedComment) {
  CommentInput in;
  in.outlookVersion = u"16";
  in.profile = u"Büro";
  in.comment = u"Grüße Ж\r\n[DataFiles]";
  in.date = {2024, 4, 9, 17, 5, 33};
  in.dataFiles = {{0, u"C:\\Mail\\Outlook.pst"}, {2, u"D:\\Архив\\Алёна.pst"}};
  in.links = {{u"E:\\Ц.pst", u"C:\\Mail\\Outlook.pst"}};
  in.autoArchiveFile = u"C:\\Mail\\Архив.pst";
  in.statuses = {{u"Pop3", ElementStatus::Saved}};
  std::u16string archive = tmp_ / u"Büro_2024-04-09_17-05-33.zentrova";
  WriteArchive(archive, BuildComment(platform_.codePage, in));

  auto run = Info(u"\"" + archive + u"\"");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The line break inside the user comment comes out as two spaces, so [DataFiles] stays on the
  // Comment= line.
  const std::u16string expected[] = {
      u"[Zentrova]\r\nVersion=11.20\r\nVerBackupFile=11\r\n1x1=0\r\n\r\n[Office]\r\nVersion=16\r\n",
      u"UserProfile=Büro\r\n",
      u"Date=09.04.2024\r\nComment=Grüße Ж  [DataFiles]\r\n",
      u"allDatafiles=1\r\nnoOSTfiles=0\r\nOutlookPST0=C:\\Mail\\Outlook.pst\r\nOutlookPST2=D:\\Архив\\Алёна."
      u"pst\r\n",
      u"[mlinkFiles]\r\nmLinkFile0=E:\\Ц.pst>C:\\Mail\\Outlook.pst\r\n\r\n[ArchivFile]\r\nArchivPST=C:"
      u"\\Mail\\Архив.pst\r\n",
      u"\r\n[ZNTPrefs]\r\nPop3=1\r\nFilter=0\r\n",
  };
  // Each part is searched for on its own, so any lines between the parts do not matter.
  for (const auto& part : expected) {
    EXPECT_NE(run.output.find(text::ToUtf8(part)), std::string::npos) << text::ToUtf8(part) << "\n"
                                                                      << run.output;
  }
}

TEST_F(Win32InfoCli, FailuresAndUsage) {
  std::u16string plain = tmp_ / u"plain.zip";
  WriteArchive(plain, "");
  auto noComment = Info(u"\"" + plain + u"\"");
  EXPECT_EQ(noComment.exitCode, 1);
  EXPECT_NE(noComment.output.find("enthält keine Sicherungsinformationen"), std::string::npos)
      << noComment.output;

  auto missing = Info(u"\"" + (tmp_ / u"fehlt.zentrova") + u"\"");
  EXPECT_EQ(missing.exitCode, 1) << missing.output;
  EXPECT_NE(missing.output.find("Fehler: "), std::string::npos) << missing.output;

  // No archive argument, or two arguments, ends with exit code 2. A failed read ends with code 1
  // instead.
  EXPECT_EQ(Info(u"").exitCode, 2);
  EXPECT_EQ(Info(u"a b").exitCode, 2);
}

}  // namespace
}  // namespace zn::backup
