// Paths, command lines, HTML entities, hex forms and the other small text helpers.
#include <gtest/gtest.h>

#include "foundation/CommandLine.h"
#include "foundation/HexText.h"
#include "foundation/HtmlEscape.h"
#include "foundation/Paths.h"
#include "foundation/PasswordQuality.h"
#include "foundation/SecretWipe.h"
#include "platform/portable/Windows1252.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::foundation {
namespace {

// Each case gives an input, whether the long-path prefix is to be removed, and the expected path.
// With removal, "\\?\" is dropped and "\\?\UNC\" in either letter case becomes a plain "\\" share
// path. Runs of backslashes after a drive collapse to one, as in "Daten\\\\Outlook", but the
// doubled one after a share name survives. Without removal, a prefixed path comes back unchanged,
// while a plain drive path is still collapsed.
TEST(Paths, StripLongPathPrefix) {
  struct Case {
    std::u16string in;
    bool remove;
    std::u16string out;
  } cases[] = {
      {u"\\\\?\\C:\\Daten\\\\Outlook\\x.pst", true, u"C:\\Daten\\Outlook\\x.pst"},
      {u"\\\\?\\UNC\\server\\share\\x.pst", true, u"\\\\server\\share\\x.pst"},
      {u"\\\\?\\unc\\server\\share\\\\x.pst", true, u"\\\\server\\share\\\\x.pst"},
      {u"\\\\server\\share\\x", false, u"\\\\server\\share\\x"},
      {u"C:\\a\\\\\\\\b", false, u"C:\\a\\b"},
      {u"\\\\?\\C:\\x", false, u"\\\\?\\C:\\x"},
  };
  // The input is printed with each failure, so the failing case can be told apart from the others.
  for (const auto& c : cases) EXPECT_EQ(StripLongPathPrefix(c.in, c.remove), c.out) << test::PrintToString(c.in);
}

TEST(Paths, NamesDrivesAndSplitting) {
  EXPECT_EQ(SafeFileName(u"Büro: \"Haupt\"?/<a>|*\\"), u"Büro_ _Haupt____a____");
  // Each control character becomes its own underscore, so the CR LF pair gives two.
  EXPECT_EQ(SafeFileName(u"a\tb\r\nc\x01"), u"a_b__c_") << "Windows takes no control characters either";
  // DrivePart gives the letter with its colon, or server and share without a trailing backslash
  // for a UNC path, and an empty text for a relative path.
  EXPECT_EQ(DrivePart(u"C:\\Backup\\x"), u"C:");
  EXPECT_EQ(DrivePart(u"\\\\nas\\share\\Backup"), u"\\\\nas\\share");
  EXPECT_EQ(DrivePart(u"\\\\nas\\share"), u"\\\\nas\\share");
  EXPECT_EQ(DrivePart(u"Backup"), u"");
  // WithBackslash adds one only when the path does not already end with one.
  EXPECT_EQ(WithBackslash(u"C:\\a"), u"C:\\a\\");
  EXPECT_EQ(WithBackslash(u"C:\\a\\"), u"C:\\a\\");
  // Empty fields between adjacent separators are kept. Text without a separator comes back as one
  // field. Empty input gives no fields rather than one empty field, and the separator may be
  // longer than one character.
  EXPECT_EQ(SplitText(u"a;b;;c", u";"), (std::vector<std::u16string>{u"a", u"b", u"", u"c"}));
  EXPECT_EQ(SplitText(u"abc", u";"), (std::vector<std::u16string>{u"abc"}));
  EXPECT_TRUE(SplitText(u"", u";").empty());
  EXPECT_EQ(SplitText(u"x@@y", u"@@"), (std::vector<std::u16string>{u"x", u"y"}));
}

TEST(Paths, ExpandPathTrimsExpandsAndEndsWithBackslash) {
  test::FakeSystem system;
  system.environment[u"USERPROFILE"] = u"C:\\Users\\Anna";
  // Leading and trailing spaces go, the variable is taken from the system's environment, and true
  // appends the final backslash.
  EXPECT_EQ(ExpandPath(system, u"  %USERPROFILE%\\Backup ", true), u"C:\\Users\\Anna\\Backup\\");
  // An unknown variable stays as written rather than becoming empty.
  EXPECT_EQ(ExpandPath(system, u"%UNKNOWN%\\x", false), u"%UNKNOWN%\\x");
  // Blank input gives an empty result even when a backslash is asked for.
  EXPECT_EQ(ExpandPath(system, u"   ", true), u"");
  EXPECT_EQ(ExpandPath(system, std::u16string(1100, u'a'), false), std::u16string(1100, u'a'))
      << "a failed expansion keeps the input";
}

TEST(Paths, UniqueFileNameCountsUpWithoutTheOldNumber) {
  test::MemoryFileSystem files;
  files.AddFile(u"C:\\B\\Bericht.log", "");
  files.AddFile(u"C:\\B\\Bericht_1.log", "");
  files.AddFile(u"C:\\B\\Liste3.txt", "");
  // A free name comes back as it is.
  EXPECT_EQ(UniqueFileName(files, u"C:\\B\\Neu.log", u"_"), u"C:\\B\\Neu.log");
  // Numbering starts at 1 and skips taken names: "Bericht_1.log" exists, so the result is
  // "Bericht_2.log".
  EXPECT_EQ(UniqueFileName(files, u"C:\\B\\Bericht.log", u"_"), u"C:\\B\\Bericht_2.log");
  // A number already ending the name is dropped before counting, so "Liste3.txt" gives
  // "Liste-1.txt", not "Liste3-1.txt".
  EXPECT_EQ(UniqueFileName(files, u"C:\\B\\Liste3.txt", u"-"), u"C:\\B\\Liste-1.txt");
}

// The program path is removed whether quoted or not, along with the spaces after it. Quoted
// arguments keep their quotes. A line with no arguments, or with an unclosed quote, gives an empty
// tail.
TEST(CommandLine, TailWithoutTheProgramPath) {
  struct Case {
    std::u16string line, tail;
  } cases[] = {
      {u"\"C:\\Program Files\\Zentrova\\zentrova.exe\"  \"C:\\T\\a b.zvt\" /FULLREPORT",
       u"\"C:\\T\\a b.zvt\" /FULLREPORT"},
      {u"zentrova.exe x.zvt", u"x.zvt"},
      {u"zentrova.exe", u""},
      {u"\"C:\\z.exe\"", u""},
      {u"\"C:\\unclosed", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(CommandLineTail(c.line), c.tail) << test::PrintToString(c.line);
}

TEST(HtmlEscape, HundredEntitiesAndTheOptionalNoBreakSpace) {
  // The markup characters and the double quote become named entities.
  EXPECT_EQ(EscapeHtmlText(u"\"a&b\" <c>", false), u"&quot;a&amp;b&quot; &lt;c&gt;");
  EXPECT_EQ(EscapeHtmlText(u"Grüße ÄÖÜ", false), u"Gr&uuml;&szlig;e &Auml;&Ouml;&Uuml;");
  // The no-break space is escaped only when the second argument is true.
  EXPECT_EQ(EscapeHtmlText(u"\u00A0", false), u"\u00A0");
  EXPECT_EQ(EscapeHtmlText(u"\u00A0", true), u"&nbsp;");
  // Latin-1 signs get entities, but the euro sign and the apostrophe pass through.
  EXPECT_EQ(EscapeHtmlText(u"¡÷ÿ€'", false), u"&iexcl;&divide;&yuml;€'");
  int escaped = 0;
  // Every code unit from 1 to 0x2FF is tried with the no-break space enabled, and exactly 100 of
  // them must change.
  for (char16_t c = 1; c < 0x300; ++c) {
    if (EscapeHtmlText(std::u16string(1, c), true) != std::u16string(1, c)) ++escaped;
  }
  EXPECT_EQ(escaped, 100);
}

TEST(HexText, DecodesAndEncodesProfileData) {
  // Pairs of bytes form little-endian 16-bit units, and decoding stops at the zero unit, so the
  // trailing 00,00 adds nothing.
  EXPECT_EQ(HexDecodeUnicode(u"43,00,3a,00,5c,00,e4,00,00,00"), u"C:\\ä");
  // Surrounding spaces are trimmed and groups of four digits may be comma-separated. The third
  // group decodes to a space, which does not appear in the result.
  EXPECT_EQ(HexDecodeUnicode(u"  4300,4400,2000  "), u"CD");
  // A space between groups is not accepted as a separator.
  EXPECT_THROW(HexDecodeUnicode(u"4300 4400"), HexConversionError);
  // The trailing "42" is half a unit and is ignored.
  EXPECT_EQ(HexDecodeUnicode(u"410042"), u"A") << "an incomplete group is dropped";
  EXPECT_THROW(HexDecodeUnicode(u"41,0G"), HexConversionError);
  platform::Windows1252 cp;
  // Each byte goes through the code page (E4 to ä, 80 to €). Unlike the Unicode decoder, the final
  // 00 is kept as a NUL, giving six units.
  EXPECT_EQ(HexDecodeAnsi(u"43,3A,5C,E4,80,00", cp), std::u16string(u"C:\\ä€\0", 6));
  // Each unit is written low byte first in uppercase, so U+0416 gives "1604".
  EXPECT_EQ(HexEncodeUnicode(u"Aä\u0416"), u"4100E4001604");
  // One byte per character; a character beyond Latin-1 becomes 3F, a question mark.
  EXPECT_EQ(HexEncodeLatin1(u"Aä\u0416"), u"41E43F");
  EXPECT_EQ(HexOfBytes(std::string("\x00\xff\x10", 3)), u"00FF10");
}

// The target depends on which classes occur: lowercase, uppercase, digits, other. One class gives
// 15, except digits only and the empty text, which give 20. Each added class lowers it, down to 10
// with all four. "ä" scores like a lowercase-only text.
TEST(PasswordQuality, TargetByCharacterClassesAndBarColour) {
  struct Case {
    std::u16string password;
    int target;
  } cases[] = {
      {u"", 20},         {u"abc", 15},        {u"ABC", 15},       {u"123", 20},   {u"!!!", 15},
      {u"abc1", 14},     {u"abc!", 12},       {u"aB", 12},        {u"aB1", 12},   {u"a1!", 11},
      {u"aB!", 11},      {u"aB1!", 10},       {u"ä", 15},
  };
  for (const auto& c : cases) EXPECT_EQ(PasswordQualityTarget(c.password), c.target) << test::PrintToString(c.password);
  // Against a target of 10: 4 is red, 5 yellow, 9 and 40 green.
  EXPECT_EQ(PasswordQualityColour(4, 10), QualityColour::Red);
  EXPECT_EQ(PasswordQualityColour(5, 10), QualityColour::Yellow);
  EXPECT_EQ(PasswordQualityColour(9, 10), QualityColour::Green);
  EXPECT_EQ(PasswordQualityColour(40, 10), QualityColour::Green);
}

// Also what a shortened text left behind its end: the whole memory, which stays the text's.
TEST(SecretWipe, LeavesNothingOfASecretBehind) {
  std::u16string text = u"ein recht langes geheimes Passwort, das nicht in den kleinen Puffer passt";
  // Shrinking leaves the old characters in the storage past the new end, which is why the loop
  // below checks the full capacity.
  text.resize(5);
  const char16_t* data = text.data();
  const size_t capacity = text.capacity();
  Wipe(text);
  EXPECT_TRUE(text.empty());
  // Wipe must keep the same buffer, otherwise reading data[] below would touch memory the string
  // no longer owns.
  ASSERT_EQ(text.data(), data);
  for (size_t i = 0; i < capacity; ++i) EXPECT_EQ(data[i], u'\0') << i;

  std::string bytes(100, 'g');
  std::vector<uint8_t> blob(100, 0x67);
  Wipe(bytes);
  Wipe(blob);
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(blob.empty());
  // The 100 bytes behind the empty string and vector are still their storage; the check shows Wipe
  // zeroes it, not just the length.
  EXPECT_EQ(std::string(bytes.data(), bytes.data() + 100), std::string(100, '\0'));
  EXPECT_EQ(std::vector<uint8_t>(blob.data(), blob.data() + 100), std::vector<uint8_t>(100, 0));
}

}  // namespace
}  // namespace zn::foundation
