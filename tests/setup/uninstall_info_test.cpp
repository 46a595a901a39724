/*
 * Checks the uninstall information file an installation leaves for the uninstaller. Install's
 * output is compared byte for byte with a golden file. WriteUninstallInfo followed by
 * ReadUninstallInfo must give back every field through the fake file system. A path outside the
 * ANSI code page makes the file UTF-16 with a byte-order mark. Reading a missing file yields empty
 * fields rather than a failure.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "setup/InstallRun.h"
#include "setup/SetupFixture.h"
#include "setup/UninstallInfo.h"
#include "support/Printing.h"

namespace zn::setup {
namespace {

// The golden file is read in binary mode, so CR LF pairs and code-page bytes are compared
// unchanged. A missing golden file reads as an empty string and then fails the comparison.
std::string Golden(const char* name) {
  std::ifstream in(std::string(ZN_SETUP_GOLDEN) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class UninstallInfoTest : public testing::Test, protected test::SetupFixture {};

// A whole installation, written as the uninstaller will find it: every section, numbers with
// gaps, the time of writing, the ö of the warning in the ANSI code page.
TEST_F(UninstallInfoTest, TheInstallationWritesTheFileByteForByte) {
  // The fixed clock makes the time written into the file the same on every run, so it can match
  // the golden bytes.
  fake.locale.now = {2026, 3, 7, 9, 5, 4, 0};
  InstallScript s;
  s.applicationName = u"Zentrova";
  s.uninstallFileName = u"uninst.exe";
  s.appExeName = u"zentrova.exe";
  s.uninstallName = u"Zentrova";
  s.helpFile = u"zentrova.hlp";
  // fehlt.dll is listed but never added to the setup folder below, as is the target of the
  // fehlt.exe link. Each entry form is covered: a plain name, a source;target pair, and a name
  // with an option suffix.
  s.progFiles = {u"zentrova.exe", u"fehlt.dll", u"hilfe.txt;doc\\hilfe.txt", u"daten.dat;OVERWRITEWARN=?"};
  for (auto name : {u"zentrova.exe", u"hilfe.txt", u"daten.dat"}) AddSetupFile(name);
  s.programGroupLinks = {u"fehlt.exe,Fehlt", u"zentrova.exe,Zentrova", u"UNINSTALL,Deinstallieren"};
  s.createRegKeys = {u"HKCU\\Software\\Brightmoor Software\\zentrova,Pfad=%INSTDIR%"};
  s.uninstallRegKeys = {u"HKCR\\.zentrova"};
  s.uninstallLibs = {u"%INSTDIR%\\reg.dll"};
  s.uninstallExe = u"%INSTDIR%\\typebind.exe \"zentrova\" \"Zentrova\" \"x\" \"y\" \"0\" \"0\"";
  s.uninstallLib = u"%INSTDIR%\\hook.dll;Aufraeumen";
  InstallChoices choices = DefaultChoices();
  choices.desktopLink = false;
  Install(s, choices);

  // The file is taken from the install folder; on a mismatch the whole written text is printed.
  std::string written = fake.files.Content(Installed(u"uninstall.in"));
  EXPECT_EQ(written, Golden("uninstall.in")) << written;
}

TEST_F(UninstallInfoTest, ReadsBackWhatWasWritten) {
  UninstallInfo info;
  info.instPath = u"C:\\Programme\\Zentrova";
  info.applicationName = u"Zentrova";
  info.startMenuFolder = u"C:\\S\\Zentrova";
  // The record numbers 0 and 3 are not consecutive, so the round trip shows that numbers are kept
  // as written rather than renumbered.
  info.files = {{0, u"C:\\Programme\\Zentrova\\a.exe"}, {3, u"C:\\Programme\\Zentrova\\b.dll"}};
  info.links = {{1, u"C:\\S\\Zentrova\\Z.lnk"}};
  // The same folder twice: both entries must come back, so duplicates are not merged.
  info.paths = {u"C:\\Programme\\Zentrova\\doc\\", u"C:\\Programme\\Zentrova\\doc\\"};
  info.registry = {{3, u"HKLM\\x\\y"}, {10, u"HKCU\\Software\\X"}};
  info.libs = {u"reg.dll"};
  info.uninstallExe = u"C:\\Programme\\Zentrova\\t.exe";
  info.uninstallLib = u"hook.dll;F";
  // A return of 0 is what these tests expect from a successful write.
  ASSERT_EQ(WriteUninstallInfo(platform, u"C:\\u.in", info), 0u);
  UninstallInfo back = ReadUninstallInfo(platform, u"C:\\u.in");
  EXPECT_EQ(back.instPath, info.instPath);
  EXPECT_EQ(back.applicationName, info.applicationName);
  EXPECT_EQ(back.startMenuFolder, info.startMenuFolder);
  EXPECT_EQ(back.files, info.files);
  EXPECT_EQ(back.links, info.links);
  EXPECT_EQ(back.paths, info.paths);
  EXPECT_EQ(back.registry, info.registry);
  EXPECT_EQ(back.libs, info.libs);
  EXPECT_EQ(back.uninstallExe, info.uninstallExe);
  EXPECT_EQ(back.uninstallLib, info.uninstallLib);
}

TEST_F(UninstallInfoTest, PathsOutsideTheAnsiCodePageSurvive) {
  UninstallInfo info;
  // The Greek letters have no ANSI code-page form. Written as ANSI they would turn into question
  // marks, and the paths could not be read back.
  info.instPath = u"C:\\Programme\\Ωmega Zentrova";
  info.applicationName = u"Zentrova";
  info.files = {{0, u"C:\\Programme\\Ωmega Zentrova\\Ελληνικά.exe"}};
  ASSERT_EQ(WriteUninstallInfo(platform, u"C:\\u.in", info), 0u);
  std::string bytes = fake.files.Content(u"C:\\u.in");
  // FF FE is the UTF-16 little-endian byte-order mark, which ReadUninstallInfo must recognise to
  // get the paths back.
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE") << "UTF-16 with a byte-order mark instead of question marks";
  UninstallInfo back = ReadUninstallInfo(platform, u"C:\\u.in");
  EXPECT_EQ(back.instPath, info.instPath);
  EXPECT_EQ(back.files, info.files);
}

// No file exists at this path, so every field stays at its default.
TEST_F(UninstallInfoTest, AMissingFileGivesEmptyValues) {
  UninstallInfo back = ReadUninstallInfo(platform, u"C:\\fehlt.in");
  EXPECT_TRUE(back.instPath.empty());
  EXPECT_TRUE(back.files.empty());
  EXPECT_TRUE(back.registry.empty());
}

}  // namespace
}  // namespace zn::setup
