/*
 * Tests TTheIniFile against an in-memory fake platform, so file contents, attributes and the
 * messages it shows can be checked exactly. The fixture builds each instance with a file name and
 * location. Tests then call SetOpen(true), set Section, and use the typed readers and writers.
 * Each call sets ErrorCode and ErrorCodeStr, so they are checked right after the call they belong
 * to. Failures that concern the caller's setup, such as a missing section or file name, appear as
 * messages recorded by the fake prompter instead.
 */
#include <gtest/gtest.h>

#include "foundation/TheIniFile.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::foundation {
namespace {

class TheIniFileTest : public testing::Test {
 protected:
  // The instance is bound to the fixture's fake platform, so all its files and messages land in
  // fake_; the location defaults to loUser.
  TTheIniFile Make(std::u16string name, TIniLocation location = loUser) {
    TTheIniFile ini(fake_.platform);
    ini.IniLocation = location;
    ini.IniFileName = std::move(name);
    return ini;
  }
  test::FakePlatform fake_;
};

// loWinDir, loProgDir and loDefUser put the name under the Windows, program and default folders,
// and SetDefFilePath adds the trailing backslash. Opening a file that does not exist still
// succeeds, with code 2, and the file created to probe the location is removed again.
TEST_F(TheIniFileTest, LocationsResolveTheFullPath) {
  fake_.files.AddFolder(u"C:\\Program Files\\Zentrova");
  fake_.files.AddFolder(u"D:\\Daten");
  struct Case {
    TIniLocation location;
    std::u16string expected;
  } cases[] = {
      {loWinDir, u"C:\\Windows\\zn.ini"},
      {loProgDir, u"C:\\Program Files\\Zentrova\\zn.ini"},
      {loDefUser, u"D:\\Daten\\zn.ini"},
      {loUser, u"zn.ini"},
  };
  for (const auto& c : cases) {
    auto ini = Make(u"zn.ini", c.location);
    ini.SetDefFilePath(u"D:\\Daten");
    EXPECT_EQ(ini.DefFilePath(), u"D:\\Daten\\");
    if (c.location == loUser) continue;  // a bare name lives in the current folder
    ini.SetOpen(true);
    EXPECT_TRUE(ini.Open());
    EXPECT_EQ(ini.FullPath(), c.expected);
    EXPECT_EQ(ini.ErrorCode(), 2) << "the file did not exist yet";
    EXPECT_EQ(ini.ErrorCodeStr(), u"FileNotFound");
    EXPECT_FALSE(fake_.files.FileExists(c.expected)) << "the probe file is removed again";
  }
}

// A key found gives 0. An empty value and a key that RBool cannot find both give -1, and text that
// is not a number gives -2, with RInt returning -1. RBool_NULLisTrue is true only for a missing
// key; text like "Hallo" is false.
TEST_F(TheIniFileTest, TypedReadersAndWriters) {
  fake_.files.AddFile(u"C:\\t.ini", "[S]\r\nText=Hallo\r\nZahl=42\r\nKein=abc\r\nJa=1\r\nNein=0\r\nLeer=\r\n");
  auto ini = Make(u"C:\\t.ini");
  ini.SetOpen(true);
  ini.Section = u"S";
  EXPECT_EQ(ini.RStr(u"Text"), u"Hallo");
  EXPECT_EQ(ini.ErrorCode(), 0);
  EXPECT_EQ(ini.RStr(u"Leer"), u"");
  EXPECT_EQ(ini.ErrorCode(), -1);
  EXPECT_EQ(ini.RInt(u"Zahl"), 42);
  EXPECT_EQ(ini.RInt(u"Kein"), -1);
  EXPECT_EQ(ini.ErrorCode(), -2);
  EXPECT_EQ(ini.ErrorCodeStr(), u"NoInteger");
  EXPECT_EQ(ini.RInt(u"Fehlt"), -1);
  EXPECT_EQ(ini.ErrorCodeStr(), u"EntryNotFound");
  EXPECT_TRUE(ini.RBool(u"Ja"));
  EXPECT_FALSE(ini.RBool(u"Nein"));
  EXPECT_FALSE(ini.RBool(u"Fehlt"));
  EXPECT_EQ(ini.ErrorCode(), -1);
  EXPECT_TRUE(ini.RBool_NULLisTrue(u"Fehlt"));
  EXPECT_FALSE(ini.RBool_NULLisTrue(u"Nein"));
  EXPECT_FALSE(ini.RBool_NULLisTrue(u"Text"));

  // Writes go to the file at once and are read back directly. WBool false is stored as "0", and a
  // new key is added after the section's existing keys, as ReadASection and ReadSectionValues show
  // in file order.
  ini.WInt(u"Zahl", -3);
  ini.WBool(u"Ja", false);
  ini.WStr(u"Neu", u"Wert");
  EXPECT_EQ(ini.RInt(u"Zahl"), -3);
  EXPECT_EQ(ini.ReadASection(), (std::vector<std::u16string>{u"Text", u"Zahl", u"Kein", u"Ja", u"Nein", u"Leer", u"Neu"}));
  EXPECT_EQ(ini.ReadSectionValues(u"S")[1], u"Zahl=-3");
  EXPECT_EQ(ini.ReadSectionValues(u"S")[3], u"Ja=0");
}

// Without a section, both the write and the read show a plain message and return -1 or do nothing.
// With an empty file name the write shows another message. None of the three calls creates the
// file.
TEST_F(TheIniFileTest, MissingSectionOrFileNameShowTheirMessages) {
  auto ini = Make(u"C:\\t.ini");
  ini.SetOpen(true);
  ini.WStr(u"a", u"b");
  EXPECT_EQ(ini.RInt(u"a"), -1);
  ini.Section = u"S";
  ini.IniFileName.clear();
  ini.WStr(u"a", u"b");
  ASSERT_EQ(fake_.prompter.shown().size(), 3u);
  EXPECT_EQ(fake_.prompter.shown()[0].text, u"Ini-Fehler: Bitte Section angeben.");
  EXPECT_TRUE(fake_.prompter.shown()[0].plain);
  EXPECT_EQ(fake_.prompter.shown()[1].text, u"Ini-Fehler: Bitte Section angeben.");
  EXPECT_EQ(fake_.prompter.shown()[2].text, u"Ini-Fehler: Bitte Dateiname angeben.");
  EXPECT_FALSE(fake_.files.FileExists(u"C:\\t.ini"));
}

// A read-only file is made writable by clearing its flag, which leaves only the archive attribute.
TEST_F(TheIniFileTest, ReadOnlyFilesAreMadeWritableOrRefused) {
  fake_.files.AddFile(u"C:\\ro.ini", "[S]\r\na=1\r\n", platform::kAttrReadOnly);
  auto ini = Make(u"C:\\ro.ini");
  ini.SetOpen(true);
  EXPECT_TRUE(ini.Open());
  EXPECT_EQ(fake_.files.Stat(u"C:\\ro.ini")->attributes, platform::kAttrArchive);

  fake_.files.AddFile(u"C:\\locked.ini", "[S]\r\na=1\r\n", platform::kAttrReadOnly);
  // When the attribute cannot be changed, Open fails with code 5 and shows exactly one message
  // naming the path.
  fake_.files.LockAttributes(u"C:\\locked.ini");
  auto locked = Make(u"C:\\locked.ini");
  locked.SetOpen(true);
  EXPECT_FALSE(locked.Open());
  EXPECT_EQ(locked.ErrorCode(), 5);
  EXPECT_EQ(locked.ErrorCodeStr(), u"FileAccessDenied");
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  EXPECT_EQ(fake_.prompter.shown()[0].text, u"Kann Schreibschutz von C:\\locked.ini nicht entfernen!");
}

// A missing folder and a folder that refuses writes both keep the file closed, as PathNotFound and
// as code 5.
TEST_F(TheIniFileTest, UncreatableFilesStayClosedWithTheirErrorCode) {
  auto missingFolder = Make(u"C:\\fehlt\\t.ini");
  missingFolder.SetOpen(true);
  EXPECT_FALSE(missingFolder.Open());
  EXPECT_EQ(missingFolder.ErrorCodeStr(), u"PathNotFound");
  fake_.files.AddFolder(u"C:\\nur-lesen");
  fake_.files.DenyWrites(u"C:\\nur-lesen");
  auto denied = Make(u"C:\\nur-lesen\\t.ini");
  denied.SetOpen(true);
  EXPECT_FALSE(denied.Open());
  EXPECT_EQ(denied.ErrorCode(), 5);
}

// While another holder keeps the file open, WStr throws and keeps code 32, which ErrorCodeStr does
// not name. The file keeps its previous bytes.
TEST_F(TheIniFileTest, FailedWriteThrowsAndLeavesTheFileAlone) {
  fake_.files.AddFile(u"C:\\t.ini", "[S]\r\na=1\r\n");
  auto ini = Make(u"C:\\t.ini");
  ini.SetOpen(true);
  ini.Section = u"S";
  fake_.files.HoldOpen(u"C:\\t.ini");
  EXPECT_THROW(ini.WStr(u"b", u"2"), EIniFileError);
  EXPECT_EQ(ini.ErrorCode(), 32) << "sharing violation";
  EXPECT_EQ(ini.ErrorCodeStr(), u"Unknown Error");
  EXPECT_EQ(fake_.files.Content(u"C:\\t.ini"), "[S]\r\na=1\r\n");
}

// EraseSection removes the header with its keys. WriteComment prefixes each line with ';', and
// WriteCommentStr uses the given character; comments are appended after what remains. After
// EraseIniFile the object stays open, but the file is gone and reads come back empty.
TEST_F(TheIniFileTest, EraseCommentsAndSections) {
  fake_.files.AddFile(u"C:\\t.ini", "[A]\r\na=1\r\n[B]\r\nb=2\r\n");
  auto ini = Make(u"C:\\t.ini");
  ini.SetOpen(true);
  ini.Section = u"A";
  ini.EraseSection();
  ini.WriteComment({u"Erste", u"Zweite"});
  ini.WriteCommentStr(u"Dritte", u'#');
  EXPECT_EQ(fake_.files.Content(u"C:\\t.ini"), "[B]\r\nb=2\r\n;Erste\r\n;Zweite\r\n#Dritte\r\n");
  ini.EraseIniFile();
  EXPECT_TRUE(ini.Open());
  EXPECT_FALSE(fake_.files.FileExists(u"C:\\t.ini"));
  ini.Section = u"B";
  EXPECT_EQ(ini.RStr(u"b"), u"");
}

}  // namespace
}  // namespace zn::foundation
