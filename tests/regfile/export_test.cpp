// The registry files the export writes, line by line, for every kind of value: REGEDIT4, and the
// Version 5.00 form for what the code page cannot carry.
#include <gtest/gtest.h>

#include "foundation/regfile/ERegistryException.h"
#include "regfile/RegFileFixture.h"

namespace zn::foundation {
namespace {

using namespace platform;
using test::RawValue;

// One table row: the values written into Software\ZnExport, and the exact value lines the export
// must produce after kHeader.
struct ExportCase {
  // Passed to SCOPED_TRACE, so a failure names its row.
  const char* label;
  std::vector<NamedRegValue> values;  // names in alphabetical order: Wine enumerates them so
  std::u16string lines;               // the value lines, each ending in \r\n
};

// Every export of the case key starts with these three lines; the test adds the case lines and one
// closing blank line after them.
const std::u16string kHeader = u"REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\ZnExport]\r\n";

// Bytes 0, 1, 2 and so on, wrapping after 255 through the cast; Counting(60) gives 00 to 3b, which
// the wrapping row reads back line by line.
std::vector<uint8_t> Counting(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i);
  return bytes;
}

// Worked examples: in the wrapping row the first line is "Lang"=hex: (11 characters) plus 21 items
// of "xx," and the backslash, 75 characters; each next line is two spaces, 24 items and a
// backslash, again 75; 21+24+15 items make the 60 bytes. A 72-character quoted name plus =hex:
// already reaches 77, so even the first item moves to the next line. In the REG_EXPAND_SZ row ä is
// e4 and € is 80 in code page 1252, and one 00 ends the list. A REG_SZ stops at its first NUL code
// unit, so "c" is lost.
const ExportCase kCases[] = {
    {"StringEscapesQuotesAndBackslashes",
     {{u"Pfad \"x\"\\y", RegString(u"C:\\Temp\\\"a\"")}},
     u"\"Pfad \\\"x\\\"\\\\y\"=\"C:\\\\Temp\\\\\\\"a\\\"\"\r\n"},
    {"DefaultValueIsAt", {{u"", RegString(u"Standard")}}, u"@=\"Standard\"\r\n"},
    {"LineBreaksBecomeEscapes",
     {{u"Zeilen", RegString(u"a\r\nb\nc\rd")}},
     u"\"Zeilen\"=\"a\\r\\nb\\nc\\rd\"\r\n"},
    {"UmlautsStayText", {{u"Grüße", RegString(u"Äpfel ß €")}}, u"\"Grüße\"=\"Äpfel ß €\"\r\n"},
    {"StringEndsAtFirstNul",
     {{u"Nul", RawValue(kRegSz, {'a', 0, 'b', 0, 0, 0, 'c', 0, 0, 0})}},
     u"\"Nul\"=\"ab\"\r\n"},
    {"DwordIsEightLowerCaseDigits",
     {{u"Klein", RegDword(0x2A)}, {u"Voll", RegDword(0xDEADBEEF)}},
     u"\"Klein\"=dword:0000002a\r\n\"Voll\"=dword:deadbeef\r\n"},
    {"DwordOfOtherSizeKeepsItsBytes", {{u"Kurz", RawValue(kRegDword, {1, 2})}}, u"\"Kurz\"=hex(4):01,02\r\n"},
    {"BinaryIsLowerCaseHex", {{u"Bin", RegBinary({0, 1, 0xAB, 0xFF})}}, u"\"Bin\"=hex:00,01,ab,ff\r\n"},
    {"EmptyBinary", {{u"Leer", RegBinary({})}}, u"\"Leer\"=hex:\r\n"},
    {"OddLengthBinaryKeepsItsLength",
     {{u"Ungerade", RegBinary({1, 2, 3})}},
     u"\"Ungerade\"=hex:01,02,03\r\n"},
    {"LongBinaryWrapsBelow78Columns",
     {{u"Lang", RegBinary(Counting(60))}},
     u"\"Lang\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,\\\r\n"
     u"  15,16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27,28,29,2a,2b,2c,\\\r\n"
     u"  2d,2e,2f,30,31,32,33,34,35,36,37,38,39,3a,3b\r\n"},
    {"LongNameWrapsBeforeTheFirstByte",
     {{std::u16string(70, u'n'), RegBinary({7, 8})}},
     u"\"" + std::u16string(70, u'n') + u"\"=hex:\\\r\n  07,08\r\n"},
    {"QwordIsHexB",
     {{u"Q", RawValue(kRegQword, {1, 2, 3, 4, 5, 6, 7, 8})}},
     u"\"Q\"=hex(b):01,02,03,04,05,06,07,08\r\n"},
    {"ExpandStringIsOneBytePerCharacter",
     {{u"Pfad", RegString(u"%TEMP%\\ä€", kRegExpandSz)}},
     u"\"Pfad\"=hex(2):25,54,45,4d,50,25,5c,e4,80,00\r\n"},
    {"MultiStringKeepsSeparators",
     {{u"Liste", RawValue(kRegMultiSz, {'a', 0, 0, 0, 0xFC, 0, 0, 0, 0, 0})}},
     u"\"Liste\"=hex(7):61,00,fc,00,00\r\n"},
    {"NoneWithAndWithoutData",
     {{u"Leer", RawValue(kRegNone, {})}, {u"Voll", RawValue(kRegNone, {9})}},
     u"\"Leer\"=hex(0):\r\n\"Voll\"=hex(0):09\r\n"},
    {"DefaultNoneWithoutDataWritesNothing", {{u"", RawValue(kRegNone, {})}}, u""},
    {"UnknownTypesAreLeftOut",
     {{u"A5", RawValue(kRegDwordBigEndian, {0, 0, 0, 1})},
      {u"B", RegString(u"bleibt")},
      {u"C8", RawValue(kRegResourceList, {1, 2})}},
     u"\"B\"=\"bleibt\"\r\n"},
};

// Parameterized over the registry adapters at the end of the file; reg_, Ex(), ExportText,
// ExportBytes and codePage_ come through test::RegFileTest.
class ExportFormat : public test::RegFileTest {};

// All rows share one key, so each pass writes its values, compares the whole export, then deletes
// them again before the next row.
TEST_P(ExportFormat, WritesEveryValueForm) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnExport", c.values);
    // Both sides go through PrintToString so a mismatch prints readable text instead of raw
    // char16_t units.
    EXPECT_EQ(test::PrintToString(ExportText(u"Software\\ZnExport")),
              test::PrintToString(kHeader + c.lines + u"\r\n"));
    // Only the values are removed; the key stays, and without the delete a row's values would show
    // up in the export of every later row.
    for (const auto& [name, value] : c.values)
      reg_.OpenKey(RegRoot::CurrentUser, u"Software\\ZnExport", kKeyAllAccess)->DeleteValue(name);
  }
}

// Each key header is followed by its own values before its subkeys; keys without values (Alpha,
// Gamma) still get a header line, and the file ends with one blank line.
TEST_P(ExportFormat, KeysFollowDepthFirstWithEmptyKeysAsBareHeaders) {
  test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnTree", {{u"v", RegDword(1)}});
  ASSERT_NE(reg_.CreateKey(RegRoot::CurrentUser, u"Software\\ZnTree\\Alpha", kKeyAllAccess), nullptr);
  test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnTree\\beta", {{u"", RegString(u"x")}});
  ASSERT_NE(reg_.CreateKey(RegRoot::CurrentUser, u"Software\\ZnTree\\beta\\Gamma", kKeyAllAccess), nullptr);
  EXPECT_EQ(test::PrintToString(ExportText(u"Software\\ZnTree")),
            test::PrintToString(u"REGEDIT4\r\n"
                                u"\r\n[HKEY_CURRENT_USER\\Software\\ZnTree]\r\n\"v\"=dword:00000001\r\n"
                                u"\r\n[HKEY_CURRENT_USER\\Software\\ZnTree\\Alpha]\r\n"
                                u"\r\n[HKEY_CURRENT_USER\\Software\\ZnTree\\beta]\r\n@=\"x\"\r\n"
                                u"\r\n[HKEY_CURRENT_USER\\Software\\ZnTree\\beta\\Gamma]\r\n"
                                u"\r\n"));
}

// The key is opened with leading and trailing backslashes, yet the header shows the path without
// them and names HKEY_LOCAL_MACHINE.
TEST_P(ExportFormat, OtherRootsNameThemselvesInHeaders) {
  test::WriteValues(reg_, RegRoot::LocalMachine, u"Software\\ZnRoot", {{u"a", RegDword(2)}});
  TExRegistry ex = Ex();
  ex.SetRoot(RegRoot::LocalMachine);
  ASSERT_TRUE(ex.OpenKey(u"\\Software\\ZnRoot\\", false)) << "leading and trailing backslashes are allowed";
  // ExportKey appends to the string it is given, so the earlier content must survive in front of
  // the file text.
  std::string stream = "earlier;";
  ex.ExportKey(stream);
  EXPECT_EQ(stream,
            "earlier;REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\ZnRoot]\r\n\"a\"=dword:00000002\r\n\r\n")
      << "the stream form appends";
}

// Text the code page cannot carry would come back as '?': the export fails instead, naming the
// value, and writes nothing.
TEST_P(ExportFormat, TextOutsideTheCodePageFailsTheWholeExport) {
  // One value per key that code page 1252 cannot hold, and the message the error must carry: key
  // and value name, or only the key when the key name itself is the problem.
  struct Case {
    const char* label;
    std::u16string key;
    NamedRegValue value;
    std::u16string message;
  };
  const Case cases[] = {
      {"value name", u"Software\\ZnCp1", {u"Łódź", RegDword(1)}, u"Registry key Software\\ZnCp1 -> Łódź"},
      {"string", u"Software\\ZnCp2", {u"s", RegString(u"Dvořák")}, u"Registry key Software\\ZnCp2 -> s"},
      {"expandable string",
       u"Software\\ZnCp3",
       {u"e", RegString(u"%x%ł", kRegExpandSz)},
       u"Registry key Software\\ZnCp3 -> e"},
      {"multi-string",
       u"Software\\ZnCp4",
       {u"m", RawValue(kRegMultiSz, {0x42, 0x01, 0, 0, 0, 0})},
       u"Registry key Software\\ZnCp4 -> m"},
      {"key name", u"Software\\ZnCp5\\Ωmega", {u"d", RegDword(1)}, u"Registry key Software\\ZnCp5\\Ωmega"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Each key also gets a plain DWORD, so the key holds writable content next to the failing
    // value; the stream still being empty afterwards shows no partial text is left.
    test::WriteValues(reg_, RegRoot::CurrentUser, c.key, {{u"vorher", RegDword(0)}, c.value});
    TExRegistry ex = Ex();
    ASSERT_TRUE(ex.OpenKey(c.key, false));
    std::string stream;
    // Only ERegistryException is caught; an export that returns normally is reported by
    // ADD_FAILURE, and any other exception escapes and fails the test.
    try {
      ex.ExportKey(stream);
      ADD_FAILURE() << "no exception";
    } catch (const ERegistryException& e) {
      EXPECT_EQ(test::PrintToString(e.Message()),
                test::PrintToString(c.message + u": text cannot be written in code page 1252"));
    }
    EXPECT_EQ(stream, "");
  }
}

// The Version 5.00 form is UTF-16LE with a byte-order mark: names, keys and texts keep every
// character, and text in hex lists is written as its UTF-16LE code units.
TEST_P(ExportFormat, Version5CarriesEveryCharacter) {
  // The values sit in the subkey Ωmega, so the key line and the value name dŁódź test names as
  // well as texts; the top key ZnV5 has no values and gets a bare header.
  test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnV5\\Ωmega",
                    {{u"a", RegString(u"Dvořák \"Jiří\"")},
                     {u"b", RegString(u"%x%\\ł", kRegExpandSz)},
                     {u"c", RawValue(kRegMultiSz, {0x42, 0x01, 0, 0, 0, 0})},
                     {u"dŁódź", RegDword(1)}});
  // ExportBytes returns the file bytes; FF FE at the start is the UTF-16LE byte-order mark.
  const std::string bytes = ExportBytes(u"Software\\ZnV5", TExRegistry::ExportForm::Version5);
  ASSERT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  // Unlike REGEDIT4, the expandable string becomes two bytes per character: % is 25,00 and its
  // terminating NUL 00,00, while the multi-string keeps its stored bytes unchanged.
  EXPECT_EQ(test::PrintToString(DecodeRegFileBytes(bytes, codePage_)),
            test::PrintToString(u"Windows Registry Editor Version 5.00\r\n"
                                u"\r\n[HKEY_CURRENT_USER\\Software\\ZnV5]\r\n"
                                u"\r\n[HKEY_CURRENT_USER\\Software\\ZnV5\\Ωmega]\r\n"
                                u"\"a\"=\"Dvořák \\\"Jiří\\\"\"\r\n"
                                u"\"b\"=hex(2):25,00,78,00,25,00,5c,00,42,01,00,00\r\n"
                                u"\"c\"=hex(7):42,01,00,00,00,00\r\n"
                                u"\"dŁódź\"=dword:00000001\r\n"
                                u"\r\n"));
}

// The backup's choice: REGEDIT4 as long as the code page holds every name and text, so that the
// files stay readable by every reader of that form; the Version 5.00 form once it does not.
TEST_P(ExportFormat, Regedit4OrVersion5TakesVersion5OnlyWhenNeeded) {
  // First the key holds only text that code page 1252 can carry, so the automatic choice must give
  // the same bytes as ExportBytes with its default form.
  const std::u16string key = u"Software\\ZnAuto";
  test::WriteValues(reg_, RegRoot::CurrentUser, key, {{u"Grüße", RegString(u"Äpfel €")}});
  EXPECT_EQ(ExportBytes(key, TExRegistry::ExportForm::Regedit4OrVersion5), ExportBytes(key));
  // A single subkey value outside the code page switches the whole export, top key included, to
  // the Version 5.00 bytes, and the text still reaches the file whole.
  test::WriteValues(reg_, RegRoot::CurrentUser, key + u"\\Zuletzt",
                    {{u"Datei1", RegString(u"Angebot Łódź.docx")}});
  const std::string chosen = ExportBytes(key, TExRegistry::ExportForm::Regedit4OrVersion5);
  EXPECT_EQ(chosen, ExportBytes(key, TExRegistry::ExportForm::Version5));
  EXPECT_NE(DecodeRegFileBytes(chosen, codePage_).find(u"Angebot Łódź.docx"), std::u16string::npos);
}

// Runs every ExportFormat test once for each registry adapter from RegistryFactories, with
// FactoryName naming the instances.
INSTANTIATE_TEST_SUITE_P(Adapters, ExportFormat, testing::ValuesIn(test::RegistryFactories()),
                         test::FactoryName);

}  // namespace
}  // namespace zn::foundation
