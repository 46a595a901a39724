// The junk-mail lists of a backup written back per account, and exported as files when none of the
// backed-up accounts is found.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "RegistryPlatform.h"
#include "RestoreFixture.h"
#include "outlook/ProfileLayout.h"
#include "restore/JunkMailLines.h"
#include "restore/JunkMailRestore.h"
#include "support/Printing.h"
#include "text/Utf.h"

namespace zn::restore {
namespace {

using outlook::KeyPath;
using test::BinHex;
using test::BinText;

// The accounts' own sections here, and the sections the lists had on the backed-up computer.
constexpr char16_t kAnnaHere[] = u"A1A1A1A1A1A1A1A1A1A1A1A1A1A1A1A1";
// The Here constants are the Preferences UID values of accounts 1 and 2 below, so they name those
// accounts' own sections on this computer.
constexpr char16_t kBerndHere[] = u"B1B1B1B1B1B1B1B1B1B1B1B1B1B1B1B1";
// The There constants appear only in backed-up lines and match no section here, so a line can
// reach an account only through its address.
constexpr char16_t kAnnaThere[] = u"A2A2A2A2A2A2A2A2A2A2A2A2A2A2A2A2";
constexpr char16_t kBerndThere[] = u"B2B2B2B2B2B2B2B2B2B2B2B2B2B2B2B2";
// kCommon is the section of the one set of lists that every account shares; the third test expects
// a key of exactly this name.
constexpr char16_t kCommon[] = u"0a0d020000000000c000000000000046";

// The backup stores JUNK.PUID as single-byte text, so the UTF-16 lines of each test are encoded to
// Windows-1252 before they go into the archive.
std::string Ansi(std::u16string_view text) {
  return platform::Windows1252().Encode(text);
}

// Joins four fields with '=' and ends the line with CRLF, e.g. Line(u"S", u"a", u"001f041a",
// u"41") gives "S=a=001f041a=41\r\n"; the account field may itself hold '=', which the last test
// covers.
std::u16string Line(std::u16string_view section, std::u16string_view account, std::u16string_view name,
                    std::u16string_view hex) {
  return std::u16string(section) + u"=" + std::u16string(account) + u"=" + std::u16string(name) + u"=" +
         std::u16string(hex) + u"\r\n";
}

// Each TEST_P runs once per registry factory; the members are initialised in declaration order, so
// env_ must stay before platform_, f_ and target_, which all use it.
class JunkMailTest : public testing::TestWithParam<test::RegistryFactory> {
 protected:
  // Account 1 stores its address as binary, account 2 as a plain string and account 3 has none, so
  // the restore must read both kinds of value and still cope with an account that has no address.
  JunkMailTest() {
    // Anna's address binary, as Outlook writes it; Bernd's a string.
    target_.Account(1, {{u"Account Name", BinText(u"Anna")},
                        {u"Email", BinText(u"anna@example.de")},
                        {u"Preferences UID", BinHex(kAnnaHere)}});
    target_.Account(2, {{u"Account Name", BinText(u"Bernd")},
                        {u"Email", platform::RegString(u"bernd@example.de")},
                        {u"Preferences UID", BinHex(kBerndHere)}});
    target_.Account(3, {{u"Account Name", BinText(u"ohne Adresse")}, {u"Preferences UID", BinHex(u"C1C1")}});
  }

  // Writes a backup whose settings archive holds only REGISTRY\JUNK.PUID with this text, then runs
  // the restore; false means the archive could not be written or opened, which the tests turn into
  // an assertion failure.
  bool Restore(std::u16string_view junkFile) {
    if (!f_.WriteAndOpen({.prefs = {{u"REGISTRY\\JUNK.PUID", Ansi(junkFile)}}})) return false;
    RestoreJunkMailSettings(f_.run, f_.archive);
    return true;
  }
  // Reads one value of the key named section below the target profile; an empty optional means
  // that the key or the value is missing.
  std::optional<platform::RegValue> Section(std::u16string_view section, std::u16string_view name) {
    return f_.Value(KeyPath(f_.Target(), section), name);
  }

  test::RegistryPlatform env_{GetParam()};
  platform::Platform& platform_ = env_.platform;
  test::RestoreFixture f_{platform_};
  test::ProfileFixture target_{platform_.registry, f_.Target()};
};

TEST_P(JunkMailTest, WritesTheListsIntoTheSectionOfTheSameAddress) {
  // The account field is the address written as hex text, while Bernd's line below gives plain
  // text in other capitals, so both forms must find their account.
  const std::u16string anna = test::HexText(u"anna@example.de");
  // Three of Anna's four values belong to the junk-mail lists and 001f6700 does not, so exactly
  // three must arrive in her section.
  ASSERT_TRUE(Restore(Line(kAnnaThere, anna, u"001f041a", test::HexText(u"spam@x.de;werbung@y.de")) +
                      Line(kAnnaThere, anna, u"00036101", u"06000000") +
                      Line(kAnnaThere, anna, u"001f6700", test::HexText(u"C:\\fremd.pst")) +
                      Line(kAnnaThere, anna, u"01026102", u"AABBCC") +
                      Line(kBerndThere, u"BERND@example.de", u"001f0418", test::HexText(u"chef@firma.de"))));

  EXPECT_EQ(Section(kAnnaHere, u"001f041a"), BinText(u"spam@x.de;werbung@y.de"));
  EXPECT_EQ(Section(kAnnaHere, u"00036101"), BinHex(u"06000000"));
  EXPECT_EQ(Section(kAnnaHere, u"01026102"), BinHex(u"AABBCC")) << "every byte, also of an odd count";
  EXPECT_FALSE(Section(kAnnaHere, u"001f6700")) << "only junk-mail values";
  EXPECT_EQ(Section(kBerndHere, u"001f0418"), BinText(u"chef@firma.de")) << "addresses compare without case";
  // The section name from the backup is never created here; values go only into the sections of
  // matched accounts.
  EXPECT_FALSE(f_.KeyExists(KeyPath(f_.Target(), kAnnaThere)));
  EXPECT_FALSE(Section(kBerndHere, u"001f041a")) << "Anna's lists stay hers";

  EXPECT_TRUE(f_.Reported(u"Spielt Registry-Einstellungen für Junk-E-Mail Einstellungen ein."));
  EXPECT_TRUE(f_.Reported(u"Junk-Einstellungen wiederhergestellt für das Mailkonto anna@example.de.\r\n"));
  EXPECT_TRUE(f_.Reported(u"Junk-Einstellungen wiederhergestellt für das Mailkonto bernd@example.de.\r\n"));
  EXPECT_TRUE(f_.Reported(u"Datei erfolgreich in Registry eingespielt."));
  // When every line finds its account there is no prompt and no folder choice, because the export
  // path is not taken.
  EXPECT_TRUE(env_.fake.prompter.shown().empty());
  EXPECT_TRUE(f_.folders.asked.empty());
  EXPECT_EQ(f_.observer.pictures[u"OptJunk"], 1);
}

// Before Outlook 2010 one set of lists served every account.
TEST_P(JunkMailTest, ListsOfAnOlderOutlookServeEveryAccount) {
  // Only the backup is marked as version 12 here, so the single line under kCommon with an empty
  // account is copied into the section of account 1 and of account 2.
  f_.session.BackupedOfficeVersion = u"12";
  ASSERT_TRUE(Restore(Line(kCommon, u"", u"001f041a", test::HexText(u"spam@x.de"))));
  EXPECT_EQ(Section(kAnnaHere, u"001f041a"), BinText(u"spam@x.de"));
  EXPECT_EQ(Section(kBerndHere, u"001f041a"), BinText(u"spam@x.de"));
  EXPECT_EQ(f_.observer.pictures[u"OptJunk"], 1);
}

// With the target at version 12 as well, the lists go into the kCommon section unchanged and no
// account section is written.
TEST_P(JunkMailTest, AnOlderOutlookHereTakesTheCommonLists) {
  f_.session.cur = u"12";
  f_.session.BackupedOfficeVersion = u"12";
  ASSERT_TRUE(Restore(Line(kCommon, u"", u"001f041a", test::HexText(u"spam@x.de"))));
  EXPECT_EQ(Section(kCommon, u"001f041a"), BinText(u"spam@x.de"));
  EXPECT_FALSE(Section(kAnnaHere, u"001f041a"));
  EXPECT_TRUE(f_.Reported(u"Wiederherstellen der Junk-Einstellungen, die für alle Mailkonten gültig sind."));
}

// The export files take their names from the backup: an account that reads like a path stays a name
// inside the chosen folder.
TEST_P(JunkMailTest, ExportsTheListsWhenNoAccountIsFound) {
  // No address in these lines matches an account here, so the restore asks for a folder and writes
  // text files into it.
  const std::u16string folder = u"C:\\Users\\Anna\\Documents\\Junk\\";
  platform_.files.MakeFolders(folder);
  f_.folders.answer = folder;
  const std::u16string hostile = test::HexText(u"..\\..\\Windows\\böse:name ");
  ASSERT_TRUE(Restore(Line(kAnnaThere, hostile, u"001F041A", test::HexText(u"a@b.de; ;c@d.de;")) +
                      Line(kAnnaThere, hostile, u"00036101", u"06000000") +
                      Line(kBerndThere, u"x@y.de", u"001f0418", test::HexText(u"chef@firma.de")) +
                      Line(kBerndThere, u"x@y.de", u"001f0419", test::HexText(u"")) +
                      Line(kBerndThere, u"x@y.de", u"001f0418", u"nicht hex")));

  EXPECT_EQ(platform_.files.List(folder, u"*").size(), 2u);
  std::string blocked, safe;
  EXPECT_EQ(platform_.files.ReadAll(folder + u".._.._Windows_böse_name - Blockierte Absender.txt", blocked),
            0u);
  EXPECT_EQ(blocked, "a@b.de\r\nc@d.de\r\n");
  EXPECT_EQ(platform_.files.ReadAll(folder + u"x@y.de - Sichere Absender.txt", safe), 0u);
  EXPECT_EQ(safe, "chef@firma.de\r\n");
  EXPECT_FALSE(platform_.files.FileExists(folder + u"x@y.de - Sichere Empfänger.txt")) << "no addresses";
  EXPECT_TRUE(platform_.files.List(u"C:\\Users\\Anna\\Windows", u"*").empty());

  const std::u16string notFound =
      u"Beim Wiederherstellen der Junk-Einstellungen konnte keines der gesicherten Mailkonten gefunden "
      u"werden! Daher werden die blockierten und sicheren Empfänger bzw. Absender in entsprechende Dateien "
      u"exportiert, die Sie dann in Outlook importieren können.\r\rGeben Sie dafür im nächsten Schritt einen "
      u"Ordner an, in den die Einstellungen dateiweise exportiert werden können!";
  // The notice is shown once, and the same text also goes into the report.
  ASSERT_EQ(env_.fake.prompter.shown().size(), 1u);
  EXPECT_EQ(env_.fake.prompter.shown()[0].text, notFound);
  EXPECT_TRUE(f_.Reported(notFound));
  ASSERT_EQ(f_.folders.asked.size(), 1u);
  EXPECT_EQ(f_.folders.asked[0].first,
            u"Wählen Sie den Ordner, in dem die Dateien mit den Junk-E-Mail-Listen abgelegt werden sollen.");
  EXPECT_EQ(f_.folders.asked[0].second, u"C:\\Users\\Anna\\Documents\\");
  EXPECT_TRUE(f_.Reported(u"Die Junk-Einstellungen wurden nach " + folder +
                          u" exportiert und können in Outlook importiert werden."));
  // An export counts neither as a registry import nor as a restored OptJunk element.
  EXPECT_FALSE(f_.Reported(u"Datei erfolgreich in Registry eingespielt."));
  EXPECT_EQ(f_.observer.pictures[u"OptJunk"], 0);
}

// Without an answer set for the folder choice, the question is asked once and nothing is written,
// reported or counted.
TEST_P(JunkMailTest, ACancelledFolderChoiceWritesNothing) {
  ASSERT_TRUE(Restore(Line(kBerndThere, u"x@y.de", u"001f0418", test::HexText(u"chef@firma.de"))));
  EXPECT_EQ(f_.folders.asked.size(), 1u);
  EXPECT_TRUE(platform_.files.List(u"C:\\Users\\Anna\\Documents", u"*").empty());
  EXPECT_FALSE(f_.ReportMentions(u"exportiert und können"));
  EXPECT_EQ(f_.observer.pictures[u"OptJunk"], 0);
}

// A profile without junk-mail values leaves no list file; the backup marks the element saved.
TEST_P(JunkMailTest, AListFileTheBackupDidNotHoldIsNoFailure) {
  // The settings archive holds another entry but no JUNK.PUID; the restore reports this without a
  // prompt and still counts OptJunk as done.
  ASSERT_TRUE(f_.WriteAndOpen({.prefs = {{u"REGISTRY\\PREFS1.OLS", "REGEDIT4\r\n"}}}));
  RestoreJunkMailSettings(f_.run, f_.archive);
  EXPECT_TRUE(
      f_.Reported(u"Die Sicherung enthält keine Datei JUNK.PUID, es gibt nichts wiederherzustellen."));
  EXPECT_TRUE(env_.fake.prompter.shown().empty());
  EXPECT_EQ(f_.observer.pictures[u"OptJunk"], 1);
}

// FactoryName gives each instance of the suite the name of its registry factory.
INSTANTIATE_TEST_SUITE_P(Registries, JunkMailTest, testing::ValuesIn(test::RegistryFactories()),
                         test::FactoryName);

TEST(JunkMailLines, SplitsAtTheFirstAndTheLastTwoSeparators) {
  const auto lines = JunkLines(u"S1=a=b@c.de=001f041a=4100\r\nkaputt=1\r\nS2==00036101=06000000\r\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].section, u"S1");
  EXPECT_EQ(lines[0].account, u"a=b@c.de");
  EXPECT_EQ(lines[0].valueName, u"001f041a");
  EXPECT_EQ(lines[0].hex, u"4100");
  EXPECT_EQ(lines[1].account, u"");
  EXPECT_EQ(lines[1].valueName, u"00036101");

  // Hex-encoded text is decoded, and any other text comes back unchanged, as "kein hex" shows.
  EXPECT_EQ(JunkAccountText(test::HexText(u"anna@example.de")), u"anna@example.de");
  EXPECT_EQ(JunkAccountText(u"anna@example.de"), u"anna@example.de");
  EXPECT_EQ(JunkAccountText(u"kein hex"), u"kein hex");
}

}  // namespace
}  // namespace zn::restore
