// The account line under Wine: accounts from the staged profile in the real registry (sandboxed),
// their passwords protected with the real DPAPI and read back as the accounts dialog reads them.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "RegistryPlatform.h"
#include "RestoreFixture.h"
#include "Win32Fixtures.h"
#include "outlook/AccountPasswords.h"
#include "outlook/AccountReader.h"
#include "outlook/ProfileLayout.h"
#include "restore/MailAccountsStep.h"
#include "support/Printing.h"

namespace zn::restore {
namespace {

using test::BinText;

TEST(Win32AccountPasswords, PasswordsOfTheBackupAreProtectedForThisUser) {
  test::RegistryPlatform env(test::RegistryFactories().at(1));
  ASSERT_TRUE(env.under.sandbox);
  test::SandboxedDpapi dpapi(*env.under.sandbox);
  // Only DPAPI is replaced; registry and the rest stay those of the sandboxed environment.
  platform::Platform platform = platform::Overridden(env.platform, {.dpapi = &dpapi});
  test::RestoreFixture f(platform);

  test::ProfileFixture staged(platform.registry, f.Staged());
  // The staged account carries a password protected on the other computer, which cannot be opened
  // here. The password to use comes from ACCPWDS.OLS instead.
  staged.Account(1, {{u"Account Name", BinText(u"jürgen@example.de")},
                     {u"Email", BinText(u"jürgen@example.de")},
                     {u"POP3 Server", BinText(u"pop.example.de")},
                     {u"POP3 User", BinText(u"jürgen")},
                     {u"POP3 Password", test::BinHex(u"02AABBCC")},  // of the other computer
                     {u"SMTP Server", BinText(u"smtp.example.de")}});
  // The password itself contains " / ". Splitting "jürgen / Früh / ling 2024" after the user gives
  // user jürgen and password "Früh / ling 2024", which the check at the end expects.
  const std::u16string list =
      u"Mailkonto: jürgen@example.de <jürgen@example.de>\r\n  POP3: jürgen / Früh / ling 2024\r\n\r\n";
  // ACCPWDS.OLS is written as a UTF-16 file into an archive protected with "Grün", and the archive
  // is then opened.
  ASSERT_TRUE(f.WriteAndOpen({.outer = {{u"ACCPWDS.OLS", test::Utf16File(list)}}, .password = "Grün"}));

  RestoreMailAccounts(f.run, f.archive, true, true);

  std::vector<outlook::TAccount> accounts;
  outlook::AccountReader(platform, u"16").ReadAccounts(f.TargetAccounts(), accounts);
  // Two accounts are read, the incoming one and the SMTP one.
  ASSERT_EQ(accounts.size(), 2u);
  // The masked form keeps all 16 characters of "Früh / ling 2024": the first four are shown and
  // the other twelve become asterisks.
  EXPECT_EQ(accounts[0].Password, u"Früh************");
  EXPECT_EQ(accounts[1].Password, u"Früh************") << "SMTP takes the incoming password";
  const auto stored = f.Value(outlook::KeyPath(f.TargetAccounts(), u"00000001"), u"POP3 Password");
  ASSERT_TRUE(stored);
  // The stored value is turned back into hex; its leading "02" is split off and the rest must
  // decrypt with this user's DPAPI.
  const std::u16string hex = test::HexOfBytes(stored->data);
  ASSERT_TRUE(hex.starts_with(u"02"));
  auto password = outlook::DecryptPasswordHex(dpapi, hex.substr(2));
  ASSERT_TRUE(password.ok) << test::PrintToString(password.error);
  // A round trip through the real DPAPI gives back the password from the list, spaces and slash
  // included.
  EXPECT_EQ(password.text, u"Früh / ling 2024");
  EXPECT_EQ(f.observer.pictures[u"Pop3"], 1);
  // The session records that passwords were taken from the backup.
  EXPECT_TRUE(f.session.accountPasswordsExtracted);
}

}  // namespace
}  // namespace zn::restore
