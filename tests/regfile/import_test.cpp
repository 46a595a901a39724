// What the import reads from REGEDIT4 text, and how it stops at the first error.
#include <gtest/gtest.h>

#include "foundation/regfile/ERegistryException.h"
#include "regfile/RegFileFixture.h"

namespace zn::foundation {
namespace {

using namespace platform;
using test::RawValue;

// Read-back helpers over reg_, so each test checks what the import left in the registry rather
// than what it reported.
class ImportFormat : public test::RegFileTest {
 protected:
  // Gives nullopt both for a missing key and for a missing value, so tests can assert absence
  // without opening the key first.
  std::optional<RegValue> Value(const std::u16string& path, const std::u16string& name) {
    auto key = reg_.OpenKey(RegRoot::CurrentUser, path, kKeyRead);
    return key ? key->ReadValue(name) : std::nullopt;
  }
  bool KeyExists(RegRoot root, const std::u16string& path) {
    return reg_.OpenKey(root, path, kKeyRead) != nullptr;
  }
};

// The header may follow comments and blank lines. In string data an unknown escape loses its
// backslash (\q becomes q), while in the value name C:\x keeps it. Spaces around = and around hex
// items are skipped, type words ignore case, a DWORD may have fewer than eight digits and hex
// items a single digit, and a backslash inside a line joins the list like one at its end. In
// hex(1) and hex(2) each byte is one code page character, so 41,e4,00 becomes Aä; hex(7) bytes are
// widened one by one into UTF-16 code units. A hex type number outside the known types is stored
// as it stands.
TEST_P(ImportFormat, ReadsEveryValueForm) {
  ImportText(
      u"; exportiert\r\n\r\n  ; noch ein Kommentar\r\nREGEDIT4\r\n"
      u"; Kommentar\r\n\r\n"
      u"[HKEY_CURRENT_USER\\Software\\ZnImport]\r\n"
      u"@=\"Standard\"\r\n"
      u"\"Text\"=\"a\\\"b\\\\c\\r\\nd\\ne\\rf\\q\"\r\n"
      u"\"Grüße\"=\"Äpfel\"\r\n"
      u"\"Ein \\\"Name\\\" mit C:\\\\ und C:\\x\"=\"n\"\r\n"
      u"  \"Abstand\"   =   \"x\"  \r\n"
      u"\"Zahl\"=dword:0000002a\r\n"
      u"\"Gross\"=DWORD:DEADBEEF\r\n"
      u"\"Kurz\"=dword:7\r\n"
      u"\"Bin\"=hex:00,01,AB,ff\r\n"
      u"\"Leer\"=hex:\r\n"
      u"\"Lose\"=HEX: 01 , 2,\\ 03\r\n"
      u"\"Lang\"=hex:01,02,\\\r\n"
      u"  03,04,\\\r\n"
      u"  05\r\n"
      u"\"Q\"=hex(b):01,00,00,00,00,00,00,00\r\n"
      u"\"Pfad\"=hex(2):25,54,45,4d,50,25,5c,e4,80,00\r\n"
      u"\"Liste\"=hex(7):61,00,fc,00,00\r\n"
      u"\"Eins\"=hex(1):41,e4,00\r\n"
      u"\"Nichts\"=hex(0):\r\n"
      u"\"Eigen\"=hex(1234ABCD):09,08\r\n");
  const std::u16string key = u"Software\\ZnImport";
  const std::pair<std::u16string, RegValue> expected[] = {
      {u"", RegString(u"Standard")},
      {u"Text", RegString(u"a\"b\\c\r\nd\ne\rfq")},
      {u"Grüße", RegString(u"Äpfel")},
      {u"Ein \"Name\" mit C:\\ und C:\\x", RegString(u"n")},
      {u"Abstand", RegString(u"x")},
      {u"Zahl", RegDword(0x2A)},
      {u"Gross", RegDword(0xDEADBEEF)},
      {u"Kurz", RegDword(7)},
      {u"Bin", RegBinary({0, 1, 0xAB, 0xFF})},
      {u"Leer", RegBinary({})},
      {u"Lose", RegBinary({1, 2, 3})},
      {u"Lang", RegBinary({1, 2, 3, 4, 5})},
      {u"Q", RawValue(kRegQword, {1, 0, 0, 0, 0, 0, 0, 0})},
      {u"Pfad", RegString(u"%TEMP%\\ä€", kRegExpandSz)},
      {u"Liste", RawValue(kRegMultiSz, {'a', 0, 0, 0, 0xFC, 0, 0, 0, 0, 0})},
      {u"Eins", RegString(u"Aä")},
      {u"Nichts", RawValue(kRegNone, {})},
      {u"Eigen", RawValue(0x1234ABCD, {9, 8})},
  };
  // Each expected value is compared on its own, and the streamed name says which one differs.
  for (const auto& [name, value] : expected) {
    EXPECT_EQ(Value(key, name), value) << test::PrintToString(name);
  }
  // Tree(key)[u""] is the value map of the top key; its count of 18 shows the comment lines and
  // blank lines wrote nothing.
  EXPECT_EQ(Tree(key)[u""].size(), std::size(expected)) << "nothing else was written";
}

// One file switches roots from line to line, and a key line creates every missing parent (Neu and
// Tiefer) even when no value follows.
TEST_P(ImportFormat, KeyLinesNameTheRootAndCreateMissingKeys) {
  ImportText(
      u"REGEDIT4\r\n"
      u"[HKEY_CURRENT_USER\\Software\\ZnKeys\\Neu\\Tiefer]\r\n"
      u"[HKEY_LOCAL_MACHINE\\Software\\ZnKeys]\r\n\"m\"=dword:00000001\r\n"
      u"[HKEY_CLASSES_ROOT\\.znkeys]\r\n@=\"Zentrova.Test\"\r\n");
  EXPECT_TRUE(KeyExists(RegRoot::CurrentUser, u"Software\\ZnKeys\\Neu\\Tiefer"));
  EXPECT_EQ(reg_.OpenKey(RegRoot::LocalMachine, u"Software\\ZnKeys", kKeyRead)->ReadValue(u"m"), RegDword(1));
  EXPECT_EQ(reg_.OpenKey(RegRoot::ClassesRoot, u".znkeys", kKeyRead)->ReadValue(u""),
            RegString(u"Zentrova.Test"));
}

// Plain \n line endings. "NEU" finds the existing value "neu" and replaces its text with a DWORD,
// while "bleibt" is left untouched, so the key still holds exactly two values.
TEST_P(ImportFormat, OverwritesValuesOfTheSameNameAndDeletesNothing) {
  test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnKeep",
                    {{u"bleibt", RegString(u"alt")}, {u"neu", RegString(u"alt")}});
  ImportText(u"REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\ZnKeep]\n\"NEU\"=dword:00000005\n");
  auto tree = Tree(u"Software\\ZnKeep");
  EXPECT_EQ(tree[u""].size(), 2u);
  EXPECT_EQ(Value(u"Software\\ZnKeep", u"bleibt"), RegString(u"alt"));
  EXPECT_EQ(Value(u"Software\\ZnKeep", u"neu"), RegDword(5)) << "value names ignore case";
}

// The same file is built with each kind of line ending, including the break inside the continued
// hex list.
TEST_P(ImportFormat, AcceptsEveryLineEnding) {
  for (std::u16string_view eol : {u"\r\n", u"\n", u"\r"}) {
    std::u16string text = u"REGEDIT4";
    for (std::u16string_view line :
         {u"", u"[HKEY_CURRENT_USER\\Software\\ZnEol]", u"\"b\"=hex:01,\\", u"  02"}) {
      text += std::u16string(eol) + std::u16string(line);
    }
    ImportText(text);
    EXPECT_EQ(Value(u"Software\\ZnEol", u"b"), RegBinary({1, 2})) << test::PrintToString(eol);
    // Deleting the value after each pass keeps the next line ending from passing on data written
    // by the one before.
    reg_.OpenKey(RegRoot::CurrentUser, u"Software\\ZnEol", kKeyAllAccess)->DeleteValue(u"b");
  }
}

// Files that are no registry file at all.
TEST_P(ImportFormat, RejectsAMissingOrWrongHeader) {
  // The explicit length of 16 is needed because the bytes contain NULs; built from the literal
  // alone the string would end after the first "W".
  const std::string kUnicodeFragment("\xFF\xFEW\0i\0n\0d\0o\0w\0s\0", 16);
  // A missing header, a wrong version line, a cut-off UTF-16 header, a UTF-16 file with a wrong
  // header, a lower-case header and REGEDIT without its 4 must all fail with the same message.
  const std::string cases[] = {
      "",
      "; nur Kommentar\r\n\r\n",
      "[HKEY_CURRENT_USER\\Software\\ZnHead]\r\n\"a\"=\"b\"\r\n",
      "Windows Registry Editor Version 4.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\ZnHead]\r\n",
      kUnicodeFragment,
      text::Utf16FileBytes(u"REGEDIT\r\n[HKEY_CURRENT_USER\\Software\\ZnHead]\r\n"),
      "regedit4\r\n[HKEY_CURRENT_USER\\Software\\ZnHead]\r\n",
      "REGEDIT\r\n[HKEY_CURRENT_USER\\Software\\ZnHead]\r\n",
  };
  for (const auto& bytes : cases) {
    try {
      Ex().ImportRegFile(u"kaputt.reg", bytes);
      ADD_FAILURE() << "accepted: " << bytes;
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message(), u"Bad file format.  Missing REGEDIT4 in first line.");
    }
    // ZnHead, named by the key line after a bad header, must never exist: the header is checked
    // before any line is applied.
    EXPECT_FALSE(KeyExists(RegRoot::CurrentUser, u"Software\\ZnHead"));
  }
}

// The Version 5.00 form, as regedit writes it: UTF-16LE with byte-order mark; text in hex lists is
// UTF-16LE already and is stored as it stands.
TEST_P(ImportFormat, ReadsTheVersion5Form) {
  // Here hex(2) and hex(1) data are UTF-16LE code units, so 48,00,e4,00,00,00 gives Hä, where
  // REGEDIT4 reads one byte per character; the multi-string keeps its bytes.
  ImportText(
      u"Windows Registry Editor Version 5.00\r\n"
      u"\r\n"
      u"[HKEY_CURRENT_USER\\Software\\ZnV5In\\Ωmega]\r\n"
      u"\"Jiří\"=\"Novák Łódź\"\r\n"
      u"\"Pfad\"=hex(2):25,00,78,00,25,00,5c,00,42,01,00,00\r\n"
      u"\"Liste\"=hex(7):42,01,00,00,00,00\r\n"
      u"\"Eins\"=hex(1):48,00,e4,00,00,00\r\n"
      u"\"Bin\"=hex:01,02\r\n"
      u"\"Zahl\"=dword:0000002a\r\n",
      RegFileForm::Version5);
  const std::u16string key = u"Software\\ZnV5In\\Ωmega";
  EXPECT_EQ(Value(key, u"Jiří"), RegString(u"Novák Łódź"));
  EXPECT_EQ(Value(key, u"Pfad"), RegString(u"%x%\\ł", kRegExpandSz));
  EXPECT_EQ(Value(key, u"Liste"), RawValue(kRegMultiSz, {0x42, 0x01, 0, 0, 0, 0}));
  EXPECT_EQ(Value(key, u"Eins"), RegString(u"Hä"));
  EXPECT_EQ(Value(key, u"Bin"), RegBinary({1, 2}));
  EXPECT_EQ(Value(key, u"Zahl"), RegDword(42));
}

// Every case sits between a key written before it and one that must not be written after it.
struct BadLine {
  // Passed to SCOPED_TRACE, so a failure names the case.
  const char* label;
  std::u16string line;
  std::u16string quoted;  // how the message quotes it, when not the line itself
};

// Quoted lines are cut to 200 characters followed by "...": the huge line keeps its 8-character
// prefix plus 192 sevens. Control characters are shown as <U+XXXX>. Deleting a key or a value is
// rejected like any other bad line.
const BadLine kBadLines[] = {
    {"unknown root", u"[HKEY_CURRENT_USERS\\Software\\X]", {}},
    {"short root name", u"[HKCU\\Software\\X]", {}},
    {"lower-case root name", u"[hkey_current_user\\Software\\X]", {}},
    {"key line without bracket", u"[HKEY_CURRENT_USER\\Software\\X", {}},
    {"root without path", u"[HKEY_CURRENT_USER]", {}},
    {"root with empty path", u"[HKEY_CURRENT_USER\\]", {}},
    {"root with backslashes only", u"[HKEY_CURRENT_USER\\\\]", {}},
    {"deleting a key", u"[-HKEY_CURRENT_USER\\Software\\ZnBad\\Before]", {}},
    {"value without equals", u"\"a\" \"b\"", {}},
    {"name without closing quote", u"\"abc=dword:00000001", {}},
    {"string without closing quote", u"\"a\"=\"abc", {}},
    {"text after the string", u"\"a\"=\"b\" c", {}},
    {"deleting a value", u"\"a\"=-", {}},
    {"no data", u"\"a\"=", {}},
    {"unknown type word", u"\"a\"=str:\"x\"", {}},
    {"hex list with junk", u"\"a\"=hex:01,zz,03", {}},
    {"hex list with empty item", u"\"a\"=hex:01,,03", {}},
    {"hex item of three digits", u"\"a\"=hex:001", {}},
    {"hex list ending in a comma", u"\"a\"=hex:01,02,", {}},
    {"hex items without comma", u"\"a\"=hex:01 02", {}},
    {"hex type not closed", u"\"a\"=hex(2:00", {}},
    {"hex without colon", u"\"a\"=hex 01", {}},
    {"dword with nine digits", u"\"a\"=dword:123456789", {}},
    {"dword with junk", u"\"a\"=dword:1234 5", {}},
    {"dword without digits", u"\"a\"=dword:", {}},
    {"anything else", u"Hallo", {}},
    {"huge line", u"\"a\"=hex:" + std::u16string(1000000, u'7'),
     u"\"a\"=hex:" + std::u16string(192, u'7') + u"..."},
    {"control characters", u"\"a\x1b[2J\"=x\x07y", u"\"a<U+001B>[2J\"=x<U+0007>y"},
};

TEST_P(ImportFormat, StopsAtTheFirstBadLineKeepingWhatCameBefore) {
  for (const auto& bad : kBadLines) {
    SCOPED_TRACE(bad.label);
    std::u16string text = u"REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\ZnBad\\Before]\r\n\"ok\"=\"1\"\r\n" +
                          bad.line + u"\r\n[HKEY_CURRENT_USER\\Software\\ZnBad\\After]\r\n\"no\"=\"1\"\r\n";
    try {
      // The file name reaches the message as it was passed, and codePage_.Encode turns the fixture
      // text into the file bytes.
      Ex().ImportRegFile(u"C:\\Daten\\kaputt.reg", codePage_.Encode(text));
      ADD_FAILURE() << "accepted";
    } catch (const ERegistryException& e) {
      // An empty quoted field means the message quotes the line unchanged.
      std::u16string quoted = bad.quoted.empty() ? bad.line : bad.quoted;
      EXPECT_EQ(test::PrintToString(e.Message()),
                test::PrintToString(
                    u"Syntax error in reg file C:\\Daten\\kaputt.reg at line 4 with string: " + quoted));
    }
    EXPECT_EQ(Value(u"Software\\ZnBad\\Before", u"ok"), RegString(u"1"));
    EXPECT_FALSE(KeyExists(RegRoot::CurrentUser, u"Software\\ZnBad\\After"));
    EXPECT_FALSE(Value(u"Software\\ZnBad\\Before", u"a").has_value());
  }
}

TEST_P(ImportFormat, LineNumbersCountEveryLineOfTheFile) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      // Leading comments and blank lines count too.
      {u"; a\r\n\r\nREGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\ZnLine]\r\nx\r\n",
       u"at line 6 with string: x"},
      // A joined value is reported at its first line, with all its parts.
      {u"REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\ZnLine]\r\n\"b\"=hex:01,\\\r\n  zz\r\n",
       u"at line 3 with string: \"b\"=hex:01,zz"},
      // A value before any key line has no key to go to.
      {u"REGEDIT4\r\n\"a\"=\"b\"\r\n", u"at line 2 with string: \"a\"=\"b\""},
      // A file that ends inside a continued hex list was cut off.
      {u"REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\ZnLine]\r\n\"b\"=hex:01,02,\\\r\n",
       u"at line 3 with string: \"b\"=hex:01,02,\\"},
      // A blank line ends a continued list, so a cut-off list does not slip through either.
      {u"REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\ZnLine]\r\n\"b\"=hex:01,02,\\\r\n\r\n",
       u"at line 3 with string: \"b\"=hex:01,02,"},
  };
  for (const auto& [text, where] : cases) {
    try {
      ImportText(text);
      ADD_FAILURE() << "accepted: " << test::PrintToString(text);
    } catch (const ERegistryException& e) {
      EXPECT_EQ(test::PrintToString(e.Message()),
                test::PrintToString(u"Syntax error in reg file test.reg " + where));
    }
  }
  // None of the failing cases may leave the value "b" behind.
  EXPECT_FALSE(Value(u"Software\\ZnLine", u"b").has_value());
}

// A trailing backslash joins the next line only when that line goes on with the list: a following
// value line or key line starts afresh, so a, b and c each hold one byte and Sub is created.
TEST_P(ImportFormat, ContinuationStopsAtTheNextValueOrKey) {
  ImportText(
      u"REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\ZnJoin]\r\n"
      u"\"a\"=hex:01\\\r\n\"b\"=hex:02\r\n"
      u"\"c\"=hex:03\\\r\n[HKEY_CURRENT_USER\\Software\\ZnJoin\\Sub]\r\n");
  EXPECT_EQ(Value(u"Software\\ZnJoin", u"a"), RegBinary({1}));
  EXPECT_EQ(Value(u"Software\\ZnJoin", u"b"), RegBinary({2}));
  EXPECT_EQ(Value(u"Software\\ZnJoin", u"c"), RegBinary({3}));
  EXPECT_TRUE(KeyExists(RegRoot::CurrentUser, u"Software\\ZnJoin\\Sub"));
}

// Runs every ImportFormat test once for each registry adapter.
INSTANTIATE_TEST_SUITE_P(Adapters, ImportFormat, testing::ValuesIn(test::RegistryFactories()),
                         test::FactoryName);

// The roots outside the sandbox, in the in-memory registry only.
TEST(ImportRoots, KnowsAllSevenRootNames) {
  // A MemoryRegistry used directly, since these roots lie outside the sandbox of the parameterized
  // adapters.
  MemoryRegistry reg;
  Windows1252 codePage;
  const std::pair<std::u16string, RegRoot> roots[] = {
      {u"HKEY_CLASSES_ROOT", RegRoot::ClassesRoot},
      {u"HKEY_CURRENT_USER", RegRoot::CurrentUser},
      {u"HKEY_LOCAL_MACHINE", RegRoot::LocalMachine},
      {u"HKEY_USERS", RegRoot::Users},
      {u"HKEY_PERFORMANCE_DATA", RegRoot::PerformanceData},
      {u"HKEY_CURRENT_CONFIG", RegRoot::CurrentConfig},
      {u"HKEY_DYN_DATA", RegRoot::DynData},
  };
  std::u16string text = u"REGEDIT4\r\n";
  // Each root gets the key Zn with value r holding that root's own name, so two roots mixed up
  // would show as a wrong value.
  for (const auto& [name, root] : roots) text += u"[" + name + u"\\Zn]\r\n\"r\"=\"" + name + u"\"\r\n";
  TExRegistry(reg, codePage, nullptr).ImportRegFile(u"roots.reg", codePage.Encode(text));
  for (const auto& [name, root] : roots) {
    auto key = reg.OpenKey(root, u"Zn", kKeyRead);
    ASSERT_NE(key, nullptr) << test::PrintToString(name);
    EXPECT_EQ(key->ReadValue(u"r"), RegString(name));
  }
}

TEST(ImportRoots, AKeyThatCannotBeCreatedEndsTheImport) {
  MemoryRegistry reg;
  Windows1252 codePage;
  // Deny makes key creation at and below Software\ZnLocked fail in the MemoryRegistry.
  reg.Deny(RegRoot::CurrentUser, u"Software\\ZnLocked");
  try {
    TExRegistry(reg, codePage, nullptr)
        .ImportRegFile(u"x.reg",
                       "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\ZnLocked\\Inner]\r\n"
                       "[HKEY_CURRENT_USER\\Software\\ZnAfter]\r\n");
    ADD_FAILURE() << "accepted";
  } catch (const ERegistryException& e) {
    // The message names the full key with its root, and the import stops there, so ZnAfter on the
    // next line is never created.
    EXPECT_EQ(e.Message(), u"Unable to create key HKEY_CURRENT_USER\\Software\\ZnLocked\\Inner");
  }
  EXPECT_EQ(reg.OpenKey(RegRoot::CurrentUser, u"Software\\ZnAfter", kKeyRead), nullptr);
}

TEST(ImportRoots, AKeyThatCannotBeCreatedIsQuotedShortAndVisible) {
  MemoryRegistry reg;
  Windows1252 codePage;
  reg.Deny(RegRoot::CurrentUser, u"Software\\ZnLocked");
  // An escape character and 20000 characters make the key path both unprintable and too long to
  // quote.
  const std::u16string path = u"Software\\ZnLocked\\\x1b[2J" + std::u16string(20000, u'x');
  try {
    TExRegistry(reg, codePage, nullptr)
        .ImportRegFile(u"x.reg", codePage.Encode(u"REGEDIT4\r\n[HKEY_CURRENT_USER\\" + path + u"]\r\n"));
    ADD_FAILURE() << "accepted";
  } catch (const ERegistryException& e) {
    // Worked example: Software\ZnLocked\<U+001B>[2J is 29 characters once the escape is spelled
    // out, plus 171 x make the 200 quoted characters before "..."; the root name in front is not
    // counted.
    EXPECT_EQ(e.Message(), u"Unable to create key HKEY_CURRENT_USER\\Software\\ZnLocked\\<U+001B>[2J" +
                               std::u16string(200 - 29, u'x') + u"...");
  }
}

}  // namespace
}  // namespace zn::foundation
