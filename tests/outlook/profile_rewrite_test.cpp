// Rewriting data-file paths in profiles, copying store sections between profile trees, creating
// PST and OST stores, and the address-book repair; over the in-memory and the real registry.
#include <gtest/gtest.h>

#include <map>

#include "ProfileFixture.h"
#include "RegistryPlatform.h"
#include "foundation/HexText.h"
#include "foundation/RegistryHelpers.h"
#include "outlook/AddressBookRepair.h"
#include "outlook/DataFileAttach.h"
#include "outlook/DataFiles.h"
#include "outlook/PathRewrite.h"
#include "outlook/ProfileLayout.h"
#include "outlook/ProfileSections.h"
#include "outlook/StoreCopy.h"
#include "outlook/StoreCreation.h"
#include "outlook/UidLists.h"
#include "support/Printing.h"
#include "text/Case.h"
#include "text/Utf.h"

namespace zn::outlook {
namespace {

using test::BinHex;
using test::BinText;
using test::Bytes;
using test::HexToBytes;
using test::Utf16Bytes;
using ValueMap = std::map<std::u16string, platform::RegValue>;

// Tests, over each registry backend given by the test parameter, how Outlook profile data is
// changed in place. It covers rewriting data-file paths in all values below a profile, copying
// store, service and address-book sections from a saved profile tree into the live one, attaching
// data files, creating PST and OST store sections with their account-manager entries, and the
// address-book repair. ProfileFixture writes the input sections under kProfile or kBackup. The
// fixture helpers read sections back as maps, so each result is checked value by value against
// exact bytes. StoreCreation results are fed back into ProfileSections, UidLists and ReadDataFiles
// to check that the pieces agree with each other.
constexpr char16_t kProfile[] = u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles\\Outlook";
// Second profile tree, used as the source when copying sections into the live profile.
constexpr char16_t kBackup[] = u"Software\\Brightmoor Software\\zentrova\\Profiles\\Outlook";
// Each pair is a store UID and the UID of its service, both 32 hex characters as profile section
// names.
constexpr char16_t kStoreA[] = u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1",
                   kServiceA[] = u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa2";
constexpr char16_t kStoreB[] = u"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb1",
                   kServiceB[] = u"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb2";

// Turns raw bytes into hex text. The tests use it to read a service UID out of the store's
// 01023d0c binary value.
std::u16string HexOf(const Bytes& bytes) {
  return foundation::HexOfBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Joins byte parts in the given order, so a value can be written as a list of fields.
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The test parameter picks the registry implementation, so every test runs once per backend.
class ProfileRewriteTest : public testing::TestWithParam<test::RegistryFactory> {
 protected:
  // Declared first, because platform_, reg_ and live_ are built from it and rely on member order.
  test::RegistryPlatform env_{GetParam()};
  platform::Platform& platform_ = env_.platform;
  foundation::RegistryHelpers reg_{platform_.registry, platform_.system};
  test::ProfileFixture live_{platform_.registry, kProfile};

  // Reads all values of a current-user key into a map. A missing key gives an empty map, and the
  // map's name order makes whole-section comparisons independent of enumeration order.
  ValueMap Section(std::u16string_view key) {
    ValueMap map;
    auto opened = platform_.registry.OpenKey(platform::RegRoot::CurrentUser, key, platform::kKeyRead);
    if (opened) {
      for (auto& [name, value] : opened->Values()) map[name] = value;
    }
    return map;
  }
  // operator[] yields a default RegValue when the name is missing, so a test expecting a value
  // fails on the comparison instead of crashing.
  platform::RegValue Value(std::u16string_view section, std::u16string_view name) {
    return Section(KeyPath(kProfile, section))[std::u16string(name)];
  }
};

TEST_P(ProfileRewriteTest, RewritesUnicodeAnd8BitPathsInEverySection) {
  const std::u16string oldPath = u"C:\\Users\\Jürgen\\Outlook.pst", newPath = u"D:\\Neu\\Outlook.pst";
  // Store A holds the path three ways: as UTF-16 text, inside an entry ID, and as an 8-bit string
  // after a leading 41 byte. Two further values hold no path.
  live_.Write(
      kStoreA,
      {{u"001f6700", BinText(oldPath)},
       {u"01020fff", platform::RegBinary(PstEntryId(oldPath))},
       {u"001e6700", platform::RegBinary(
                         Cat({HexToBytes(u"41"), Bytes{'C',  ':', '\\', 'U', 's', 'e',  'r', 's', '\\', 'J',
                                                       0xFC, 'r', 'g',  'e', 'n', '\\', 'O', 'u', 't',  'l',
                                                       'o',  'o', 'k',  '.', 'p', 's',  't', 0}}))},
       {u"001f3001", BinText(u"Persönliche Ordner")},
       {u"00033009", platform::RegDword(2)}});
  // A nested section below store B, to show that the rewrite goes down into subkeys.
  live_.Write(std::u16string(kStoreB) + u"\\Tief", {{u"pfad", BinText(oldPath)}});
  // A value placed directly on the profile key. The rewrite does not count it or change it.
  reg_.WriteBinary(foundation::kRootCurrentUser, kProfile, u"001f6700", Utf16Bytes(oldPath, true));

  // Worked count: three values in store A plus "pfad" below store B gives 4.
  EXPECT_EQ(ChangePSTinRegistryV5(platform_.registry, kProfile, oldPath, newPath), 4u)
      << "the restore reports how many values it rewrote";

  EXPECT_EQ(Value(kStoreA, u"001f6700"), BinText(newPath));
  EXPECT_EQ(Value(kStoreA, u"01020fff"), platform::RegBinary(PstEntryId(newPath)))
      << "both values in one call";
  EXPECT_EQ(
      Value(kStoreA, u"001e6700"),
      platform::RegBinary(Cat({HexToBytes(u"41"), Bytes{'D', ':', '\\', 'N', 'e', 'u', '\\', 'O', 'u', 't',
                                                        'l', 'o', 'o', 'k', '.', 'p', 's', 't', 0}})))
      << "8-bit form stays 8-bit";
  EXPECT_EQ(Value(kStoreA, u"001f3001"), BinText(u"Persönliche Ordner"));
  EXPECT_EQ(Value(kStoreA, u"00033009"), platform::RegDword(2));
  EXPECT_EQ(Section(KeyPath(KeyPath(kProfile, kStoreB), u"Tief"))[u"pfad"], BinText(newPath))
      << "sections below sections";
  EXPECT_EQ(reg_.ReadRawBinary(foundation::kRootCurrentUser, kProfile, u"001f6700"),
            Utf16Bytes(oldPath, true))
      << "the key's own values stay";
}

// Case rule as the results show it: a value that holds the old path in its exact case gets every
// occurrence replaced, whatever their case. A value holding the path only in another case is left
// alone, whether text or binary. That gives "same" and "expand", a count of 2.
TEST_P(ProfileRewriteTest, TextValuesFollowTheCaseRule) {
  live_.Write(kStoreA, {{u"same", platform::RegString(u"C:\\Mail\\a.pst;c:\\mail\\A.PST")},
                        {u"other", platform::RegString(u"c:\\mail\\a.pst")},
                        {u"expand", platform::RegString(u"x C:\\Mail\\a.pst, y", platform::kRegExpandSz)},
                        {u"binaryOtherCase", BinText(u"c:\\mail\\a.pst")}});
  EXPECT_EQ(ChangePSTinRegistryV5(platform_.registry, kProfile, u"C:\\Mail\\a.pst", u"E:\\b.pst"), 2u);
  EXPECT_EQ(Value(kStoreA, u"same"), platform::RegString(u"E:\\b.pst;E:\\b.pst"));
  EXPECT_EQ(Value(kStoreA, u"other"), platform::RegString(u"c:\\mail\\a.pst"));
  EXPECT_EQ(Value(kStoreA, u"expand"), platform::RegString(u"x E:\\b.pst, y", platform::kRegExpandSz))
      << "commas and the value type stay";
  EXPECT_EQ(Value(kStoreA, u"binaryOtherCase"), BinText(u"c:\\mail\\a.pst"));
}

TEST_P(ProfileRewriteTest, MatchesOnlyOnByteBoundaries) {
  // "A" is 41 hex; the bytes 04 1x hold "41" at an odd digit position only.
  live_.Write(kStoreA, {{u"shifted", BinHex(u"0414")}, {u"aligned", BinHex(u"004100")}});
  // Only the resulting bytes matter here, so the returned count is ignored.
  ChangePSTinRegistryV5(platform_.registry, kProfile, u"A", u"B");
  EXPECT_EQ(Value(kStoreA, u"shifted"), BinHex(u"0414"));
  EXPECT_EQ(Value(kStoreA, u"aligned"), BinHex(u"004200"));
}

TEST_P(ProfileRewriteTest, CopiesTheSectionsOfOneDataFileAndRewritesItsPath) {
  test::ProfileFixture backup(platform_.registry, kBackup);
  backup.PstStore(kStoreA, kServiceA, u"C:\\Alt\\eins.pst", u"Eins", true);
  backup.PstStore(kStoreB, kServiceB, u"C:\\Alt\\zwei.pst", u"Zwei", false);
  // Store B is listed twice in the backup; the copy below lists it once.
  backup.List(layout::kStoreProviders, {kStoreA, kStoreB, kStoreB});
  backup.List(layout::kServices, {kServiceA, kServiceB});

  // The path is given in another case than the stored one and still selects store B. Store A is
  // not copied.
  StoreCopy(platform_).CopyStoresToProfile(kBackup, kProfile, u"c:\\alt\\ZWEI.pst", false,
                                           u"D:\\Neu\\zwei.pst");

  UidLists lists(reg_);
  EXPECT_EQ(lists.UidList(kProfile, layout::kStoreProviders), (std::vector<std::u16string>{kStoreB}));
  EXPECT_EQ(lists.UidList(kProfile, layout::kServices), (std::vector<std::u16string>{kServiceB}));
  EXPECT_EQ(Value(kStoreB, u"001f6700"), BinText(u"D:\\Neu\\zwei.pst"));
  // The service section still points to store B.
  EXPECT_EQ(Value(kServiceB, u"01023d00"), BinHex(kStoreB));
  EXPECT_FALSE(reg_.KeyExists(foundation::kRootCurrentUser, KeyPath(kProfile, kStoreA)));
  EXPECT_EQ(Section(KeyPath(kBackup, kStoreB))[u"001f6700"], BinText(u"C:\\Alt\\zwei.pst"))
      << "source unchanged";
}

// An empty path with true copies every store of the backup, replaces the live lists, and drops the
// old live store.
TEST_P(ProfileRewriteTest, CopiesEveryStoreWithAnEmptyPathAndReplacesTheLists) {
  test::ProfileFixture backup(platform_.registry, kBackup);
  backup.PstStore(kStoreA, kServiceA, u"C:\\Alt\\eins.pst", u"Eins", true);
  backup.PstStore(kStoreB, kServiceB, u"C:\\Alt\\zwei.pst", u"Zwei", false);
  backup.List(layout::kStoreProviders, {kStoreA, kStoreB});
  const std::u16string oldStore = u"dddddddddddddddddddddddddddddddd";
  live_.PstStore(oldStore, u"dddddddddddddddddddddddddddddd22", u"C:\\x.pst", u"X", true);
  live_.List(layout::kStoreProviders, {oldStore});

  // The new path is not used in this mode, which the unchanged sections below confirm.
  StoreCopy(platform_).CopyStoresToProfile(kBackup, kProfile, u"", true, u"ignored");

  UidLists lists(reg_);
  EXPECT_EQ(lists.UidList(kProfile, layout::kStoreProviders),
            (std::vector<std::u16string>{kStoreA, kStoreB}));
  // The backup holds no services list, yet the live one gets both services. They come from the
  // copied stores.
  EXPECT_EQ(lists.UidList(kProfile, layout::kServices), (std::vector<std::u16string>{kServiceA, kServiceB}));
  EXPECT_FALSE(reg_.KeyExists(foundation::kRootCurrentUser, KeyPath(kProfile, oldStore)));
  EXPECT_EQ(Section(KeyPath(kProfile, kStoreA)), Section(KeyPath(kBackup, kStoreA))) << "paths unchanged";
}

TEST_P(ProfileRewriteTest, FallsBackToTransportsForAnOstAndSkipsBrokenLinks) {
  test::ProfileFixture backup(platform_.registry, kBackup);
  // Store A exists only as an OST transport, listed under transport providers and not under store
  // providers.
  backup.OstTransport(kStoreA, kServiceA, u"C:\\Alt\\anna.ost");
  backup.Write(kStoreB, {{u"001f6700", BinText(u"C:\\Alt\\ohne.pst")}});  // no service UID
  backup.List(layout::kStoreProviders, {kStoreB});
  backup.List(layout::kTransportProviders, {kStoreA});

  // The OST path is not found among the stores, so the transport list is searched. The new path is
  // written to the service's 001f6610 value.
  StoreCopy(platform_).CopyStoresToProfile(kBackup, kProfile, u"C:\\Alt\\anna.ost", false, u"D:\\anna.ost");
  UidLists lists(reg_);
  EXPECT_EQ(lists.UidList(kProfile, layout::kTransportProviders), (std::vector<std::u16string>{kStoreA}));
  EXPECT_EQ(Value(kServiceA, u"001f6610"), BinText(u"D:\\anna.ost"));

  // Store B has no service UID. Its section is still copied and its path rewritten, but no service
  // is copied or listed.
  StoreCopy(platform_).CopyStoresToProfile(kBackup, kProfile, u"C:\\Alt\\ohne.pst", false, u"D:\\ohne.pst");
  EXPECT_EQ(Value(kStoreB, u"001f6700"), BinText(u"D:\\ohne.pst"));
  EXPECT_TRUE(lists.UidList(kProfile, layout::kServices).empty()) << "no service to copy or list";
  // An empty section name is refused, so the profile root is never copied onto itself.
  EXPECT_FALSE(CopySection(platform_.registry, kBackup, kProfile, u"")) << "never the whole profile";
}

TEST_P(ProfileRewriteTest, CopiesAMissingSectionOnlyAndKeepsWhatTheTargetHas) {
  test::ProfileFixture backup(platform_.registry, kBackup);
  backup.Write(kStoreA, {{u"001f3001", BinText(u"gesichert")}});
  backup.Write(std::u16string(kStoreA) + u"\\Unterschlüssel", {{u"x", BinHex(u"01")}});
  backup.Write(kStoreB, {{u"001f3001", BinText(u"gesichert")}});
  live_.Write(kStoreB, {{u"001f3001", BinText(u"vorhanden")}});

  // Copied with its subkey because the live profile lacks store A.
  EXPECT_TRUE(CopyMissingSection(platform_.registry, kBackup, kProfile, kStoreA));
  // Store B already exists live, so false is returned and the live value stays.
  EXPECT_FALSE(CopyMissingSection(platform_.registry, kBackup, kProfile, kStoreB));
  EXPECT_FALSE(CopyMissingSection(platform_.registry, kBackup, kProfile, kServiceA)) << "not in the source";
  EXPECT_FALSE(CopyMissingSection(platform_.registry, kBackup, kProfile, u""));

  EXPECT_EQ(Value(kStoreA, u"001f3001"), BinText(u"gesichert"));
  EXPECT_EQ(Section(KeyPath(kProfile, std::u16string(kStoreA) + u"\\Unterschlüssel"))[u"x"], BinHex(u"01"));
  EXPECT_EQ(Value(kStoreB, u"001f3001"), BinText(u"vorhanden"));
  EXPECT_FALSE(reg_.KeyExists(foundation::kRootCurrentUser, KeyPath(kProfile, kServiceA)));
}

TEST_P(ProfileRewriteTest, ReadsTheServiceOfACreatedStoreBack) {
  StoreCreation creation(platform_);
  ProfileSections sections(reg_);
  UidLists lists(reg_);
  for (bool ost : {false, true}) {
    const std::u16string store = ost ? creation.CreateOstService(kProfile, u"o", u"C:\\a.ost", false)
                                     : creation.CreatePstService(kProfile, u"p", u"C:\\a.pst", false);
    // The service UID is found from the store section and then checked in both directions: listed
    // last among services, and pointing back to the store.
    const std::u16string service = sections.StoreServiceUid(kProfile, store);
    ASSERT_EQ(service.size(), 32u);
    EXPECT_FALSE(text::EqualsNoCase(service, store));
    EXPECT_TRUE(text::EqualsNoCase(lists.UidList(kProfile, layout::kServices).back(), service));
    EXPECT_TRUE(text::EqualsNoCase(sections.Hex(KeyPath(kProfile, service), layout::kStoreProviders), store));
  }
  // An unknown store gives an empty string, not an error.
  EXPECT_EQ(sections.StoreServiceUid(kProfile, kStoreA), u"") << "no such store";
}

// Extracted data files attached without Outlook's automation: two more stores, named after their
// files, and the profile's own store as it was.
TEST_P(ProfileRewriteTest, AttachesDataFilesAsFurtherStores) {
  live_.PstStore(kStoreA, kServiceA, u"C:\\Daten\\Eigene.pst", u"Eigene Daten", true);
  live_.List(layout::kStoreProviders, {kStoreA});
  const ValueMap ownStore = Section(KeyPath(kProfile, kStoreA));
  // One flag per file, in input order.
  const std::vector<bool> attached =
      AttachDataFiles(platform_, kProfile, {u"D:\\Alt\\Büro (2).pst", u"D:\\Alt\\Konto.ost"});
  EXPECT_EQ(attached, (std::vector<bool>{true, true}));
  MailProfile profile;
  profile.ProfilName = u"Outlook";
  // Read from the parent Profiles key. The profile is picked by ProfilName.
  ReadDataFiles(platform_, profile, u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles", false);
  EXPECT_EQ(profile.FDataFile,
            (std::vector<std::u16string>{u"C:\\Daten\\Eigene.pst", u"D:\\Alt\\Büro (2).pst",
                                         u"D:\\Alt\\Konto.ost"}));
  // Attached stores are named after their file name without extension, keeping characters such as
  // the bracketed number.
  EXPECT_EQ(profile.FDataFileRemarks, (std::vector<std::u16string>{u"Eigene Daten", u"Büro (2)", u"Konto"}));
  // The existing store section stays byte for byte as it was.
  EXPECT_EQ(Section(KeyPath(kProfile, kStoreA)), ownStore);
}

TEST_P(ProfileRewriteTest, CopiesAddressBookProviders) {
  test::ProfileFixture backup(platform_.registry, kBackup);
  backup.Write(kStoreA, {{u"001f3001", BinText(u"Kontakte")}});
  backup.List(layout::kAddressBookProviders, {kStoreA});
  live_.Write(kStoreB, {{u"001f3001", BinText(u"Alt")}});
  live_.List(layout::kAddressBookProviders, {kStoreB});

  // The live address-book list is replaced by the backup's, the old live provider section is
  // removed, and the given service UID is added to the services list.
  StoreCopy(platform_).CopyAddressBookProviders(kBackup, kProfile, kServiceA);
  UidLists lists(reg_);
  EXPECT_EQ(lists.UidList(kProfile, layout::kAddressBookProviders), (std::vector<std::u16string>{kStoreA}));
  EXPECT_EQ(lists.UidList(kProfile, layout::kServices), (std::vector<std::u16string>{kServiceA}));
  EXPECT_FALSE(reg_.KeyExists(foundation::kRootCurrentUser, KeyPath(kProfile, kStoreB)));
  EXPECT_EQ(Value(kStoreA, u"001f3001"), BinText(u"Kontakte"));
}

TEST_P(ProfileRewriteTest, CreatesAPstStoreWithEveryByteOfTheTables) {
  // NextAccountID 4 makes the new account key 00000004, and the counter then moves on to 5.
  live_.Write(layout::kAccountManager, {{u"NextAccountID", platform::RegDword(4)}});
  const std::u16string path = u"D:\\Daten\\Größe.Pst", name = u"Archiv 2024";
  // The mixed-case ".Pst" extension still gets an account, because true is passed.
  std::u16string store = StoreCreation(platform_).CreatePstService(kProfile, name, path, true);
  std::u16string service = HexOf(Value(store, u"01023d0c").data);
  ASSERT_EQ(store.size(), 32u);
  ASSERT_EQ(service.size(), 32u);

  // Entry ID built from fixed byte fields followed by the path in UTF-16.
  Bytes entryId =
      Cat({HexToBytes(u"00000000"), HexToBytes(u"38A1BB1005E5101AA1BB08002B2A56C2"), HexToBytes(u"0000"),
           HexToBytes(u"6D737073742E646C6C00"), HexToBytes(u"00000000"),
           HexToBytes(u"4E495441F9BFB80100AA0037D96E0000"), HexToBytes(u"0000"), Utf16Bytes(path, true)});
  EXPECT_EQ(Section(KeyPath(kProfile, store)),
            (ValueMap{{u"00033009", BinHex(u"00000000")},
                      {u"00033e03", BinHex(u"21000000")},
                      {u"001f3001", BinText(name)},
                      {u"001f3006", BinText(u"Outlook-Datendatei")},
                      {u"001f300a", BinText(u"mspst.dll")},
                      {u"001e3d09", BinText(u"MSUPST MS")},
                      {u"001f3d13",
                       platform::RegBinary(Utf16Bytes(u"{6485D26A-C2AC-11D1-AD3E-10A0C911C9C0}", false))},
                      {u"001f6700", BinText(path)},
                      {u"01020fff", platform::RegBinary(entryId)},
                      {u"01023414", BinHex(u"4E495441F9BFB80100AA0037D96E0000")},
                      {u"01023d0c", BinHex(service)}}));
  EXPECT_EQ(Section(KeyPath(kProfile, service)),
            (ValueMap{{u"00033009", BinHex(u"02000000")},
                      {u"001f3001", BinText(name)},
                      {u"001e3d09", BinText(u"MSUPST MS")},
                      {u"001f3d0a", BinText(u"mspst.dll")},
                      {u"001f3d0b", BinText(u"PSTServiceEntry")},
                      {u"001f3d13",
                       platform::RegBinary(Utf16Bytes(u"{6485D26A-C2AC-11D1-AD3E-10A0C911C9C0}", false))},
                      {u"01023d00", BinHex(store)},
                      {u"101e3d0f", BinHex(u"01000000080000006D737073742E646C6C000000")}}));
  std::u16string manager = KeyPath(kProfile, layout::kAccountManager);
  EXPECT_EQ(Section(KeyPath(manager, u"00000004")),
            (ValueMap{{u"Account Name", BinText(name)},
                      {u"clsid", platform::RegString(u"{ED475414-B0D6-11D2-8C3B-00104B2A6676}")},
                      {u"Service Name", BinText(u"MSUPST MS")},
                      {u"Service UID", BinHex(service)}}));
  // The account counter is advanced past the number just used.
  EXPECT_EQ(Section(manager)[u"NextAccountID"], platform::RegDword(5));
  EXPECT_EQ(Section(manager)[u"{ED475420-B0D6-11D2-8C3B-00104B2A6676}"], BinHex(u"04000000"));
  UidLists lists(reg_);
  // UIDs are appended to the lists in lower case.
  EXPECT_EQ(lists.UidList(kProfile, layout::kStoreProviders).back(), text::Lower(store));
  EXPECT_EQ(lists.UidList(kProfile, layout::kServices).back(), text::Lower(service));
}

TEST_P(ProfileRewriteTest, CreatesAnInternetFolderOstStoreWithEveryByteOfTheTables) {
  const std::u16string path = u"C:\\Users\\Anna\\AppData\\Local\\Microsoft\\Outlook\\anna@example.de.ost";
  const std::u16string name = u"anna@example.de";
  std::u16string store = StoreCreation(platform_).CreateOstService(kProfile, name, path, true);
  std::u16string service = HexOf(Value(store, u"01023d0c").data);
  // The same entry ID is expected in both 01020ffb and 01020fff of the store and its service.
  Bytes entryId =
      Cat({HexToBytes(u"00000000"), HexToBytes(u"38A1BB1005E5101AA1BB08002B2A56C2"), HexToBytes(u"0000"),
           HexToBytes(u"7073747072782E646C6C"), HexToBytes(u"0000000000000000"),
           HexToBytes(u"E92FEB759650448683B87DE522AA49480000"), Utf16Bytes(path, true)});
  auto providerUid = platform::RegBinary(Utf16Bytes(u"{6485D262-C2AC-11D1-AD3E-10A0C911C9C0}", false));
  EXPECT_EQ(Section(KeyPath(kProfile, store)), (ValueMap{{u"00033009", BinHex(u"00000000")},
                                                         {u"00033e03", BinHex(u"21000000")},
                                                         {u"00036601", BinHex(u"00000000")},
                                                         {u"00036702", BinHex(u"00000010")},
                                                         {u"001e6603", platform::RegString(u"profile_user")},
                                                         {u"001f3001", BinText(name)},
                                                         {u"001f3006", BinText(u"Internetordner")},
                                                         {u"001f300a", BinText(u"pstprx.dll")},
                                                         {u"001e3d09", BinText(u"INTERSTORE")},
                                                         {u"001f3d13", providerUid},
                                                         {u"001f6700", BinText(path)},
                                                         {u"01020ff9", BinHex(service)},
                                                         {u"01020ffb", platform::RegBinary(entryId)},
                                                         {u"01020fff", platform::RegBinary(entryId)},
                                                         {u"01023d0c", BinHex(service)}}));
  EXPECT_EQ(Section(KeyPath(kProfile, service)),
            (ValueMap{{u"00033009", BinHex(u"20000000")},
                      {u"00036601", BinHex(u"00000000")},
                      {u"0003661c", BinHex(u"22000000")},
                      {u"00036624", BinHex(u"01000000")},
                      {u"00036706", BinHex(u"05000000")},
                      {u"00036770", BinHex(u"02000000")},
                      {u"001e6603", platform::RegString(u"profile_user")},
                      {u"001f3001", BinText(name)},
                      {u"001e3d09", BinText(u"INTERSTORE")},
                      {u"001f3d0a", BinText(u"pstprx.dll")},
                      {u"001f3d0b", BinText(u"PRXServiceEntry@40")},
                      {u"001f3d13", providerUid},
                      {u"001f6610", BinText(path)},
                      {u"001f6700", BinText(path)},
                      {u"01020ff9", BinHex(service)},
                      {u"01020ffb", platform::RegBinary(entryId)},
                      {u"01020fff", platform::RegBinary(entryId)},
                      {u"01023d00", BinHex(store)},
                      {u"101e3d0f", BinHex(u"01000000080000007073747072782E646C6C0000")}}));
  std::u16string manager = KeyPath(kProfile, layout::kAccountManager);
  // Unlike the PST account, this one has no Service Name value.
  EXPECT_EQ(Section(KeyPath(manager, u"00000001")),
            (ValueMap{{u"Account Name", BinText(name)},
                      {u"clsid", platform::RegString(u"{ED475412-B0D6-11D2-8C3B-00104B2A6676}")},
                      {u"Service UID", BinHex(service)}}))
      << "without NextAccountID the first free number";
}

TEST_P(ProfileRewriteTest, AccountsOnlyForTheMatchingExtension) {
  StoreCreation creation(platform_);
  // Account 1 is taken beforehand, so a new account has to take a later number.
  live_.Account(1, {{u"Account Name", BinText(u"belegt")}});
  // Only the first three calls follow: an OST creation with a .pst path, a PST creation with a
  // .ost path, and a PST creation with false. None of them adds an account.
  creation.CreateOstService(kProfile, u"o", u"C:\\a.pst", true);
  creation.CreatePstService(kProfile, u"p", u"C:\\a.ost", true);
  creation.CreatePstService(kProfile, u"q", u"C:\\a.PST", false);
  std::u16string manager = KeyPath(kProfile, layout::kAccountManager);
  EXPECT_EQ(reg_.SubKeyNames(foundation::kRootCurrentUser, manager),
            (std::vector<std::u16string>{u"00000001"}));
  // The extension is compared without case, and true is needed, so this call adds account
  // 00000002.
  creation.CreatePstService(kProfile, u"r", u"C:\\a.pSt", true);
  EXPECT_EQ(reg_.SubKeyNames(foundation::kRootCurrentUser, manager),
            (std::vector<std::u16string>{u"00000001", u"00000002"}))
      << "an existing account is never overwritten";
  // Every call creates a store, whether or not it gets an account: four in total.
  EXPECT_EQ(UidLists(reg_).UidList(kProfile, layout::kStoreProviders).size(), 4u);
}

TEST_P(ProfileRewriteTest, RepairDropsMultiValuedPropertiesAndEmptyServices) {
  const std::u16string provider = u"eeeeeeeeeeeeeeeeeeeeeeeeeeeeeee1";
  // Address-book account 3 leads through service A's 01023d01 value to the provider section that
  // is cleaned.
  live_.AccountList(layout::kAddressBookAccounts, {3});
  live_.Account(3, {{u"Service Name", BinText(u"CONTAB")}, {u"Service UID", BinHex(kServiceA)}});
  live_.Write(kServiceA, {{u"01023d01", BinHex(provider)}, {u"001f3001", BinText(u"Kontakte")}});
  // Names whose hex type part starts with 10, the multi-valued properties named in the test, are
  // removed. "1x023d0f" is not hex there and stays.
  live_.Write(provider, {{u"101e3d0f", BinHex(u"01")},
                         {u"1002FFFF", BinHex(u"02")},
                         {u"001f3001", BinText(u"K")},
                         {u"0102abcd", BinHex(u"03")},
                         {u"1x023d0f", BinHex(u"04")}});
  // An empty service section, together with a listed UID that has no section at all, is dropped
  // from the services list.
  live_.Write(kServiceB, {});
  live_.List(layout::kServices, {kServiceA, kServiceB, u"ffffffffffffffffffffffffffffffff"});

  EXPECT_TRUE(RepairAddressBookSection(platform_, kProfile));
  ValueMap left = Section(KeyPath(kProfile, provider));
  // Three of the five provider values remain.
  EXPECT_EQ(left.size(), 3u);
  EXPECT_TRUE(left.count(u"001f3001") && left.count(u"0102abcd") && left.count(u"1x023d0f"));
  EXPECT_EQ(UidLists(reg_).UidList(kProfile, layout::kServices), (std::vector<std::u16string>{kServiceA}));
  EXPECT_FALSE(reg_.KeyExists(foundation::kRootCurrentUser, KeyPath(kProfile, kServiceB)));
}

TEST_P(ProfileRewriteTest, RepairWithoutAddressBookAccountStillDropsEmptyServices) {
  // With no address-book account, store A's multi-valued value is not touched and one value
  // remains.
  live_.Write(kStoreA, {{u"101e3d0f", BinHex(u"01")}});
  live_.List(layout::kServices, {kServiceB});
  EXPECT_TRUE(RepairAddressBookSection(platform_, kProfile));
  EXPECT_EQ(Section(KeyPath(kProfile, kStoreA)).size(), 1u);
  EXPECT_TRUE(UidLists(reg_).UidList(kProfile, layout::kServices).empty());
  // A second run finds nothing to change and returns false.
  EXPECT_FALSE(RepairAddressBookSection(platform_, kProfile)) << "nothing left to do";
}

// Runs every test once per registry factory, named by FactoryName.
INSTANTIATE_TEST_SUITE_P(Registries, ProfileRewriteTest, testing::ValuesIn(test::RegistryFactories()),
                         test::FactoryName);

}  // namespace
}  // namespace zn::outlook
