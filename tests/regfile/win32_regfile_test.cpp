// TExRegistry over the Win32 adapters: files, the ANSI code page, typed writes that fail, and the
// remote root.
#include <windows.h>

#include <gtest/gtest.h>

#include "foundation/regfile/ERegistryException.h"
#include "foundation/regfile/TExRegistry.h"
#include "platform/win32/Wide.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Registry.h"
#include "regfile/MessageOf.h"
#include "regfile/RealTestKey.h"
#include "regfile/RegTree.h"
#include "support/Printing.h"
#include "support/RegistrySandbox.h"
#include "support/TempFolder.h"

namespace zn::foundation {
namespace {

using namespace platform;

class Win32RegFile : public testing::Test {
 protected:
  TExRegistry Ex() { return TExRegistry(reg_, codePage_, &files_); }
  test::RegTree Tree(const std::u16string& path) { return test::ReadTree(reg_, RegRoot::CurrentUser, path); }

  test::RegistrySandbox sandbox_;
  test::TempFolder temp_;
  Win32Registry reg_;
  Win32CodePage codePage_;
  Win32FileSystem files_;
};

TEST_F(Win32RegFile, FilesHoldTheTextInTheAnsiCodePage) {
  // The expected bytes below assume the Windows-1252 ANSI code page.
  ASSERT_EQ(codePage_.Id(), 1252u) << "the tests run with a German Wine";
  test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnFile\\A",
                    {{u"Grüße", RegString(u"Äpfel €")}, {u"Bin", RegBinary({1, 2})}});
  TExRegistry ex = Ex();
  ASSERT_TRUE(ex.OpenKey(u"Software\\ZnFile\\A", false));
  // Both ExportKey overloads must produce the same bytes: the one taking a path and the one
  // filling a string.
  ex.ExportKey(temp_ / u"export.reg");
  std::string stream;
  ex.ExportKey(stream);
  std::string file = temp_.Read(u"export.reg");
  EXPECT_EQ(file, stream);
  // The expected line holds the name and value as single code-page bytes, with no UTF-8.
  EXPECT_NE(file.find("\"Gr\xFC\xDF"
                      "e\"=\"\xC4pfel \x80\"\r\n"),
            std::string::npos)
      << file;

  std::string moved = file;
  // 8 is the length of "ZnFile\\A". Only the first occurrence, the key line, is replaced.
  moved.replace(moved.find("ZnFile\\A"), 8, "ZnFile\\B");
  temp_.Write(u"moved.reg", moved);
  ex.ImportRegFile(temp_ / u"moved.reg");
  EXPECT_EQ(Tree(u"Software\\ZnFile\\B"), Tree(u"Software\\ZnFile\\A"));
}

TEST_F(Win32RegFile, AFailedExportLeavesAnExistingFileAlone) {
  // Łódź cannot be written in code page 1252. The export therefore throws, and it must do so
  // before alt.reg is opened for writing.
  test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnFail", {{u"Łódź", RegDword(1)}});
  temp_.Write(u"alt.reg", "alt");
  TExRegistry ex = Ex();
  ASSERT_TRUE(ex.OpenKey(u"Software\\ZnFail", false));
  EXPECT_EQ(test::PrintToString(test::MessageOf([&] { ex.ExportKey(temp_ / u"alt.reg"); })),
            "Registry key Software\\ZnFail -> Łódź: text cannot be written in code page 1252");
  EXPECT_EQ(temp_.Read(u"alt.reg"), "alt");
}

TEST_F(Win32RegFile, FileErrorsNameTheFileAndTheSystemError) {
  TExRegistry ex = Ex();
  std::u16string missing = temp_ / u"fehlt.reg";
  // 2 and 3 are the Win32 errors for a missing file and a missing path.
  EXPECT_EQ(test::MessageOf([&] { ex.ImportRegFile(missing); }), u"Unable to read " + missing + u" (2)");
  std::u16string noFolder = temp_ / u"kein Ordner\\x.reg";
  // ExportKey needs an open key. The error then comes only from the missing folder.
  ASSERT_TRUE(ex.OpenKey(u"Software", true));
  EXPECT_EQ(test::MessageOf([&] { ex.ExportKey(noFolder); }), u"Unable to write " + noFolder + u" (3)");
}

TEST_F(Win32RegFile, WritesThroughAKeyOpenedForReadingFail) {
  ASSERT_NE(reg_.CreateKey(RegRoot::CurrentUser, u"Software\\ZnReadOnly", kKeyAllAccess), nullptr);
  TExRegistry ex = Ex();
  // The access is set before OpenKey, so the key opens read-only. A direct write and a write from
  // an import both fail with a message that names the value.
  ex.SetAccess(kKeyRead);
  ASSERT_TRUE(ex.OpenKey(u"Software\\ZnReadOnly", false));
  const uint8_t bytes[] = {1, 0, 0, 0};
  EXPECT_EQ(test::MessageOf([&] { ex.WriteTypedBinaryData(u"Wert", kRegDword, 4, bytes); }),
            u"Unable to set registry data for Wert");
  EXPECT_EQ(test::MessageOf([&] {
              ex.ImportRegFile(u"ro.reg",
                               "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\ZnReadOnly]\r\n\"a\"=\"b\"\r\n");
            }),
            u"Unable to set registry data for a");
}

// Outside the sandbox: Wine looks the computer name up in HKEY_LOCAL_MACHINE when connecting.
TEST(Win32RemoteRoot, ConnectsByMachineName) {
  wchar_t name[256];
  DWORD size = 256;
  // size goes in as the buffer length in characters and comes back as the length of the name
  // without its terminator.
  ASSERT_TRUE(GetComputerNameW(name, &size));
  std::u16string machine = Narrow16(std::wstring_view(name, size));
  test::RealTestKey key(u"remote", RegRoot::LocalMachine);
  Win32Registry reg;
  Win32CodePage codePage;
  test::WriteValues(reg, RegRoot::LocalMachine, key.path(), {{u"r", RegDword(3)}});

  TExRegistry ex(reg, codePage, nullptr);
  ex.SetRoot(RegRoot::LocalMachine, machine);
  ASSERT_TRUE(ex.OpenKey(key.path(), false));
  std::string text;
  ex.ExportKey(text);
  EXPECT_EQ(codePage.Decode(text),
            u"REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\" + key.path() + u"]\r\n\"r\"=dword:00000003\r\n\r\n");

  // The host cannot be reached. The message carries a nonzero system error, and the root stays on
  // the machine connected before.
  std::u16string message = test::MessageOf([&] { ex.SetRoot(RegRoot::LocalMachine, u"zn-no-such-host"); });
  EXPECT_TRUE(message.starts_with(u"Unable to connect to the registry on zn-no-such-host ("))
      << test::PrintToString(message);
  EXPECT_FALSE(message.ends_with(u"(0)"));
  EXPECT_EQ(ex.Server(), machine);
}

}  // namespace
}  // namespace zn::foundation
