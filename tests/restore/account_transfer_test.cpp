// The mail accounts of the staged backed-up profile carried into the target profile, over the
// in-memory and (under Windows) the real registry.
#include <gtest/gtest.h>

#include <algorithm>

#include "ProfileFixture.h"
#include "RegistryPlatform.h"
#include "RestoreFixture.h"
#include "outlook/ProfileLayout.h"
#include "outlook/ProfileSections.h"
#include "outlook/UidLists.h"
#include "restore/AccountTransfer.h"
#include "restore/MailAccountTexts.h"
#include "support/Printing.h"
#include "text/Case.h"

namespace zn::restore {
namespace {

using outlook::KeyPath;
using test::BinHex;
using test::BinText;
namespace layout = outlook::layout;

// Sections of the backed-up profile.
constexpr char16_t kPop3Prefs[] = u"11111111111111111111111111111101";
// The 2 group belongs to the IMAP account: preferences, service, store, transport and OST section,
// in that order.
constexpr char16_t kImapPrefs[] = u"22222222222222222222222222222201";
constexpr char16_t kImapService[] = u"22222222222222222222222222222202";
constexpr char16_t kImapStore[] = u"22222222222222222222222222222203";
constexpr char16_t kImapTransport[] = u"22222222222222222222222222222204";
constexpr char16_t kImapOstSection[] = u"22222222222222222222222222222205";
// The fax account's service, which stays behind.
constexpr char16_t kFaxService[] = u"33333333333333333333333333333302";
// A PST account whose file is never created, so its service and store must not come.
constexpr char16_t kLostPstService[] = u"44444444444444444444444444444402";
constexpr char16_t kLostPstStore[] = u"44444444444444444444444444444403";
// A PST account whose file is put in place by the constructor.
constexpr char16_t kPstService[] = u"55555555555555555555555555555502";
constexpr char16_t kPstStore[] = u"55555555555555555555555555555503";
// The contacts service and its address book provider.
constexpr char16_t kContactsService[] = u"66666666666666666666666666666602";
constexpr char16_t kContactsProvider[] = u"66666666666666666666666666666603";
// Sections the target profile has already.
constexpr char16_t kOldAddressBook[] = u"77777777777777777777777777777701";

// The OST and PST files. The constructor creates both, so the store checks find them.
constexpr char16_t kImapOst[] = u"C:\\Users\\Anna\\AppData\\Local\\Microsoft\\Outlook\\anna@imap.de.ost";
constexpr char16_t kPstFile[] = u"C:\\Users\\Anna\\Documents\\Outlook-Dateien\\Archiv.pst";

class AccountTransferTest : public testing::TestWithParam<test::RegistryFactory> {
 protected:
  AccountTransferTest() {
    for (auto file : {kImapOst, kPstFile}) f_.PutFile(file, "daten");
  }

  // Reads the target profile's UID list for a tag. Listed lowers the uid before searching, because
  // the list entries it compares with are lower case.
  std::vector<std::u16string> List(std::u16string_view tag) {
    foundation::RegistryHelpers reg(platform_.registry, platform_.system);
    return outlook::UidLists(reg).UidList(f_.Target(), tag);
  }
  bool Listed(std::u16string_view tag, std::u16string_view uid) {
    auto list = List(tag);
    return std::find(list.begin(), list.end(), text::Lower(uid)) != list.end();
  }
  bool TargetHas(std::u16string_view section) { return f_.KeyExists(KeyPath(f_.Target(), section)); }
  std::optional<platform::RegValue> TargetAccount(std::u16string_view account, std::u16string_view name) {
    return f_.Value(KeyPath(f_.TargetAccounts(), account), name);
  }

  // An IMAP account with its service, preferences and delivery place.
  static test::Values ImapAccount() {
    // Gives the account its service, preferences, delivery store and folder, so it can be checked
    // which of them survive.
    return {{u"Account Name", BinText(u"anna@imap.de")},  {u"Display Name", BinText(u"Anna IMAP")},
            {u"IMAP Server", BinText(u"imap.imap.de")},   {u"IMAP User", BinText(u"anna@imap.de")},
            {u"Service UID", BinHex(kImapService)},       {u"Preferences UID", BinHex(kImapPrefs)},
            {u"Delivery Store EntryID", BinHex(u"0102")}, {u"Delivery Folder EntryID", BinHex(u"0304")}};
  }

  // A POP3 account, an IMAP account with its Internet-folder store, transport and OST section, a
  // fax account, a PST account whose file is gone, one whose file is there, and the contacts.
  void StageAccounts() {
    // Writes four known account manager values and one foreign value; only the known ones may
    // reach the target.
    staged_.Write(layout::kAccountManager, {{u"NextAccountID", platform::RegDword(7)},
                                            {u"LastChangeVer", BinHex(u"0A000000")},
                                            {u"Version", platform::RegDword(3)},
                                            {layout::kAddressBookAccounts, BinHex(u"06000000")},
                                            {u"Fremder Wert", BinText(u"bleibt zurück")}});
    staged_.Account(1, {{u"Account Name", BinText(u"anna@pop.de")},
                        {u"Display Name", BinText(u"Anna Muster")},
                        {u"Email", BinText(u"anna@pop.de")},
                        {u"POP3 Server", BinText(u"pop.pop.de")},
                        {u"POP3 User", BinText(u"anna")},
                        {u"SMTP Server", BinText(u"smtp.pop.de")},
                        {u"Preferences UID", BinHex(kPop3Prefs)}});
    staged_.Write(kPop3Prefs, {{u"001f041a", BinText(u"spam@x.de")}});

    test::Values imap = ImapAccount();
    // Account 2 also gets a transport, whose section must come with it.
    imap.emplace_back(u"XP Provider UID", BinHex(kImapTransport));
    staged_.Account(2, imap);
    staged_.Write(kImapPrefs, {{u"00036101", BinHex(u"06000000")}});
    // The service points to the store and the OST section, and the store points back to the
    // service.
    staged_.Write(kImapService, {{u"01023d00", BinHex(kImapStore)}, {u"01023d15", BinHex(kImapOstSection)}});
    staged_.Write(kImapStore, {{u"001f6700", BinText(kImapOst)}, {u"01023d0c", BinHex(kImapService)}});
    staged_.Write(kImapTransport, {{u"001f3001", BinText(u"IMAP-Transport")}});
    staged_.Write(kImapOstSection, {{u"001f6610", BinText(kImapOst)}});

    // The service name "MSFAX XP" is on the stay-behind list, so this account is skipped.
    staged_.Account(3, {{u"Account Name", BinText(u"Fax")},
                        {u"Service Name", BinText(u"MSFAX XP")},
                        {u"Service UID", BinHex(kFaxService)}});
    staged_.Write(kFaxService, {{u"001f3001", BinText(u"Fax")}});

    staged_.Account(4, {{u"Account Name", BinText(u"Alte Daten")},
                        {u"Service Name", BinText(u"MSUPST MS")},
                        {u"Service UID", BinHex(kLostPstService)}});
    // The PST path is never created, so this account's file counts as missing.
    staged_.PstStore(kLostPstStore, kLostPstService, u"C:\\Alt\\weg.pst", u"Alte Daten", false);

    staged_.Account(5, {{u"Account Name", BinText(u"Archiv")},
                        {u"Service Name", BinText(u"MSUPST MS")},
                        {u"Service UID", BinHex(kPstService)}});
    staged_.PstStore(kPstStore, kPstService, kPstFile, u"Archiv", false);

    staged_.Account(6, {{u"Account Name", BinText(u"Adressbuch")},
                        {u"Service Name", BinText(u"CONTAB")},
                        {u"Service UID", BinHex(kContactsService)}});
    staged_.Write(kContactsService, {{u"001f3001", BinText(u"Kontakte")}});
    staged_.Write(kContactsProvider, {{u"001f3001", BinText(u"Kontakte")}});
    // The address book provider list names only the contacts provider and replaces the target's
    // list.
    staged_.List(layout::kAddressBookProviders, {kContactsProvider});
  }

  test::RegistryPlatform env_{GetParam()};
  platform::Platform& platform_ = env_.platform;
  test::RestoreFixture f_{platform_};
  test::ProfileFixture staged_{platform_.registry, f_.Staged()};
  test::ProfileFixture target_{platform_.registry, f_.Target()};
};

TEST_P(AccountTransferTest, BringsTheAccountsWithTheirSectionsAndLeavesTheForeignOnesBehind) {
  StageAccounts();
  // The target's own account 9 and its old address book must be gone after the transfer.
  target_.Account(9, {{u"Account Name", BinText(u"Bisheriges Konto")}});
  target_.Write(kOldAddressBook, {{u"001f3001", BinText(u"Altes Adressbuch")}});
  target_.List(layout::kAddressBookProviders, {kOldAddressBook});
  // A section with the same id already in the target keeps the target's value.
  target_.Write(kPop3Prefs, {{u"001f041a", BinText(u"schon da")}});

  TransferMailAccounts(f_.run);

  // Accounts 3 (fax) and 4 (missing file) are dropped, and the target's account 9 is removed.
  EXPECT_EQ(f_.Subkeys(f_.TargetAccounts()),
            (std::vector<std::u16string>{u"00000001", u"00000002", u"00000005", u"00000006"}))
      << "no fax, no account of a missing data file, none of the target's own";
  EXPECT_EQ(f_.Value(f_.TargetAccounts(), u"NextAccountID"), platform::RegDword(7));
  EXPECT_EQ(f_.Value(f_.TargetAccounts(), u"LastChangeVer"), BinHex(u"0A000000"));
  EXPECT_EQ(f_.Value(f_.TargetAccounts(), u"Version"), platform::RegDword(3));
  EXPECT_EQ(f_.Value(f_.TargetAccounts(), layout::kAddressBookAccounts), BinHex(u"06000000"));
  EXPECT_FALSE(f_.Value(f_.TargetAccounts(), u"Fremder Wert"));
  EXPECT_EQ(TargetAccount(u"00000002", u"IMAP User"), BinText(u"anna@imap.de"));
  EXPECT_EQ(TargetAccount(u"00000002", u"Service UID"), BinHex(kImapService)) << "its store is there";

  // What the accounts need came along; what the target had stays as it was.
  for (auto section : {kImapPrefs, kImapService, kImapStore, kImapTransport, kImapOstSection, kPstService,
                       kPstStore, kContactsService, kContactsProvider, kPop3Prefs})
    EXPECT_TRUE(TargetHas(section)) << test::PrintToString(section);
  // The existing section was not overwritten by the staged one.
  EXPECT_EQ(f_.Value(KeyPath(f_.Target(), kPop3Prefs), u"001f041a"), BinText(u"schon da"));
  for (auto section : {kFaxService, kLostPstService, kLostPstStore, kOldAddressBook})
    EXPECT_FALSE(TargetHas(section)) << test::PrintToString(section);

  EXPECT_TRUE(Listed(layout::kStoreProviders, kImapStore));
  EXPECT_TRUE(Listed(layout::kStoreProviders, kPstStore));
  // The missing PST's store is not added to the store providers.
  EXPECT_FALSE(Listed(layout::kStoreProviders, kLostPstStore));
  EXPECT_TRUE(Listed(layout::kTransportProviders, kImapTransport));
  EXPECT_TRUE(Listed(layout::kServices, kContactsService));
  // The target's address book list is replaced as a whole.
  EXPECT_EQ(List(layout::kAddressBookProviders), (std::vector<std::u16string>{kContactsProvider}));

  EXPECT_TRUE(f_.Reported(u"\r\n" + std::u16string(kMailAccountsTitle)));
  // An account's report lines give its name, then CRLF, then the display name with the address in
  // angle brackets.
  EXPECT_TRUE(f_.Reported(u"anna@pop.de\r\nAnna Muster <anna@pop.de>"));
  EXPECT_TRUE(f_.Reported(u"anna@imap.de\r\nAnna IMAP"));
  // Section UIDs are reported in upper case.
  EXPECT_TRUE(f_.Reported(u"Preferences UID=" + text::Upper(kPop3Prefs)));
  EXPECT_TRUE(f_.Reported(u"Service UID=" + text::Upper(kImapService)));
  EXPECT_TRUE(f_.Reported(u"Fax\r\n")) << "a skipped account is still named";
  EXPECT_FALSE(f_.Reported(u"Service UID=" + text::Upper(kFaxService)));
  EXPECT_EQ(f_.observer.pictures[u"Pop3"], 1);
}

// An IMAP account whose store is missing loses its delivery place and service; the account after it
// is judged on its own store.
TEST_P(AccountTransferTest, TheStoreCheckIsMadeForEachAccountAlone) {
  // An IMAP account whose store points at an OST path that does not exist.
  staged_.Account(1, {{u"Account Name", BinText(u"ohne Speicher")},
                      {u"IMAP Server", BinText(u"imap.de")},
                      {u"IMAP User", BinText(u"a")},
                      {u"Service UID", BinHex(kImapService)},
                      {u"Delivery Store EntryID", BinHex(u"0102")},
                      {u"Delivery Folder EntryID", BinHex(u"0304")}});
  staged_.Write(kImapService, {{u"01023d00", BinHex(kImapStore)}});
  staged_.Write(kImapStore, {{u"001f6700", BinText(u"C:\\fehlt\\a.ost")}});
  // The following PST account, whose file exists.
  staged_.Account(2, {{u"Account Name", BinText(u"Archiv")},
                      {u"Service Name", BinText(u"MSUPST MS")},
                      {u"Service UID", BinHex(kPstService)}});
  staged_.PstStore(kPstStore, kPstService, kPstFile, u"Archiv", false);

  TransferMailAccounts(f_.run);

  // The account loses its service and its delivery store and folder but keeps its other values.
  for (auto name : {u"Service UID", u"Delivery Store EntryID", u"Delivery Folder EntryID"})
    EXPECT_FALSE(TargetAccount(u"00000001", name)) << test::PrintToString(name);
  EXPECT_EQ(TargetAccount(u"00000001", u"IMAP User"), BinText(u"a"));
  EXPECT_FALSE(Listed(layout::kStoreProviders, kImapStore)) << "the missing store is not listed";
  EXPECT_TRUE(Listed(layout::kStoreProviders, kPstStore)) << "the next account's store is";
  EXPECT_TRUE(TargetHas(kPstStore));
}

// From Outlook 2013 on an IMAP account keeps its mail in an Internet-folder store of its own; the
// PST that Outlook 2010 used stays beside it under a name of its own.
TEST_P(AccountTransferTest, ConvertsAnImapAccountOfOutlook2010) {
  // The old PST holds the mail. An OST already at the new path has stale content and must be
  // deleted.
  const std::u16string oldPst = u"C:\\Users\\Anna\\Documents\\Outlook-Dateien\\anna@imap.de.pst";
  const std::u16string newOst = u"C:\\Users\\Anna\\Documents\\Outlook-Dateien\\anna@imap.de.ost";
  f_.PutFile(oldPst, "imap-post");
  f_.PutFile(newOst, "veraltet");
  // Backed-up version "14" starts the conversion; version "15" in the next test leaves the account
  // as it is.
  f_.session.BackupedOfficeVersion = u"14";
  staged_.Account(2, ImapAccount());
  staged_.PstStore(kImapStore, kImapService, oldPst, u"anna@imap.de", false);
  // The store keeps its path only in the 001e value, with an empty 001f value.
  staged_.Write(kImapStore, {{u"001f6700", BinText(u"")}, {u"001e6700", BinText(oldPst)}});

  TransferMailAccounts(f_.run);

  foundation::RegistryHelpers reg(platform_.registry, platform_.system);
  outlook::ProfileSections sections(reg);
  // The account gets a new service; its UID, turned into hex, names the service's section in the
  // target.
  const auto service = TargetAccount(u"00000002", u"Service UID");
  ASSERT_TRUE(service);
  const std::u16string ostService = test::HexOfBytes(service->data);
  // The new service section is marked INTERSTORE and names the new OST path.
  EXPECT_EQ(sections.Text(KeyPath(f_.Target(), ostService), u"001e3d09"), u"INTERSTORE");
  EXPECT_EQ(sections.Text(KeyPath(f_.Target(), ostService), u"001f6610"), newOst);
  EXPECT_TRUE(Listed(layout::kServices, ostService)) << "the account keeps the service it was given";
  for (auto name : {u"Delivery Store EntryID", u"Delivery Folder EntryID", u"Preferences UID"})
    EXPECT_FALSE(TargetAccount(u"00000002", name)) << test::PrintToString(name);
  EXPECT_FALSE(platform_.files.FileExists(newOst)) << "Outlook makes the new store afresh";

  // Exactly two stores remain: the new OST and the kept old PST.
  std::vector<std::u16string> stores = List(layout::kStoreProviders);
  ASSERT_EQ(stores.size(), 2u) << "the new OST and the old PST";
  EXPECT_FALSE(Listed(layout::kStoreProviders, kImapStore));
  EXPECT_FALSE(Listed(layout::kServices, kImapService));
  // Finds the store pointing at the old PST and checks that its display name gained the suffix.
  bool keptPst = false;
  for (const auto& store : stores) {
    if (sections.Text(KeyPath(f_.Target(), store), u"001f6700") != oldPst) continue;
    keptPst = true;
    EXPECT_EQ(sections.Text(KeyPath(f_.Target(), store), u"001f3001"), u"Anna IMAP [bisheriges IMAP-Konto]");
  }
  EXPECT_TRUE(keptPst);
  // The old service and store are removed from both the target and the staged profile.
  for (auto section : {kImapService, kImapStore}) {
    EXPECT_FALSE(TargetHas(section));
    EXPECT_FALSE(f_.KeyExists(KeyPath(f_.Staged(), section)));
  }
  EXPECT_EQ(f_.observer.pictures[u"Pop3"], 1);
}

TEST_P(AccountTransferTest, AnImapAccountOfOutlook2013StaysAsItIs) {
  f_.session.BackupedOfficeVersion = u"15";
  StageAccounts();
  TransferMailAccounts(f_.run);
  EXPECT_EQ(TargetAccount(u"00000002", u"Service UID"), BinHex(kImapService));
  EXPECT_TRUE(Listed(layout::kStoreProviders, kImapStore));
  // The store keeps the OST path it was staged with.
  EXPECT_EQ(f_.Value(KeyPath(f_.Target(), kImapStore), u"001f6700"), BinText(kImapOst));
}

TEST_P(AccountTransferTest, WithoutStagedAccountsTheTargetKeepsItsOwn) {
  // Only a preferences section is staged, without any account manager.
  staged_.Write(kPop3Prefs, {{u"001f041a", BinText(u"x")}});
  target_.Account(9, {{u"Account Name", BinText(u"Bisheriges Konto")}});
  target_.Write(kOldAddressBook, {{u"001f3001", BinText(u"Altes Adressbuch")}});
  target_.List(layout::kAddressBookProviders, {kOldAddressBook});

  TransferMailAccounts(f_.run);

  // The target keeps its own account 9.
  EXPECT_EQ(f_.Subkeys(f_.TargetAccounts()), (std::vector<std::u16string>{u"00000009"}));
  EXPECT_TRUE(TargetHas(kOldAddressBook));
  EXPECT_TRUE(f_.Reported(u"\r\n" + std::u16string(kNoAccountsBranch)));
  EXPECT_EQ(f_.observer.pictures[u"Pop3"], 0);
}

INSTANTIATE_TEST_SUITE_P(Registries, AccountTransferTest, testing::ValuesIn(test::RegistryFactories()),
                         test::FactoryName);

// ServiceStaysBehind matches whole names with their case. "msfax xp" in lower case and the prefix
// "LSMS_" do not match, and neither does an empty name.
TEST(AccountServices, TheForeignServicesByTheirExactNames) {
  for (auto service : {u"IrisMS", u"O10ABP", u"MSPST AB", u"MSFAX XP", u"EMABLT", u"LSMS", u"LSMS_SECONDARY",
                       u"COBRAAB11", u"COBRAAB12", u"APLZODSERVICE"})
    EXPECT_TRUE(ServiceStaysBehind(service)) << test::PrintToString(service);
  for (auto service : {u"msfax xp", u"MSUPST MS", u"CONTAB", u"MSEMS", u"", u"LSMS_"})
    EXPECT_FALSE(ServiceStaysBehind(service)) << test::PrintToString(service);
}

}  // namespace
}  // namespace zn::restore
