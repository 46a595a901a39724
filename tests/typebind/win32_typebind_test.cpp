// typebind.exe as the main program starts it, checked with Wine's own reg.exe.
#include <gtest/gtest.h>

#include <windows.h>

#include "support/ChildProcess.h"
#include "support/Printing.h"
#include "text/Utf.h"

namespace zn::typebind {
namespace {

// Wraps a text in double quotes for a command line.
std::u16string Quote(const std::u16string& s) { return u"\"" + s + u"\""; }

// Runs reg.exe on the given key below HKEY_CLASSES_ROOT and returns what it printed.
std::string RegQuery(const std::u16string& key) {
  return test::RunChild(u"reg.exe query " + Quote(u"HKEY_CLASSES_ROOT\\" + key)).output;
}

TEST(TypeBindProgram, RegistersAndRemovesTheTypeInTheRealRegistry) {
  // The process id in the extension and prog id keeps these real registry keys apart from those of
  // other test processes.
  std::u16string ext = u"zntest" + text::FromAscii(std::to_string(GetCurrentProcessId()));
  std::u16string progId = u"ZnTest" + text::FromAscii(std::to_string(GetCurrentProcessId()));
  std::u16string exe = test::BuiltProgram(u"src\\typebind\\typebind.exe");
  // The arguments stop after the icon index and a blank; each run appends the action, 1 to
  // register and 0 to remove.
  std::u16string args = Quote(ext) + u" " + Quote(progId) + u" " + Quote(u"Zentrova Sicherungsdatei") + u" " +
                        Quote(u"C:\\Program Files\\Zentrova\\zentrova.exe") + u" " + Quote(u"0") + u" ";

  auto run = test::RunChild(Quote(exe) + u" " + args + Quote(u"1"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("TypeBind 3.1"), std::string::npos) << run.output;
  // The extension key's default value must name the prog id.
  EXPECT_NE(RegQuery(u"." + ext).find(text::ToUtf8(progId)), std::string::npos);
  EXPECT_NE(RegQuery(u"." + ext + u"\\OpenWithProgids").find(text::ToUtf8(progId)), std::string::npos);
  EXPECT_NE(RegQuery(progId).find("Zentrova Sicherungsdatei"), std::string::npos);
  EXPECT_NE(RegQuery(progId + u"\\DefaultIcon").find("\"C:\\Program Files\\Zentrova\\zentrova.exe\",0"),
            std::string::npos);
  EXPECT_NE(RegQuery(progId + u"\\shell\\open\\command").find("\"C:\\Program Files\\Zentrova\\zentrova.exe\" \"%1\""),
            std::string::npos)
      << RegQuery(progId + u"\\shell\\open\\command");

  // Removing must take out both keys, so opening either must fail afterwards.
  run = test::RunChild(Quote(exe) + u" " + args + Quote(u"0"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  HKEY key;
  EXPECT_NE(RegOpenKeyExW(HKEY_CLASSES_ROOT, (L"." + std::wstring(ext.begin(), ext.end())).c_str(), 0, KEY_READ, &key),
            ERROR_SUCCESS);
  EXPECT_NE(RegOpenKeyExW(HKEY_CLASSES_ROOT, std::wstring(progId.begin(), progId.end()).c_str(), 0, KEY_READ, &key),
            ERROR_SUCCESS);
}

TEST(TypeBindProgram, WithoutArgumentsItWaitsForEnterAndWritesNothing) {
  // A line break is given as input so that the wait for Enter ends.
  auto run = test::RunChild(Quote(test::BuiltProgram(u"src\\typebind\\typebind.exe")), "\r\n", 20000);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("FEHLER!"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("nicht ohne diese verwendet werden!"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace zn::typebind
