/*
 * Runs the file-type registration against a fake registry, console and shell and checks the keys
 * it writes and removes, its output and its exit codes.
 */
#include <gtest/gtest.h>

#include "support/FakePlatform.h"
#include "support/Printing.h"
#include "support/StringConsole.h"
#include "typebind/TypeBind.h"

namespace zn::typebind {
namespace {

using foundation::kRootClassesRoot;

class TypeBindTest : public testing::Test {
 protected:
  // Arguments, in order: extension, prog id, description, program path, icon index, and 1 to
  // register or 0 to remove.
  int Run(std::vector<std::u16string> args) { return RunTypeBind(args, console_, registry_, fake_.shell); }
  test::FakePlatform fake_;
  foundation::RegistryHelpers registry_{fake_.registry, fake_.system};
  test::StringConsole console_;
};

TEST_F(TypeBindTest, RegistersTheBackupFileType) {
  EXPECT_EQ(Run({u"zentrova", u"Zentrova", u"Zentrova Sicherungsdatei", u"C:\\P\\z.exe", u"0", u"1"}), 0);
  EXPECT_EQ(registry_.ReadString(kRootClassesRoot, u".zentrova", u""), u"Zentrova");
  auto withProgIds = fake_.registry.OpenKey(platform::RegRoot::ClassesRoot, u".zentrova\\OpenWithProgids",
                                            platform::kKeyRead);
  ASSERT_NE(withProgIds, nullptr);
  // The prog id appears under OpenWithProgids as a value with an empty string.
  EXPECT_EQ(withProgIds->ReadValue(u"Zentrova"), platform::RegString(u""));
  EXPECT_EQ(registry_.ReadString(kRootClassesRoot, u"Zentrova", u""), u"Zentrova Sicherungsdatei");
  EXPECT_EQ(registry_.ReadString(kRootClassesRoot, u"Zentrova\\DefaultIcon", u""), u"\"C:\\P\\z.exe\",0");
  EXPECT_EQ(registry_.ReadString(kRootClassesRoot, u"Zentrova\\shell\\open\\command", u""),
            u"\"C:\\P\\z.exe\" \"%1\"");
  // associationNotices counts the shell notices of changed associations, one per successful run.
  EXPECT_EQ(fake_.shell.associationNotices, 1);
  // "TypeBind 3.1" with its CRLF is 14 units.
  EXPECT_EQ(console_.out.substr(0, 14), u"TypeBind 3.1\r\n");

  // The same arguments with 0 remove both keys the first run created.
  EXPECT_EQ(Run({u"zentrova", u"Zentrova", u"Zentrova Sicherungsdatei", u"C:\\P\\z.exe", u"0", u"0"}), 0);
  EXPECT_FALSE(registry_.KeyExists(kRootClassesRoot, u".zentrova"));
  EXPECT_FALSE(registry_.KeyExists(kRootClassesRoot, u"Zentrova"));
  EXPECT_EQ(fake_.shell.associationNotices, 2);
}

TEST_F(TypeBindTest, WithoutArgumentsItExplainsAndWaitsForEnter) {
  // Without arguments the exit code is 2 and one line is read, the wait for Enter.
  EXPECT_EQ(Run({}), 2);
  EXPECT_EQ(console_.out,
            u"TypeBind 3.1\r\nZentrova: Registrierung des Sicherungsdateityps\r\n"
            u"\r\nFEHLER!\r\nDiese Software wird automatisch von der Hauptsoftware aufgerufen und kann nicht ohne "
            u"diese verwendet werden!\r\n");
  EXPECT_EQ(console_.linesRead, 1);
  // An argument of blanks only counts as no arguments and waits for Enter again.
  EXPECT_EQ(Run({u"  "}), 2);
  EXPECT_EQ(console_.linesRead, 2);
  EXPECT_EQ(fake_.shell.associationNotices, 0);
}

TEST_F(TypeBindTest, NonNumericIconOrActionWritesNothing) {
  const std::vector<std::u16string> bad[] = {
      {u"zentrova", u"Zentrova", u"D", u"C:\\z.exe", u"null", u"1"},
      {u"zentrova", u"Zentrova", u"D", u"C:\\z.exe", u"0", u"ja"},
      {u"zentrova", u"Zentrova"},
  };
  for (const auto& args : bad) {
    EXPECT_EQ(Run(args), 2);
    EXPECT_FALSE(registry_.KeyExists(kRootClassesRoot, u".zentrova"));
    EXPECT_EQ(fake_.shell.associationNotices, 0);
  }
  EXPECT_NE(console_.err.find(u"FEHLER!"), std::u16string::npos);
  // The check runs after all three cases, so none of them read a line.
  EXPECT_EQ(console_.linesRead, 0) << "only the missing-argument case waits";
}

}  // namespace
}  // namespace zn::typebind
