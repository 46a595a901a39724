/*
 * Checks the script helpers that need no platform: the file entry grammar, reading the ini script
 * and its placeholders, registry notation, and the folder and command line rules. Most tests are
 * case tables whose failures print the input at fault.
 */
#include <gtest/gtest.h>

#include "foundation/RegistryHelpers.h"
#include "setup/FileEntry.h"
#include "setup/FolderPaths.h"
#include "setup/InstallScript.h"
#include "setup/Placeholders.h"
#include "setup/RegistryNotation.h"
#include "support/Printing.h"

namespace zn::setup {
namespace {

// Text after the first semicolon is read as options. OVERWRITEWARN= takes all that follows as
// question text, so EXEC in the fourth case is text, not a flag. A relative target before EXEC is
// kept; the one before REGISTER comes out empty.
TEST(FileEntryGrammar, OptionsAreWorkedThroughInOrder) {
  struct Case {
    const char16_t* entry;
    const char16_t* name;
    std::optional<std::u16string> question;
    bool exec, reg;
    const char16_t* target;
  } cases[] = {
      {u"zentrova.exe", u"zentrova.exe", std::nullopt, false, false, u""},
      {u"  tool.ex_ ;  ", u"tool.ex_", std::nullopt, false, false, u""},
      {u"data.dat;OVERWRITEWARN=Ersetzen?", u"data.dat", u"Ersetzen?", false, false, u""},
      {u"data.dat; OVERWRITEWARN=%s ersetzen?\\nWirklich? EXEC", u"data.dat",
       u"%s ersetzen?\\nWirklich? EXEC", false, false, u""},
      {u"run.exe;EXEC", u"run.exe", std::nullopt, true, false, u""},
      {u"run.exe;bin\\run.exe EXEC", u"run.exe", std::nullopt, true, false, u"bin\\run.exe"},
      {u"lib.dll;REGISTER", u"lib.dll", std::nullopt, false, true, u""},
      {u"lib.dll;sub\\lib.dll REGISTER", u"lib.dll", std::nullopt, false, true, u""},
      {u"hilfe.chm;doc\\hilfe.chm", u"hilfe.chm", std::nullopt, false, false, u"doc\\hilfe.chm"},
  };
  for (const auto& c : cases) {
    FileEntry entry = ParseFileEntry(c.entry);
    EXPECT_EQ(entry.name, c.name) << test::PrintToString(c.entry);
    EXPECT_EQ(entry.overwriteQuestion, c.question) << test::PrintToString(c.entry);
    EXPECT_EQ(entry.exec, c.exec) << test::PrintToString(c.entry);
    EXPECT_EQ(entry.registerServer, c.reg) << test::PrintToString(c.entry);
    EXPECT_EQ(entry.relativeTarget, c.target) << test::PrintToString(c.entry);
  }
}

// %s becomes the file name and the two characters \n a carriage return. A name ending in .ex_, in
// any case, gets a lowercase .exe; a name without extension gets .exe appended, even below a
// folder ending in .ex_.
TEST(FileEntryGrammar, OverwriteQuestionAndPackedPrograms) {
  EXPECT_EQ(OverwriteQuestionText(u"%s gibt es schon.\\nErsetzen?", u"data.dat"),
            u"data.dat gibt es schon.\rErsetzen?");
  EXPECT_EQ(UnpackedProgramName(u"C:\\P\\tool.ex_"), u"C:\\P\\tool.exe");
  EXPECT_EQ(UnpackedProgramName(u"C:\\P\\TOOL.EX_"), u"C:\\P\\TOOL.exe");
  EXPECT_EQ(UnpackedProgramName(u"C:\\P\\tool.exe"), u"C:\\P\\tool.exe");
  EXPECT_EQ(UnpackedProgramName(u"C:\\P\\a.ex_\\tool"), u"C:\\P\\a.ex_\\tool.exe");
}

// Keys are read in the order they stand in the file, so ProgFiles 2 before 1 gives b.exe before
// a.exe. UninstallName loses every blank, not just the outer ones, and the key
// DefaultUnistallFileName fills uninstallFileName.
TEST(InstallScriptReader, ReadsEverySectionInKeyOrder) {
  foundation::IniText ini(
      u"[InstallInfo]\r\nApplicationName=Zentrova\r\nUninstallName= Zentrova 11 "
      u"\r\nAppExeName=zentrova.exe\r\n"
      u"DefaultUnistallFileName=uninst.exe\r\n"
      u"[ProgFiles]\r\n2=b.exe\r\n1=a.exe\r\n"
      u"[CopyDestination]\r\napp.dll=%COMMON_FILES%\\Shared\r\n"
      u"[Options]\r\nAutoRun=true;Zentrova;zentrova.exe /min\r\n"
      u"[AddLink]\r\nDesktopLink=zentrova.exe,Zentrova\r\nProgramGroup=Zentrova\r\n"
      u"[ProgramGroupLink]\r\nL1=zentrova.exe,Zentrova\r\nL2=UNINSTALL,Deinstallieren\r\n"
      u"[AutoRun]\r\nUninstallExe=%INSTDIR%\\typebind.exe,x\r\n");
  InstallScript s = ReadInstallScript(ini);
  EXPECT_EQ(s.applicationName, u"Zentrova");
  EXPECT_EQ(s.uninstallName, u"Zentrova11");
  EXPECT_EQ(s.iconFile, u"zentrova.exe") << "the icon defaults to the main program";
  EXPECT_EQ(s.uninstallFileName, u"uninst.exe");
  EXPECT_EQ(s.progFiles, (std::vector<std::u16string>{u"b.exe", u"a.exe"}));
  ASSERT_EQ(s.copyDestinations.size(), 1u);
  EXPECT_EQ(s.copyDestinations[0].second, u"%COMMON_FILES%\\Shared");
  EXPECT_EQ(s.programGroupLinks.size(), 2u);
  EXPECT_TRUE(s.licenceFile.empty()) << "a missing key reads as empty";

  // AutoRun is a flag, a value name and a command split at semicolons; lower-case true counts as
  // offered, FALSE does not.
  AutoRunOption autoRun = ParseAutoRun(s.autoRun);
  EXPECT_TRUE(autoRun.offered);
  EXPECT_EQ(autoRun.valueName, u"Zentrova");
  EXPECT_EQ(autoRun.command, u"zentrova.exe /min");
  EXPECT_FALSE(ParseAutoRun(u"FALSE;Zentrova;zentrova.exe").offered);

  ReplacePlaceholders(s, u"C:\\Programme\\Zentrova", u"C:\\Programme\\Gemeinsame Dateien");
  EXPECT_EQ(s.copyDestinations[0].second, u"C:\\Programme\\Gemeinsame Dateien\\Shared");
  EXPECT_EQ(s.uninstallExe, u"C:\\Programme\\Zentrova\\typebind.exe,x") << "commas stay in UninstallExe";
}

// InstallExe and CreateRegKeys replace every occurrence, and in InstallExe each comma then becomes
// a blank. Link entries replace only the first %ProgDir%, with the folder plus a backslash, and
// leave %INSTDIR% as it is.
TEST(InstallScriptReader, PlaceholdersWhereTheyBelong) {
  InstallScript s;
  s.installExe = u"%INSTDIR%\\typebind.exe,\"a\",%INSTDIR%";
  s.createRegKeys = {u"HKCU\\Software\\X,Pfad=%INSTDIR%;%COMMON_FILES%"};
  s.uninstallLibs = {u"%COMMON_FILES%\\x.dll"};
  s.programGroupLinks = {u"%ProgDir%a.exe,A %ProgDir%"};
  s.desktopLink = u"%INSTDIR%\\a.exe,A";
  ReplacePlaceholders(s, u"C:\\P", u"C:\\C");
  EXPECT_EQ(s.installExe, u"C:\\P\\typebind.exe \"a\" C:\\P") << "every comma of InstallExe becomes a blank";
  EXPECT_EQ(s.createRegKeys[0], u"HKCU\\Software\\X,Pfad=C:\\P;C:\\C");
  EXPECT_EQ(s.uninstallLibs[0], u"C:\\C\\x.dll");
  EXPECT_EQ(s.programGroupLinks[0], u"C:\\P\\a.exe,A %ProgDir%") << "%ProgDir% only once";
  EXPECT_EQ(s.desktopLink, u"%INSTDIR%\\a.exe,A") << "%INSTDIR% is not a link placeholder";
}

// The last extension is swapped for .in, a name without one gets .in appended, and a dot in a
// folder name does not count.
TEST(InstallScriptReader, ScriptBesideTheProgram) {
  EXPECT_EQ(ScriptPathOf(u"D:\\Setup\\SETUP.EXE"), u"D:\\Setup\\SETUP.in");
  EXPECT_EQ(ScriptPathOf(u"D:\\a.b\\setup"), u"D:\\a.b\\setup.in");
}

// Only the four short upper-case root names are known; long names, other roots, lower case and the
// empty string give 0.
TEST(RegistryNotationRoots, FourRootsAndVoidOnes) {
  struct Case {
    const char16_t* notation;
    int root;
  } cases[] = {
      {u"HKCR\\.zentrova", foundation::kRootClassesRoot},
      {u"HKCU\\Software\\X", foundation::kRootCurrentUser},
      {u"HKLM\\SOFTWARE\\X", foundation::kRootLocalMachine},
      {u"HKU\\.DEFAULT\\Software\\X", foundation::kRootUsers},
      {u"HKEY_CURRENT_USER\\Software\\X", 0},
      {u"HKCC\\System", 0},
      {u"hkcu\\Software\\X", 0},
      {u"", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RootOfNotation(c.notation), c.root) << test::PrintToString(c.notation);

  // A comma splits off the value name; without one only the key is named, and an unknown root
  // gives no result.
  auto value = ParseRegistryPlace(u"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run,Tool");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->key, u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
  EXPECT_EQ(value->value, u"Tool");
  auto key = ParseRegistryPlace(u"HKCU\\Software\\X");
  ASSERT_TRUE(key);
  EXPECT_FALSE(key->value);
  EXPECT_FALSE(ParseRegistryPlace(u"HKXX\\Software\\X"));
  // Empty parts from leading, trailing or doubled backslashes are ignored, so the example has two
  // levels.
  EXPECT_EQ(KeyLevels(u"\\Software\\\\X\\"), 2u);
  EXPECT_EQ(NormalizedKey(u"\\Software\\\\X\\"), u"Software\\X");
}

// Case and a trailing backslash on the folder are ignored. The folder itself counts only with
// orSame, a sibling sharing its prefix never counts, and a .. part, even padded with blanks, a
// forward slash or a relative path rules a path out.
TEST(FolderPathRules, InsideMeansBelowWithoutDetours) {
  struct Case {
    const char16_t* path;
    const char16_t* folder;
    bool inside, orSame;
  } cases[] = {
      {u"C:\\P\\Z\\a.exe", u"C:\\P\\Z", true, true},
      {u"c:\\p\\z\\SUB\\a.exe", u"C:\\P\\Z\\", true, true},
      {u"C:\\P\\Z", u"C:\\P\\Z", false, true},
      {u"C:\\P\\Zentrova2\\a.exe", u"C:\\P\\Z", false, false},
      {u"C:\\P\\Z\\..\\..\\Windows\\a.exe", u"C:\\P\\Z", false, false},
      {u"C:\\P\\Z\\ .. \\x", u"C:\\P\\Z", false, false},
      {u"C:\\P\\Z/../x", u"C:\\P\\Z", false, false},
      {u"a.exe", u"C:\\P\\Z", false, false},
      {u"\\\\server\\share\\Z\\a.exe", u"\\\\server\\share\\Z", true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsInsideFolder(c.path, c.folder), c.inside) << test::PrintToString(c.path);
    EXPECT_EQ(IsInsideFolder(c.path, c.folder, true), c.orSame) << test::PrintToString(c.path);
  }
}

// A quoted program ends at its closing quote, an unquoted one after .exe in any case, and the
// arguments keep their leading blank. Without .exe the whole line is the program.
TEST(FolderPathRules, TheProgramOfACommandLine) {
  struct Case {
    const char16_t* line;
    const char16_t* program;
    const char16_t* arguments;
  } cases[] = {
      {u"\"C:\\Program Files\\Z\\typebind.exe\" \"a\" \"0\"", u"C:\\Program Files\\Z\\typebind.exe",
       u" \"a\" \"0\""},
      {u"C:\\Program Files\\Z\\typebind.exe \"a\"", u"C:\\Program Files\\Z\\typebind.exe", u" \"a\""},
      {u"C:\\Z\\run.EXE", u"C:\\Z\\run.EXE", u""},
      {u"C:\\Z\\script.cmd /x", u"C:\\Z\\script.cmd /x", u""},
  };
  for (const auto& c : cases) {
    CommandParts parts = SplitCommand(c.line);
    EXPECT_EQ(parts.program, c.program) << test::PrintToString(c.line);
    EXPECT_EQ(parts.arguments, c.arguments) << test::PrintToString(c.line);
  }
  EXPECT_EQ(ParentFolder(u"C:\\P\\Z\\a.exe"), u"C:\\P\\Z");
  EXPECT_EQ(ParentFolder(u"C:\\P\\Z\\doc\\"), u"C:\\P\\Z");
  EXPECT_EQ(ParentFolder(u"a.exe"), u"");
  EXPECT_EQ(QuotedCommand({u"C:\\Program Files\\a.exe", u" /x"}), u"\"C:\\Program Files\\a.exe\" /x");
}

}  // namespace
}  // namespace zn::setup
