// The account passwords of a backup written back into the restored accounts, protected for this
// user, and the account line as a whole.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "RegistryPlatform.h"
#include "RestoreFixture.h"
#include "outlook/AccountPasswords.h"
#include "outlook/AccountReader.h"
#include "outlook/ProfileLayout.h"
#include "restore/AccountPasswordList.h"
#include "restore/AccountPasswordRestore.h"
#include "restore/MailAccountsStep.h"
#include "support/Printing.h"
#include "text/Utf.h"

namespace zn::restore {
namespace {

using outlook::KeyPath;
using test::BinText;

// Shows the password list as the backup writes it: one block per account, headed "Mailkonto: name
// <address>", with lines of the form "type: user / password". The first password itself contains "
// / ", so only the first separator after the user may split the line. The second block's user
// differs from the target account's IMAP user. The third holds the unreadable marker. The fourth
// matches no target account.
constexpr char16_t kList[] =
    u"Mailkonto: anna@example.de <anna@example.de>\r\n"
    u"  POP3: anna / geh / eim\r\n"
    u"  SMTP: anna / smtp-geheim\r\n"
    u"\r\n"
    u"Mailkonto: Bernd <bernd@example.de>\r\n"
    u"  IMAP: bernd / altes-passwort\r\n"
    u"\r\n"
    u"Mailkonto: Carla <carla@example.de>\r\n"
    u"  IMAP: carla / (nicht lesbar)\r\n"
    u"\r\n"
    u"Mailkonto: Weg <weg@example.de>\r\n"
    u"  POP3: weg / nirgends\r\n"
    u"\r\n";
// Holds every password of the list. After a restore, none of them may appear in a report line.
constexpr char16_t kSecrets[][16] = {u"geh / eim", u"smtp-geheim", u"altes-passwort", u"nirgends"};

class AccountPasswordsTest : public testing::TestWithParam<test::RegistryFactory> {
 protected:
  // Sets up three target accounts. The first has POP3 and SMTP and a "02"-prefixed placeholder
  // password. The second has an IMAP user the list does not name. The third has a password of its
  // own that must survive the unreadable list entry.
  AccountPasswordsTest() {
    target_.Account(1, {{u"Account Name", BinText(u"anna@example.de")},
                        {u"Email", BinText(u"anna@example.de")},
                        {u"POP3 Server", BinText(u"pop.example.de")},
                        {u"POP3 User", BinText(u"anna")},
                        {u"POP3 Password", test::BinHex(u"02AABB")},
                        {u"SMTP Server", BinText(u"smtp.example.de")},
                        {u"SMTP User Name", BinText(u"anna")}});
    // Logs on as another user now: the backed-up password is not his.
    target_.Account(2, {{u"Account Name", BinText(u"Bernd")},
                        {u"Email", BinText(u"bernd@example.de")},
                        {u"IMAP Server", BinText(u"imap.example.de")},
                        {u"IMAP User", BinText(u"bernd@example.de")}});
    target_.Account(3, {{u"Account Name", BinText(u"Carla")},
                        {u"Email", BinText(u"carla@example.de")},
                        {u"IMAP Server", BinText(u"imap.example.de")},
                        {u"IMAP User", BinText(u"carla")},
                        {u"IMAP Password", test::BinHex(u"02CCDD")}});
  }

  // Reads the binary value and turns it into hex, then requires the leading "02" and decrypts the
  // rest with the platform's DPAPI. For stored bytes 02 AA BB, the hex is "02AABB" and "AABB" goes
  // to decryption. A missing value, a missing prefix and a failed decryption each return a marker
  // text.
  std::u16string Password(std::u16string_view account, std::u16string_view value) {
    auto stored = f_.Value(KeyPath(f_.TargetAccounts(), account), value);
    if (!stored) return u"(keins)";
    const std::u16string hex = test::HexOfBytes(stored->data);
    if (!hex.starts_with(u"02")) return u"(ohne Kennung)";
    auto password = outlook::DecryptPasswordHex(platform_.dpapi, hex.substr(2));
    return password.ok ? password.text : u"(nicht lesbar)";
  }

  // Checks two things: no report line contains any password, and no file in the temp folder holds
  // the SMTP password's UTF-16LE bytes or keeps the list's name ACCPWDS.OLS.
  void ExpectNothingReadableLeft() {
    for (const auto& line : f_.report.Lines()) {
      for (auto secret : kSecrets)
        EXPECT_EQ(line.find(secret), std::u16string::npos) << test::PrintToString(line);
    }
    for (const auto& file : platform_.files.List(f_.session.ZNTempDir, u"*")) {
      std::string bytes;
      platform_.files.ReadAll(f_.session.ZNTempDir + file.name, bytes);
      EXPECT_EQ(bytes.find(text::Utf16LeBytes(u"smtp-geheim")), std::string::npos)
          << test::PrintToString(file.name);
      EXPECT_NE(file.name, u"ACCPWDS.OLS");
    }
  }

  // Each test runs once for every registry factory.
  test::RegistryPlatform env_{GetParam()};
  platform::Platform& platform_ = env_.platform;
  test::RestoreFixture f_{platform_};
  // This member must be declared after f_, because it takes its key from f_.Target().
  test::ProfileFixture target_{platform_.registry, f_.Target()};
};

TEST_P(AccountPasswordsTest, WritesThePasswordsOfTheEncryptedBackupIntoTheMatchingAccounts) {
  // Uses the newer layout, where the list lies in the backup itself beside an inner settings
  // archive and the backup has a password.
  ASSERT_TRUE(f_.WriteAndOpen({.prefs = {{u"REGISTRY\\POP3.OLS", "REGEDIT4\r\n"}},
                               .outer = {{u"ACCPWDS.OLS", test::Utf16File(kList)}},
                               .password = "Sicher!"}));
  RestoreAccountPasswords(f_.run, f_.archive, f_.TargetAccounts());

  EXPECT_EQ(Password(u"00000001", u"POP3 Password"), u"geh / eim");
  EXPECT_EQ(Password(u"00000001", u"SMTP Password"), u"smtp-geheim");
  // The list's IMAP line names a different user from this account's IMAP User, so no password is
  // written.
  EXPECT_EQ(Password(u"00000002", u"IMAP Password"), u"(keins)") << "another user";
  EXPECT_EQ(f_.Value(KeyPath(f_.TargetAccounts(), u"00000003"), u"IMAP Password"), test::BinHex(u"02CCDD"))
      << "an unreadable password leaves the account's own";

  // Reading the accounts back gives masked passwords: the first four characters stay and every
  // further character becomes a star. A nine-character password therefore shows four characters
  // and five stars.
  std::vector<outlook::TAccount> accounts;
  outlook::AccountReader(platform_, u"16").ReadAccounts(f_.TargetAccounts(), accounts);
  ASSERT_GE(accounts.size(), 2u);
  EXPECT_EQ(accounts[0].AccType, u"POP3");
  EXPECT_EQ(accounts[0].Password, u"geh *****");
  EXPECT_EQ(accounts[1].AccType, u"SMTP");
  EXPECT_EQ(accounts[1].Password, u"smtp*******");

  EXPECT_TRUE(f_.session.accountPasswordsExtracted);
  EXPECT_TRUE(f_.Reported(u"Mailkonto-Einstellungen werden übertragen..."));
  EXPECT_TRUE(f_.Reported(u"Die Passwörter des Mailkontos anna@example.de wurden übernommen (POP3, SMTP)."));
  // The head of the block that matched no account is reported within quotes.
  EXPECT_TRUE(f_.ReportMentions(u"\"Mailkonto: Weg <weg@example.de>\""));
  ExpectNothingReadableLeft();
}

// Uses the older layout, where the list lies inside the settings archive under REGISTRY.
TEST_P(AccountPasswordsTest, ReadsTheListOfAnOlderBackupFromTheSettingsArchive) {
  ASSERT_TRUE(f_.WriteAndOpen({.prefs = {{u"REGISTRY\\ACCPWDS.OLS", test::Utf16File(kList)}}}));
  RestoreAccountPasswords(f_.run, f_.archive, f_.TargetAccounts());
  EXPECT_EQ(Password(u"00000001", u"POP3 Password"), u"geh / eim");
  EXPECT_TRUE(f_.session.accountPasswordsExtracted);
}

TEST_P(AccountPasswordsTest, ABackupWithoutListRestoresTheAccountsWithoutPasswords) {
  const std::u16string noPasswords =
      u"Die Sicherung enthält keine Passwörter der Mailkonten: die Mailkonten wurden ohne Passwörter "
      u"wiederhergestellt. Geben Sie die Passwörter in Outlook erneut ein.";
  ASSERT_TRUE(f_.WriteAndOpen({.prefs = {{u"REGISTRY\\POP3.OLS", "REGEDIT4\r\n"}}}));
  RestoreAccountPasswords(f_.run, f_.archive, f_.TargetAccounts());
  EXPECT_TRUE(f_.Reported(noPasswords));
  EXPECT_FALSE(f_.session.accountPasswordsExtracted);
  // Without a list, the account keeps its own placeholder value unchanged.
  EXPECT_EQ(f_.Value(KeyPath(f_.TargetAccounts(), u"00000001"), u"POP3 Password"), test::BinHex(u"02AABB"));

  // Layouts before 7 hold no list, whatever lies in them.
  f_.archive.Close();
  // Opens a second fixture on the same platform after closing the first archive.
  test::RestoreFixture old(platform_);
  // Layout 6 is below 7, so the list placed in the backup below is ignored.
  old.session.VerBackupFile = 6;
  ASSERT_TRUE(old.WriteAndOpen({.outer = {{u"ACCPWDS.OLS", test::Utf16File(kList)}}}));
  RestoreAccountPasswords(old.run, old.archive, old.TargetAccounts());
  EXPECT_TRUE(old.Reported(noPasswords));
  EXPECT_FALSE(old.session.accountPasswordsExtracted);
}

// The whole account line of chosen elements: accounts from the staged profile, then passwords.
TEST_P(AccountPasswordsTest, TheAccountLineBringsAccountsAndTheirPasswords) {
  test::ProfileFixture staged(platform_.registry, f_.Staged());
  // The staged profile has account 4, whose own password the list's password must replace.
  staged.Account(4, {{u"Account Name", BinText(u"anna@example.de")},
                     {u"Email", BinText(u"anna@example.de")},
                     {u"POP3 Server", BinText(u"pop.example.de")},
                     {u"POP3 User", BinText(u"anna")},
                     {u"POP3 Password", test::BinHex(u"02EEFF")}});
  ASSERT_TRUE(f_.WriteAndOpen({.outer = {{u"ACCPWDS.OLS", test::Utf16File(kList)}}, .password = "x"}));

  // Moves the accounts from the staged profile into the target profile, then writes the list's
  // passwords into them.
  RestoreMailAccounts(f_.run, f_.archive, true, true);

  // Account 4 replaces the target's three accounts.
  EXPECT_EQ(f_.Subkeys(f_.TargetAccounts()), (std::vector<std::u16string>{u"00000004"}));
  EXPECT_EQ(Password(u"00000004", u"POP3 Password"), u"geh / eim");
  EXPECT_EQ(f_.observer.pictures[u"Pop3"], 1);
  EXPECT_TRUE(f_.session.accountPasswordsExtracted);
}

TEST_P(AccountPasswordsTest, WithoutAStagedProfileTheChosenAccountsDoNotCome) {
  ASSERT_TRUE(f_.WriteAndOpen({.outer = {{u"ACCPWDS.OLS", test::Utf16File(kList)}}}));
  // Here the staged profile is empty, so the element is not marked done and no password reaches
  // the target.
  RestoreMailAccounts(f_.run, f_.archive, false, true);
  EXPECT_EQ(f_.observer.pictures[u"Pop3"], 0);
  EXPECT_FALSE(f_.session.accountPasswordsExtracted);
  EXPECT_EQ(f_.Value(KeyPath(f_.TargetAccounts(), u"00000001"), u"POP3 Password"), test::BinHex(u"02AABB"));
}

// A 1:1 image that brings the program settings brings the accounts too; their passwords follow.
TEST_P(AccountPasswordsTest, AProfileImageBringsItsAccountsWithTheImage) {
  // A profile image takes a different path that never looks for POP3.OLS. The passwords still go
  // into the existing account 1.
  f_.session.mode = RestoreMode::ProfileImage;
  ASSERT_TRUE(f_.WriteAndOpen({.outer = {{u"ACCPWDS.OLS", test::Utf16File(kList)}}}));
  RestoreMailAccounts(f_.run, f_.archive, false, true);
  EXPECT_EQ(f_.observer.pictures[u"Pop3"], 1);
  EXPECT_FALSE(f_.ReportMentions(u"POP3.OLS")) << "no registry file is looked for";
  EXPECT_EQ(Password(u"00000001", u"POP3 Password"), u"geh / eim");
}

INSTANTIATE_TEST_SUITE_P(Registries, AccountPasswordsTest, testing::ValuesIn(test::RegistryFactories()),
                         test::FactoryName);

TEST(AccountPasswordList, FindsBlocksByTheirHeadAndPasswordsByTheUser) {
  platform::Windows1252 codePage;
  AccountPasswordList list;
  std::string bytes = test::Utf16File(kList);
  list.Load(bytes, codePage);
  // Load wipes the bytes it was given, so the list's passwords do not remain in that buffer.
  EXPECT_TRUE(bytes.empty()) << "the bytes are wiped";
  EXPECT_EQ(list.Text(), kList);

  // A block is found only by its whole head line; a matching prefix is not enough.
  EXPECT_FALSE(list.TakeBlock(u"Mailkonto: anna@example.de"));
  const auto anna = list.TakeBlock(u"Mailkonto: anna@example.de <anna@example.de>");
  ASSERT_TRUE(anna);
  // A taken block cannot be taken again.
  EXPECT_FALSE(list.TakeBlock(u"Mailkonto: anna@example.de <anna@example.de>")) << "each block once";
  EXPECT_EQ(list.Password(*anna, u"POP3", u"anna"), u"geh / eim");
  // The user must match exactly; a shortened user finds nothing, and neither does another account
  // type.
  EXPECT_FALSE(list.Password(*anna, u"POP3", u"ann"));
  EXPECT_FALSE(list.Password(*anna, u"IMAP", u"anna"));
  const auto carla = list.TakeBlock(u"Mailkonto: Carla <carla@example.de>");
  ASSERT_TRUE(carla);
  // The unreadable marker gives no password.
  EXPECT_FALSE(list.Password(*carla, u"IMAP", u"carla")) << "did not decrypt when it was saved";
  // Heads that were never taken come back in list order.
  EXPECT_EQ(list.UntakenHeads(), (std::vector<std::u16string_view>{u"Mailkonto: Bernd <bernd@example.de>",
                                                                   u"Mailkonto: Weg <weg@example.de>"}));

  // Bytes without a byte-order mark are read through the Windows-1252 code page, where 0xE4 is
  // "ä".
  std::string ansi = "Mailkonto: x\r\n  POP3: u / p\xE4\r\n";
  list.Load(ansi, codePage);
  ASSERT_TRUE(list.TakeBlock(u"Mailkonto: x"));
  // After a reload, the single block has index 0.
  EXPECT_EQ(list.Password(0, u"POP3", u"u"), u"pä");
}

}  // namespace
}  // namespace zn::restore
