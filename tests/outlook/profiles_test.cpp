// Profiles, their data files and the UID lists, over the in-memory and (Windows) the real registry.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "RegistryPlatform.h"
#include "foundation/RegistryHelpers.h"
#include "outlook/DataFiles.h"
#include "outlook/OfficeKeys.h"
#include "outlook/ProfileLayout.h"
#include "outlook/ProfileNames.h"
#include "outlook/ProfileSections.h"
#include "outlook/Profiles.h"
#include "outlook/UidLists.h"
#include "support/Printing.h"

namespace zn::outlook {
namespace {

using test::BinHex;
using test::BinText;

constexpr char16_t kRoot16[] = u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles";
constexpr char16_t kStoreA[] = u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1",
                   kServiceA[] = u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa2";
constexpr char16_t kStoreB[] = u"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb1",
                   kServiceB[] = u"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb2";
constexpr char16_t kStoreC[] = u"ccccccccccccccccccccccccccccccc1",
                   kServiceC[] = u"ccccccccccccccccccccccccccccccc2";

class ProfilesTest : public testing::TestWithParam<test::RegistryFactory> {
 protected:
  test::RegistryPlatform env_{GetParam()};
  platform::Platform& platform_ = env_.platform;
  foundation::RegistryHelpers reg_{platform_.registry, platform_.system};
  test::ProfileFixture fixture_{platform_.registry, std::u16string(kRoot16) + u"\\Outlook"};

  MailProfile Read(bool withOffline) {
    MailProfile profile;
    profile.ProfilName = u"Outlook";
    ReadDataFiles(platform_, profile, kRoot16, withOffline);
    return profile;
  }
};

TEST_P(ProfilesTest, ProfileRootsAndAccountManagerFollowTheVersion) {
  EXPECT_EQ(ProfilesRoot(u"16"), kRoot16);
  EXPECT_EQ(ProfilesRoot(u"15"), u"Software\\Microsoft\\Office\\15.0\\Outlook\\Profiles");
  const std::u16string messaging =
      u"Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows Messaging Subsystem\\Profiles";
  for (auto version : {u"14", u"12", u"", u"abc"}) EXPECT_EQ(ProfilesRoot(version), messaging);

  Profiles profiles16(platform_, u"16");
  EXPECT_EQ(profiles16.AccountManagerKey(u"Outlook"),
            u"Software\\Microsoft\\Windows Messaging "
            u"Subsystem\\Profiles\\Outlook\\9375CFF0413111d3B88A00104B2A6676")
      << "the older place while the version's key is missing";
  fixture_.Write(layout::kAccountManager, {{u"NextAccountID", platform::RegDword(3)}});
  EXPECT_EQ(profiles16.AccountManagerKey(u"Outlook"),
            std::u16string(kRoot16) + u"\\Outlook\\" + layout::kAccountManager);
  EXPECT_EQ(AccountManagerKeyOf(u"14", u"P"), messaging + u"\\P\\9375CFF0413111d3B88A00104B2A6676");
  EXPECT_EQ(AccountManagerKeyOf(u"9", u"P"), u"Software\\Microsoft\\Office\\Outlook\\OMI Account Manager");
}

TEST_P(ProfilesTest, DefaultProfileFallsBackToTheProfilesRoot) {
  Profiles profiles(platform_, u"14");
  EXPECT_EQ(profiles.DefaultProfileName(), u"");
  reg_.WriteString(foundation::kRootCurrentUser, profiles.Root(), u"DefaultProfile", u"Büro");
  EXPECT_EQ(profiles.DefaultProfileName(), u"Büro");
  reg_.WriteString(foundation::kRootCurrentUser, u"Software\\Microsoft\\Office\\14.0\\Outlook",
                   u"DefaultProfile", u"Privat");
  EXPECT_EQ(profiles.DefaultProfileName(), u"Privat");
}

TEST_P(ProfilesTest, ListsEveryProfileKeyInRegistryOrder) {
  test::ProfileFixture second(platform_.registry, std::u16string(kRoot16) + u"\\Arbeit");
  std::vector<MailProfile> list;
  Profiles(platform_, u"16").ListProfiles(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].ProfilName, u"Arbeit");
  EXPECT_EQ(list[1].ProfilName, u"Outlook");
  EXPECT_TRUE(list[1].FDataFile.empty());
  list.clear();
  Profiles(platform_, u"14").ListProfiles(list);
  EXPECT_TRUE(list.empty());
}

TEST_P(ProfilesTest, DataFilesComeOnceWithTheDefaultStoreFirst) {
  fixture_.PstStore(kStoreA, kServiceA, u"C:\\Mail\\eins.pst", u"Eins", false);
  fixture_.PstStore(kStoreB, kServiceB, u"C:\\Mail\\zwei.pst", u"Zwei", false);
  fixture_.PstStore(kStoreC, kServiceC, u"C:\\Mail\\Persönlich.pst", u"Persönlich", true);
  fixture_.List(layout::kStoreProviders, {kStoreA, kStoreB, kStoreA, kStoreC});
  env_.fake.files.AddFile(u"C:\\Mail\\eins.pst", std::string(2048, 'x'));

  MailProfile profile = Read(false);
  EXPECT_EQ(profile.FDataFile, (std::vector<std::u16string>{u"C:\\Mail\\Persönlich.pst",
                                                            u"C:\\Mail\\zwei.pst", u"C:\\Mail\\eins.pst"}));
  EXPECT_EQ(profile.FDataFileRemarks, (std::vector<std::u16string>{u"Persönlich", u"Zwei", u"Eins"}));
  EXPECT_EQ(profile.FDataFileSize, (std::vector<int64_t>{0, 0, 2048}));
  EXPECT_EQ(profile.FAnsiFormat, (std::vector<bool>{false, false, false}));
}

TEST_P(ProfilesTest, PathFormsAndDisplayNameFallbacks) {
  // 001f6700 as REG_SZ, the older 8-bit tag as string, a section without path, one without name.
  fixture_.Write(kStoreA, {{u"001f6700", platform::RegString(u"D:\\Daten\\Größe.pst")},
                           {u"001e3001", platform::RegString(u"Alt")}});
  fixture_.Write(kStoreB, {{u"001e6700", platform::RegString(u"D:\\Daten\\acht.pst")}});
  fixture_.Write(kStoreC, {{u"00033009", BinHex(u"02000000")}, {u"001f3001", BinText(u"Exchange")}});
  fixture_.List(layout::kStoreProviders,
                {kStoreA, kStoreB, kStoreC, u"dddddddddddddddddddddddddddddddd", u"0123"});

  MailProfile profile = Read(false);
  EXPECT_EQ(profile.FDataFile, (std::vector<std::u16string>{u"D:\\Daten\\Größe.pst", u"D:\\Daten\\acht.pst"}))
      << "a default store without a file of its own moves nothing";
  EXPECT_EQ(profile.FDataFileRemarks, (std::vector<std::u16string>{u"Alt", u"Offline Dateien"}));
}

TEST_P(ProfilesTest, AutoArchiveAndOfflineFiles) {
  fixture_.PstStore(kStoreA, kServiceA, u"C:\\Mail\\Outlook.pst", u"Outlook-Datendatei", true);
  fixture_.List(layout::kStoreProviders, {kStoreA});
  fixture_.AutoArchive(u"C:\\Mail\\archive.pst");
  fixture_.OstTransport(kStoreB, kStoreC, u"C:\\Mail\\anna@example.de.ost");
  fixture_.Write(u"eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee",
                 {{u"001e6610", platform::RegString(u"C:\\Mail\\ALT.ost")}});
  env_.fake.files.AddFile(u"C:\\Mail\\Outlook.ost", "ost");

  MailProfile without = Read(false);
  EXPECT_EQ(without.FDataFile,
            (std::vector<std::u16string>{u"C:\\Mail\\Outlook.pst", u"C:\\Mail\\archive.pst"}));
  EXPECT_EQ(without.FDataFileRemarks, (std::vector<std::u16string>{u"Outlook-Datendatei", u"Archiv-Ordner"}));
  EXPECT_EQ(without.FArchivPST, u"C:\\Mail\\archive.pst");

  MailProfile with = Read(true);
  EXPECT_EQ(with.FDataFile, (std::vector<std::u16string>{u"C:\\Mail\\Outlook.pst", u"C:\\Mail\\archive.pst",
                                                         u"C:\\Mail\\anna@example.de.ost",
                                                         u"C:\\Mail\\ALT.ost", u"C:\\Mail\\Outlook.ost"}));
  EXPECT_EQ(with.FDataFileRemarks[2], u"Exchange-Postfach");
  EXPECT_EQ(with.FDataFileRemarks[3], u"Offline Dateien");
  EXPECT_EQ(with.FDataFileRemarks[4], u"Offline Dateien");
  EXPECT_EQ(with.FDataFileSize[4], 3);
}

TEST_P(ProfilesTest, AnArchiveThatIsAlsoAStoreIsListedOnce) {
  fixture_.PstStore(kStoreA, kServiceA, u"C:\\Mail\\Archiv.pst", u"Archiv", false);
  fixture_.List(layout::kStoreProviders, {kStoreA});
  fixture_.AutoArchive(u"c:\\mail\\archiv.pst");
  MailProfile profile = Read(true);
  EXPECT_EQ(profile.FDataFile, (std::vector<std::u16string>{u"C:\\Mail\\Archiv.pst"}));
  EXPECT_EQ(profile.FArchivPST, u"c:\\mail\\archiv.pst");
}

TEST_P(ProfilesTest, AProfileWithoutGlobalSectionKeepsItsLists) {
  MailProfile profile;
  profile.ProfilName = u"Fehlt";
  profile.FDataFile = {u"X"};
  ReadDataFiles(platform_, profile, kRoot16, true);
  EXPECT_EQ(profile.FDataFile, (std::vector<std::u16string>{u"X"}));
}

TEST_P(ProfilesTest, UidListsKeepWholeUidsOnly) {
  UidLists lists(reg_);
  const std::u16string& key = fixture_.key();
  fixture_.Write(layout::kGlobalSection, {{u"01023d00", BinHex(u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA1BBBB")}});
  EXPECT_EQ(lists.UidList(key, layout::kStoreProviders), (std::vector<std::u16string>{kStoreA}))
      << "a truncated rest is dropped, UIDs come in lower case";

  EXPECT_TRUE(lists.AppendUid(key, layout::kStoreProviders, u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA1", false));
  EXPECT_EQ(
      reg_.ReadBinaryHex(foundation::kRootCurrentUser, KeyPath(key, layout::kGlobalSection), u"01023d00"),
      u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA1BBBB")
      << "a UID already listed (other case) changes nothing";
  EXPECT_TRUE(lists.AppendUid(key, layout::kStoreProviders, kStoreB, false));
  EXPECT_TRUE(lists.AppendUid(key, layout::kStoreProviders, kStoreB, true));
  EXPECT_EQ(lists.UidList(key, layout::kStoreProviders),
            (std::vector<std::u16string>{kStoreA, kStoreB, kStoreB}));
  EXPECT_FALSE(lists.AppendUid(key, layout::kStoreProviders, u"xyz", false)) << "no UID";

  EXPECT_TRUE(lists.RemoveUid(key, layout::kStoreProviders, u"BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB1"));
  EXPECT_EQ(lists.UidList(key, layout::kStoreProviders), (std::vector<std::u16string>{kStoreA}));

  fixture_.PstStore(kStoreA, kServiceA, u"C:\\a.pst", u"A", false);
  lists.DeleteUidList(key, layout::kStoreProviders);
  EXPECT_FALSE(reg_.KeyExists(foundation::kRootCurrentUser, KeyPath(key, kStoreA)));
  EXPECT_TRUE(reg_.KeyExists(foundation::kRootCurrentUser, KeyPath(key, kServiceA)));
  EXPECT_FALSE(
      reg_.ValueExists(foundation::kRootCurrentUser, KeyPath(key, layout::kGlobalSection), u"01023d00"));
}

TEST_P(ProfilesTest, SectionPathsAndTheContactsService) {
  ProfileSections sections(reg_);
  const std::u16string& key = fixture_.key();
  fixture_.PstStore(kStoreA, kServiceA, u"C:\\Mail\\a.pst", u"A", true);
  fixture_.Write(kStoreB, {{u"001f6610", BinText(u"C:\\Mail\\b.ost")}});
  fixture_.Write(kStoreC, {{u"001e6610", platform::RegString(u"C:\\Mail\\c.ost")}});
  EXPECT_EQ(sections.StoreFilePath(key, kStoreA), u"C:\\Mail\\a.pst");
  EXPECT_EQ(sections.StoreFilePath(key, kStoreB), u"C:\\Mail\\b.ost");
  EXPECT_EQ(sections.StoreFilePath(key, kStoreC), u"");
  EXPECT_EQ(sections.OstFilePath(key, kStoreC), u"C:\\Mail\\c.ost");
  EXPECT_EQ(sections.ServiceStorePath(key, kServiceA), u"C:\\Mail\\a.pst");
  EXPECT_EQ(sections.ServiceStorePath(key, kServiceB), u"");

  EXPECT_EQ(sections.ContactsServiceUid(key), u"");
  fixture_.AccountList(layout::kAddressBookAccounts, {5, 7, 2});
  fixture_.Account(5, {{u"Service Name", BinText(u"MSEMS")}, {u"Service UID", BinHex(kServiceA)}});
  fixture_.Account(7,
                   {{u"Service Name", platform::RegString(u"CONTAB")}, {u"Service UID", BinHex(kServiceB)}});
  fixture_.Account(2, {{u"Service Name", BinText(u"CONTAB")}, {u"Service UID", BinHex(kServiceC)}});
  EXPECT_EQ(sections.ContactsServiceUid(key), u"BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB2")
      << "the first in list order";
}

TEST_P(ProfilesTest, DefaultNonInternetStoreNeedsAnOstAccount) {
  ProfileSections sections(reg_);
  const std::u16string& key = fixture_.key();
  fixture_.PstStore(kStoreA, kServiceA, u"C:\\Mail\\a.pst", u"A", true);
  fixture_.List(layout::kStoreProviders, {kStoreA});
  EXPECT_FALSE(sections.HasDefaultNonInternetStore(key));
  EXPECT_FALSE(reg_.KeyExists(foundation::kRootCurrentUser, KeyPath(key, layout::kAccountManager)))
      << "asking creates nothing";
  fixture_.Account(1, {{u"clsid", platform::RegString(u"{ed475412-b0d6-11d2-8c3b-00104b2a6676}")}});
  EXPECT_TRUE(sections.HasDefaultNonInternetStore(key));
  fixture_.Write(kStoreA, {{u"001e3d09", BinText(u"INTERSTORE")}});
  EXPECT_FALSE(sections.HasDefaultNonInternetStore(key));
}

INSTANTIATE_TEST_SUITE_P(Registries, ProfilesTest, testing::ValuesIn(test::RegistryFactories()),
                         test::FactoryName);

TEST(ProfileNames, EscapedKeyNamesDecode) {
  struct Case {
    std::u16string key, display, file;
  } cases[] = {
      {u"Outlook", u"Outlook", u"Outlook"},
      {u"B[\x7fp]ro", u"B\x0f]ro", u"B\x0f]ro"},  // "[" + DEL + "p" is the character 0x0F
      {u"A[rsB", u"A2B", u"A2B"},                 // low nibble 2, high 3: '2'
      {u"B[t~ro", u"Bäro", u"Bäro"},              // low nibble 4, high 14: 0xE4
      {u"Kein [Code] hier", u"Kein [Code] hier", u"Kein [Code] hier"},
      {u"Ende[", u"Ende[", u"Ende["},
      {u"a:b/c?d*e|f\"g<h>i\\j\tk...", u"a:b/c?d*e|f\"g<h>i\\j\tk...", u"a_b_c_d_e_f_g_h_i_j_k"},
      {u"  Leer.  .", u"  Leer.  .", u"Leer."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(test::PrintToString(c.key));
    EXPECT_EQ(ProfileDisplayName(c.key), c.display);
    EXPECT_EQ(ProfileFileName(c.key), c.file);
  }
  EXPECT_EQ(ProfileFileName(std::u16string(300, u'x')).size(), 185u);
}

TEST(NewUid, IsThirtyTwoUpperCaseHexDigitsAndFresh) {
  std::u16string a = NewUid(), b = NewUid();
  EXPECT_NE(a, b);
  ASSERT_EQ(a.size(), 32u);
  for (char16_t c : a) EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'));
  EXPECT_TRUE(UidBytes(a).has_value());
}

}  // namespace
}  // namespace zn::outlook
