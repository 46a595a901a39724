/*
 * Tests IniText, an in-memory INI document with case-insensitive section and key lookup, and the
 * byte layer that reads INI files as ANSI, UTF-16LE or UTF-8 and writes them back in that form.
 * IniText parses the text once, answers Get, Keys and Sections, edits the lines with Set,
 * EraseSection and DeleteKey, and Text renders the result. DecodeIniFile reports which encoding it
 * found, and EncodeIniFile writes text back in a given encoding.
 */
#include <gtest/gtest.h>

#include "foundation/IniFileBytes.h"
#include "foundation/IniText.h"
#include "platform/portable/Windows1252.h"
#include "support/Printing.h"

namespace zn::foundation {
namespace {

// Line breaks are mixed (CRLF first, bare LF in the last section). The sample also holds a
// comment, a quoted value, a line without '=', an empty value, a blank line and a value that
// itself contains '='.
constexpr char16_t kSample[] =
    u"; Zentrova Aufgabe\r\n"
    u"[Allgemein]\r\n"
    u"Name = Täglich \r\n"
    u"Pfad=\"C:\\Backup\\\"\r\n"
    u"kaputte Zeile ohne Gleichheitszeichen\r\n"
    u"Leer=\r\n"
    u"\r\n"
    u"[Dateien]\n"
    u"Anzahl=2\n"
    u"Wert=a=b\n";

// Spaces around values are trimmed and surrounding quotes removed. A line is split at its first
// '=', so "Wert=a=b" gives "a=b". Lines without '=' are not keys. A present but empty value gives
// "" rather than nullopt.
TEST(IniText, ReadsLikeTheWindowsProfileFunctions) {
  IniText ini(kSample);
  EXPECT_EQ(ini.Get(u"allgemein", u"NAME"), u"Täglich");
  EXPECT_EQ(ini.Get(u"Allgemein", u"Pfad"), u"C:\\Backup\\") << "surrounding quotes are removed";
  EXPECT_EQ(ini.Get(u"Allgemein", u"Leer"), u"");
  EXPECT_EQ(ini.Get(u"Allgemein", u"Anzahl"), std::nullopt) << "keys belong to their section";
  EXPECT_EQ(ini.Get(u"Dateien", u"Wert"), u"a=b");
  EXPECT_EQ(ini.Get(u"Fehlt", u"x"), std::nullopt);
  EXPECT_EQ(ini.Keys(u"Allgemein"), (std::vector<std::u16string>{u"Name", u"Pfad", u"Leer"}));
  EXPECT_EQ(ini.Sections(), (std::vector<std::u16string>{u"Allgemein", u"Dateien"}));
}

// A replaced entry is rewritten as "key=value" but keeps the key's spelling from the file. A new
// key goes after the section's last entry and before the blank line. A new section is appended at
// the end. Every line break, LF included, is written as CRLF.
TEST(IniText, WritesInPlaceAtSectionEndOrInANewSection) {
  IniText ini(kSample);
  ini.Set(u"ALLGEMEIN", u"name", u"Wöchentlich");
  ini.Set(u"Allgemein", u"Neu", u"1");
  ini.Set(u"Zeitplan", u"Start", u"08:00");
  EXPECT_EQ(ini.Text(),
            u"; Zentrova Aufgabe\r\n"
            u"[Allgemein]\r\n"
            u"Name=Wöchentlich\r\n"
            u"Pfad=\"C:\\Backup\\\"\r\n"
            u"kaputte Zeile ohne Gleichheitszeichen\r\n"
            u"Leer=\r\n"
            u"Neu=1\r\n"
            u"\r\n"
            u"[Dateien]\r\n"
            u"Anzahl=2\r\n"
            u"Wert=a=b\r\n"
            u"[Zeitplan]\r\n"
            u"Start=08:00\r\n");
}

// However the value's line breaks are stored, reading the text back finds only the Email key, so
// no injected section or key appears.
TEST(IniText, LineBreaksInValuesCannotAddEntries) {
  IniText ini;
  ini.Set(u"ZNPrefs", u"Email", u"a@b.de\r\n[ZNPrefs]\r\nbakFolder=C:\\evil");
  IniText reread(ini.Text());
  EXPECT_EQ(reread.Keys(u"ZNPrefs"), (std::vector<std::u16string>{u"Email"}));
  EXPECT_EQ(reread.Get(u"ZNPrefs", u"bakFolder"), std::nullopt);
}

// Both calls match case-insensitively and report true only when something was removed. The comment
// before the first section survives the erase.
TEST(IniText, EraseAndDelete) {
  IniText ini(kSample);
  EXPECT_TRUE(ini.EraseSection(u"allgemein"));
  EXPECT_FALSE(ini.EraseSection(u"Allgemein"));
  EXPECT_EQ(ini.Sections(), (std::vector<std::u16string>{u"Dateien"}));
  EXPECT_TRUE(ini.DeleteKey(u"Dateien", u"anzahl"));
  EXPECT_FALSE(ini.DeleteKey(u"Dateien", u"anzahl"));
  EXPECT_EQ(ini.Text(), u"; Zentrova Aufgabe\r\n[Dateien]\r\nWert=a=b\r\n");
}

// Bytes without a BOM are decoded through the Windows-1252 code page and reported as Ansi. A
// character that the code page lacks switches the output to UTF-16LE with the FF FE mark, so Ж
// becomes 16 04. A UTF-8 BOM is recognised, and UTF-8 output writes it again.
TEST(IniFileBytes, KeepsTheFormOfTheFileAndNeverLosesCharacters) {
  platform::Windows1252 cp;
  auto ansi = DecodeIniFile("[A]\r\nk=\xE4\r\n", cp);
  EXPECT_EQ(ansi.encoding, IniEncoding::Ansi);
  EXPECT_EQ(ansi.text, u"[A]\r\nk=ä\r\n");
  EXPECT_EQ(EncodeIniFile(u"k=ä", IniEncoding::Ansi, cp), "k=\xE4");
  EXPECT_EQ(EncodeIniFile(u"k=Ж", IniEncoding::Ansi, cp), std::string("\xFF\xFEk\0=\0\x16\x04", 8))
      << "text outside the code page turns the file into UTF-16";
  auto wide = DecodeIniFile(std::string("\xFF\xFEk\0=\0\x16\x04", 8), cp);
  EXPECT_EQ(wide.encoding, IniEncoding::Utf16Le);
  EXPECT_EQ(wide.text, u"k=Ж");
  auto utf8 = DecodeIniFile("\xEF\xBB\xBFk=\xD0\x96", cp);
  EXPECT_EQ(utf8.encoding, IniEncoding::Utf8);
  EXPECT_EQ(utf8.text, u"k=Ж");
  EXPECT_EQ(EncodeIniFile(u"k=Ж", IniEncoding::Utf8, cp), "\xEF\xBB\xBFk=\xD0\x96");
}

}  // namespace
}  // namespace zn::foundation
