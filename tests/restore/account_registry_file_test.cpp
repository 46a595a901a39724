// The accounts of a 1:1 profile image from "POP3.OLS": checked against the backed-up account
// manager, moved to the target profile's, replacing its accounts.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "RegistryPlatform.h"
#include "RestoreFixture.h"
#include "outlook/ProfileLayout.h"
#include "restore/AccountRegistryFile.h"
#include "restore/MailAccountTexts.h"
#include "restore/RestoreContext.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"
#include "text/Utf.h"

namespace zn::restore {
namespace {

using outlook::KeyPath;
using test::BinText;

// The account manager key of the target profile "Neu", where the file's accounts must land.
constexpr char16_t kTargetAccounts[] =
    u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Neu\\9375CFF0413111d3B88A00104B2A6676";

// Builds a REGEDIT4 file for the backed-up profile "Outlook". The manager key has NextAccountID 3,
// and account 00000002 is spelled in lower case, so key matching must ignore case. The "Pfad"
// value carries the manager's name inside its data, which must not be changed.
std::string AccountsFile(std::u16string_view extraKey = {}) {
  std::string text =
      "REGEDIT4\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Outlook\\"
      "9375CFF0413111d3B88A00104B2A6676]\r\n"
      "\"NextAccountID\"=dword:00000003\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Outlook\\"
      "9375cff0413111d3b88a00104b2a6676\\00000002]\r\n"
      "\"Account Name\"=\"anna@example.de\"\r\n"
      "\"Pfad\"=\"Software\\\\Microsoft\\\\Office\\\\9375CFF0413111d3B88A00104B2A6676\"\r\n\r\n";
  // Appends a foreign key with one value, given relative to HKEY_CURRENT_USER.
  if (!extraKey.empty()) text += "[HKEY_CURRENT_USER\\" + text::ToUtf8(extraKey) + "]\r\n\"x\"=\"y\"\r\n\r\n";
  return text;
}

class AccountRegistryFileTest : public testing::TestWithParam<test::RegistryFactory> {
 protected:
  // Sets up a profile image into profile "Neu", whose existing account 7 the file must replace.
  AccountRegistryFileTest() {
    f_.session.mode = RestoreMode::ProfileImage;
    f_.session.ZNUFiles.ProfilName = u"Neu";
    target_.Account(7, {{u"Account Name", BinText(u"Bisheriges Konto")}});
  }

  test::RegistryPlatform env_{GetParam()};
  platform::Platform& platform_ = env_.platform;
  test::RestoreFixture f_{platform_};
  test::ProfileFixture target_{platform_.registry, std::u16string(test::kProfilesRoot) + u"\\Neu"};
};

TEST_P(AccountRegistryFileTest, ReplacesTheTargetAccountsByThoseOfTheFile) {
  ASSERT_TRUE(f_.WriteAndOpen({.prefs = {{u"REGISTRY\\POP3.OLS", AccountsFile()}}}));
  RestoreAccountsFromRegistryFile(f_.run, f_.archive);

  // Account 00000002 from the file replaces account 00000007.
  EXPECT_EQ(f_.Subkeys(kTargetAccounts), (std::vector<std::u16string>{u"00000002"}));
  EXPECT_EQ(f_.Value(kTargetAccounts, u"NextAccountID"), platform::RegDword(3));
  EXPECT_EQ(f_.Value(KeyPath(kTargetAccounts, u"00000002"), u"Account Name"),
            platform::RegString(u"anna@example.de"));
  EXPECT_EQ(f_.Value(KeyPath(kTargetAccounts, u"00000002"), u"Pfad"),
            platform::RegString(u"Software\\Microsoft\\Office\\9375CFF0413111d3B88A00104B2A6676"))
      << "values keep their data";
  // Nothing is written under the backed-up profile's name.
  EXPECT_FALSE(f_.KeyExists(std::u16string(test::kProfilesRoot) + u"\\Outlook"))
      << "nothing went to the backed-up profile's name";
  EXPECT_TRUE(f_.Reported(u"\r\n" + std::u16string(kMailAccountsTitle)));
  EXPECT_EQ(f_.observer.pictures[u"Pop3"], 1);
}

// The keys are checked as the file names them: a key outside the backed-up account manager is not
// made harmless by the move, the whole file is refused and the target keeps its accounts.
TEST_P(AccountRegistryFileTest, RefusesAFileWithKeysOutsideTheAccounts) {
  // Tries two foreign keys: a plain one, and one ending in the account manager's name. Ending in
  // that name is not enough to pass the check.
  for (std::u16string key :
       {u"Software\\Microsoft\\Windows\\CurrentVersion\\Run",
        u"Software\\Microsoft\\Windows\\CurrentVersion\\Run\\9375CFF0413111d3B88A00104B2A6676"}) {
    SCOPED_TRACE(test::PrintToString(key));
    // Uses a fresh fixture for each key, so one refusal cannot affect the next case.
    test::RestoreFixture f(platform_);
    f.session.mode = RestoreMode::ProfileImage;
    f.session.ZNUFiles.ProfilName = u"Neu";
    ASSERT_TRUE(f.WriteAndOpen({.prefs = {{u"REGISTRY\\POP3.OLS", AccountsFile(key)}}}));
    RestoreAccountsFromRegistryFile(f.run, f.archive);

    // The refused file leaves account 7 in place.
    EXPECT_EQ(f.Subkeys(kTargetAccounts), (std::vector<std::u16string>{u"00000007"}));
    EXPECT_FALSE(f.KeyExists(u"Software\\Microsoft\\Windows\\CurrentVersion\\Run"));
    EXPECT_TRUE(f.ReportMentions(u"wurde nicht eingespielt"));
    EXPECT_EQ(f.observer.pictures[u"Pop3"], 0);
  }
}

// A profile without accounts leaves no file in the backup, which marks the accounts saved all the same.
TEST_P(AccountRegistryFileTest, AFileTheBackupDidNotHoldIsNoFailureAndChangesNothing) {
  // The settings archive holds another registry file but no POP3.OLS.
  ASSERT_TRUE(f_.WriteAndOpen({.prefs = {{u"REGISTRY\\PREFS1.OLS", "REGEDIT4\r\n\r\n"}}}));
  RestoreAccountsFromRegistryFile(f_.run, f_.archive);
  EXPECT_TRUE(
      f_.Reported(u"Die Sicherung enthält keine Datei POP3.OLS, es gibt nichts wiederherzustellen."));
  EXPECT_TRUE(env_.fake.prompter.shown().empty());
  EXPECT_EQ(f_.Subkeys(kTargetAccounts), (std::vector<std::u16string>{u"00000007"}));
  // A missing file still marks the element done.
  EXPECT_EQ(f_.observer.pictures[u"Pop3"], 1);
}

TEST_P(AccountRegistryFileTest, AProfileWithoutAccountManagerGetsNothing) {
  // Uses profile "Leer", which has no account manager; the restore must not create it.
  f_.session.ZNUFiles.ProfilName = u"Leer";
  ASSERT_TRUE(f_.WriteAndOpen({.prefs = {{u"REGISTRY\\POP3.OLS", AccountsFile()}}}));
  RestoreAccountsFromRegistryFile(f_.run, f_.archive);
  EXPECT_TRUE(f_.Reported(u"\r\n" + std::u16string(kNoAccountsBranch)));
  EXPECT_FALSE(f_.KeyExists(std::u16string(test::kProfilesRoot) + u"\\Leer"));
  EXPECT_EQ(f_.observer.pictures[u"Pop3"], 0);
}

INSTANTIATE_TEST_SUITE_P(Registries, AccountRegistryFileTest, testing::ValuesIn(test::RegistryFactories()),
                         test::FactoryName);

TEST(AccountRegistryFile, AnAccountThatCannotBeDeletedIsSaid) {
  test::FakePlatform fake;
  // Runs on the fake platform only, because it has to deny deleting one key.
  test::RestoreFixture f(fake.platform);
  f.session.mode = RestoreMode::ProfileImage;
  f.session.ZNUFiles.ProfilName = u"Neu";
  test::ProfileFixture target(fake.registry, std::u16string(test::kProfilesRoot) + u"\\Neu");
  target.Account(7, {{u"Account Name", BinText(u"gesperrt")}});
  // Denies the deletion of the target's account 7.
  fake.registry.Deny(platform::RegRoot::CurrentUser, KeyPath(kTargetAccounts, u"00000007"));
  ASSERT_TRUE(f.WriteAndOpen({.prefs = {{u"REGISTRY\\POP3.OLS", AccountsFile()}}}));

  RestoreAccountsFromRegistryFile(f.run, f.archive);

  // Exactly one message names the key that could not be deleted.
  ASSERT_EQ(fake.prompter.shown().size(), 1u);
  EXPECT_EQ(
      fake.prompter.shown()[0].text,
      u"Löschen des Registryschlüssels fehlgeschlagen: \r\n00000007\r\n\r\nBisherige Mailkonten bleiben "
      u"daher auf diesem Rechner bestehen!");
  // The failed deletion does not stop the file's accounts from coming.
  EXPECT_EQ(f.observer.pictures[u"Pop3"], 1) << "the accounts of the file still came";
}

TEST(AccountRegistryFile, MovesOnlyKeyLinesThatNameAnAccountManager) {
  const std::u16string target =
      u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Neu\\9375CFF0413111d3B88A00104B2A6676";
  // A key line naming an account manager under any profile path, old Windows Messaging or another
  // Office version in any case, is moved to the target. A value line and a key without the
  // manager's name stay as they are. Every result ends in CRLF.
  struct Case {
    std::u16string_view line, moved;
  } cases[] = {
      {u"[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows Messaging "
       u"Subsystem\\Profiles\\Alt\\9375CFF0413111d3B88A00104B2A6676\\00000001]",
       u"[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Neu\\"
       u"9375CFF0413111d3B88A00104B2A6676\\00000001]"},
      {u"[HKEY_CURRENT_USER\\software\\microsoft\\Office\\15."
       u"0\\Outlook\\Profiles\\A\\9375cff0413111d3b88a00104b2a6676]",
       u"[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Neu\\"
       u"9375CFF0413111d3B88A00104B2A6676]"},
      {u"@=\"Software\\Microsoft\\Office\\9375CFF0413111d3B88A00104B2A6676\"",
       u"@=\"Software\\Microsoft\\Office\\9375CFF0413111d3B88A00104B2A6676\""},
      {u"[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Outlook\\OMI Account Manager\\Accounts]",
       u"[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Outlook\\OMI Account Manager\\Accounts]"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IntoAccountKey(c.line, target), std::u16string(c.moved) + u"\r\n")
        << test::PrintToString(c.line);
}

}  // namespace
}  // namespace zn::restore
