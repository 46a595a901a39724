// zentrova-cli.exe reg export / reg import, run as a program: its exit codes, its German texts
// and the files and keys it leaves. It is another process, so the keys live in the real registry.
#include <gtest/gtest.h>

#include "foundation/regfile/TExRegistry.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Registry.h"
#include "regfile/RealTestKey.h"
#include "regfile/RegTree.h"
#include "regfile/ReplaceAll.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "text/Utf.h"

namespace zn::foundation {
namespace {

using namespace platform;

// Runs the built CLI as a child process on keys below base_ in the real registry and on files in
// temp_; the / operator joins a key or folder path with a relative part.
class RegCli : public testing::Test {
 protected:
  test::ChildResult Cli(const std::u16string& arguments) {
    // The program path is quoted so spaces in the build folder survive the command line.
    return test::RunChild(u"\"" + test::BuiltProgram(u"src\\cli\\zentrova-cli.exe") + u"\" " + arguments);
  }
  static std::u16string Quoted(const std::u16string& text) { return u"\"" + text + u"\""; }
  // The child's output arrives as bytes, so expected texts are turned into UTF-8 before comparing.
  std::string Utf8(std::u16string_view text) { return text::ToUtf8(text); }

  test::RealTestKey base_{u"cli"};
  test::TempFolder temp_;
  Win32Registry reg_;
  Win32CodePage codePage_;
};

TEST_F(RegCli, ExportsAndImportsAKey) {
  test::WriteValues(reg_, RegRoot::CurrentUser, base_ / u"Quelle",
                    {{u"Grüße", RegString(u"Äpfel")}, {u"Zahl", RegDword(7)}});
  test::WriteValues(reg_, RegRoot::CurrentUser, base_ / u"Quelle\\Unter", {{u"b", RegBinary({1, 2, 3})}});
  const std::u16string key = u"HKEY_CURRENT_USER\\" + (base_ / u"Quelle");

  test::ChildResult exported = Cli(u"reg export " + Quoted(key) + u" " + Quoted(temp_ / u"quelle.reg"));
  EXPECT_EQ(exported.exitCode, 0) << exported.output;
  EXPECT_EQ(exported.output,
            Utf8(u"Der Schlüssel " + key + u" wurde nach " + (temp_ / u"quelle.reg") + u" exportiert.\r\n"));
  // The file from the CLI must equal, byte for byte, what ExportKey produces in this process.
  TExRegistry ex(reg_, codePage_, nullptr);
  ASSERT_TRUE(ex.OpenKey(base_ / u"Quelle", false));
  std::string expected;
  ex.ExportKey(expected);
  std::string file = temp_.Read(u"quelle.reg");
  EXPECT_EQ(file, expected);

  // Renaming \Quelle to \Ziel changes only the key lines, Quelle\Unter included, so importing the
  // file copies the whole subtree under Ziel for the tree comparison.
  temp_.Write(u"ziel.reg", test::ReplaceAll<char>(file, "\\Quelle", "\\Ziel"));
  test::ChildResult imported = Cli(u"reg import " + Quoted(temp_ / u"ziel.reg"));
  EXPECT_EQ(imported.exitCode, 0) << imported.output;
  EXPECT_EQ(imported.output, Utf8(u"Die Datei " + (temp_ / u"ziel.reg") + u" wurde importiert.\r\n"));
  EXPECT_EQ(test::ReadTree(reg_, RegRoot::CurrentUser, base_ / u"Ziel"),
            test::ReadTree(reg_, RegRoot::CurrentUser, base_ / u"Quelle"));

  // Short root names work as well.
  test::ChildResult shortName =
      Cli(u"reg export " + Quoted(u"hkcu\\" + (base_ / u"Quelle")) + u" " + Quoted(temp_ / u"kurz.reg"));
  // Unlike key lines in a file, the CLI key argument accepts the short root name in lower case,
  // and its output is the same file.
  EXPECT_EQ(shortName.exitCode, 0) << shortName.output;
  EXPECT_EQ(temp_.Read(u"kurz.reg"), expected);
}

// A name the code page lacks fails the REGEDIT4 export; with --unicode the key goes through the
// Version 5.00 form and comes back whole.
TEST_F(RegCli, UnicodeExportCarriesWhatRegedit4Cannot) {
  // The key name Łódź is outside code page 1252, so the plain export must fail with exit code 1.
  test::WriteValues(reg_, RegRoot::CurrentUser, base_ / u"Łódź", {{u"Jiří", RegString(u"Novák Żółw")}});
  const std::u16string key = u"HKCU\\" + (base_ / u"Łódź");
  test::ChildResult refused = Cli(u"reg export " + Quoted(key) + u" " + Quoted(temp_ / u"ansi.reg"));
  EXPECT_EQ(refused.exitCode, 1) << refused.output;
  EXPECT_NE(refused.output.find("text cannot be written in code page 1252"), std::string::npos)
      << refused.output;

  test::ChildResult exported = Cli(u"reg export --unicode " + Quoted(key) + u" " + Quoted(temp_ / u"u.reg"));
  EXPECT_EQ(exported.exitCode, 0) << exported.output;
  const std::string file = temp_.Read(u"u.reg");
  ASSERT_EQ(file.substr(0, 2), "\xFF\xFE");
  // The bracket in "\Łódź]" ties the renaming to the key line; the first two bytes, the byte-order
  // mark, are skipped before decoding.
  const std::u16string content =
      test::ReplaceAll<char16_t>(text::FromUtf16Le(file.substr(2)), u"\\Łódź]", u"\\Ziel]");
  temp_.Write(u"ziel.reg", text::Utf16FileBytes(content));
  test::ChildResult imported = Cli(u"reg import " + Quoted(temp_ / u"ziel.reg"));
  EXPECT_EQ(imported.exitCode, 0) << imported.output;
  EXPECT_EQ(test::ReadTree(reg_, RegRoot::CurrentUser, base_ / u"Ziel"),
            test::ReadTree(reg_, RegRoot::CurrentUser, base_ / u"Łódź"));
}

TEST_F(RegCli, FailedOperationsExitWithOne) {
  // The base key must exist so that the last case fails on the missing folder and not on the key.
  ASSERT_NE(reg_.CreateKey(RegRoot::CurrentUser, base_.path(), kKeyAllAccess), nullptr);
  // The bad line Hallo is the third line, which the message must name.
  temp_.Write(u"kaputt.reg", "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\ZentrovaTests\\nie]\r\nHallo\r\n");
  struct Case {
    std::u16string arguments;
    std::u16string output;
  };
  const Case cases[] = {
      {u"reg export " + Quoted(u"HKEY_CURRENT_USER\\" + (base_ / u"Fehlt")) + u" " + Quoted(temp_ / u"x.reg"),
       u"Der Schlüssel HKEY_CURRENT_USER\\" + (base_ / u"Fehlt") + u" wurde nicht gefunden.\r\n"},
      {u"reg import " + Quoted(temp_ / u"fehlt.reg"),
       u"Die Datei " + (temp_ / u"fehlt.reg") + u" wurde nicht gefunden.\r\n"},
      {u"reg import " + Quoted(temp_ / u"kaputt.reg"),
       u"Der Import ist fehlgeschlagen: Syntax error in reg file " + (temp_ / u"kaputt.reg") +
           u" at line 3 with string: Hallo\r\n"},
      {u"reg export " + Quoted(u"HKCU\\" + base_.path()) + u" " + Quoted(temp_ / u"kein Ordner\\x.reg"),
       u"Der Export ist fehlgeschlagen: Unable to write " + (temp_ / u"kein Ordner\\x.reg") + u" (3)\r\n"},
  };
  for (const auto& c : cases) {
    test::ChildResult result = Cli(c.arguments);
    EXPECT_EQ(result.exitCode, 1) << Utf8(c.arguments);
    EXPECT_EQ(result.output, Utf8(c.output));
  }
  // x.reg would only have been written by the first case, whose key is missing.
  EXPECT_FALSE(Win32FileSystem().FileExists(temp_ / u"x.reg")) << "nothing is written for a missing key";
}

// Usage errors exit with 2, unlike failed operations. With --unicode and only one argument after
// it the flag itself is taken as the key, and a bare root without a path is an invalid key.
TEST_F(RegCli, BadUsageExitsWithTwo) {
  const std::pair<std::u16string, std::string> cases[] = {
      {u"", "Aufruf: zentrova-cli BEFEHL"},
      {u"reg", "Aufruf:\r\n  reg export [--unicode] SCHLÜSSEL DATEI\r\n"},
      {u"reg export --unicode HKCU\\Software", "Ungültiger Schlüssel: --unicode\r\n"},
      {u"reg export HKCU\\Software", "Aufruf:\r\n"},
      {u"reg import", "Aufruf:\r\n"},
      {u"reg import a.reg b.reg", "Aufruf:\r\n"},
      {u"reg delete HKCU\\Software", "Aufruf:\r\n"},
      {u"reg export HKEY_NIRGENDWO\\Software x.reg", "Ungültiger Schlüssel: HKEY_NIRGENDWO\\Software\r\n"},
      {u"reg export HKEY_CURRENT_USER x.reg", "Ungültiger Schlüssel: HKEY_CURRENT_USER\r\n"},
      {u"regedit", "Unbekannter Befehl: regedit"},
  };
  for (const auto& [arguments, start] : cases) {
    test::ChildResult result = Cli(arguments);
    EXPECT_EQ(result.exitCode, 2) << Utf8(arguments);
    // Only the start of the output is compared, so the rest of the usage text may change freely.
    EXPECT_EQ(result.output.substr(0, start.size()), start) << result.output;
  }
}

}  // namespace
}  // namespace zn::foundation
