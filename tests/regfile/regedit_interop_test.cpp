// Wine's regedit reads the files we export, and we read the REGEDIT4 files regedit reads, to the
// same keys and bytes. regedit is another process: the keys live in the real registry.
#include <gtest/gtest.h>

#include "foundation/regfile/TExRegistry.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Registry.h"
#include "regfile/RealTestKey.h"
#include "regfile/RegTree.h"
#include "regfile/ReplaceAll.h"
#include "support/ChildProcess.h"
#include "support/Printing.h"
#include "support/TempFolder.h"
#include "text/Utf.h"

namespace zn::foundation {
namespace {

using namespace platform;
using test::RawValue;
using zn::text::Utf16FileBytes;

class RegeditInterop : public testing::Test {
 protected:
  TExRegistry Ex() { return TExRegistry(reg_, codePage_, &files_); }
  test::RegTree Tree(const std::u16string& path) { return test::ReadTree(reg_, RegRoot::CurrentUser, path); }
  std::string Ascii(std::u16string_view text) { return text::ToUtf8(text); }

  // regedit /S always exits with 0: the caller reads the registry back.
  void Regedit(const std::u16string& file) {
    test::ChildResult result = test::RunChild(u"regedit.exe /S \"" + file + u"\"");
    ASSERT_EQ(result.exitCode, 0) << result.output;
  }

  test::RealTestKey base_{u"regedit"};
  test::TempFolder temp_;
  Win32Registry reg_;
  Win32CodePage codePage_;
  Win32FileSystem files_;
};

// Exports a key holding every awkward value form and checks that regedit imports the text to the
// same tree. The forms include quotes, backslashes, lone CR and LF, a two-byte DWORD, empty and
// long binaries, a QWORD, REG_NONE with and without data, and a 90-character name whose binary
// forces line continuations.
TEST_F(RegeditInterop, RegeditImportsWhatWeExport) {
  const std::u16string source = base_ / u"Ours";
  test::WriteValues(reg_, RegRoot::CurrentUser, source,
                    {
                        {u"", RegString(u"Standard")},
                        {u"Text", RegString(u"\"zitiert\" C:\\Pfad\\ Zeile1\r\nZeile2\nLF\rCR")},
                        {u"Grüße", RegString(u"Äpfel ß €")},
                        {u"Zahl", RegDword(42)},
                        {u"Kurze Zahl", RawValue(kRegDword, {1, 2})},
                        {u"Bin", RegBinary({1, 2, 3})},
                        {u"Bin lang", RegBinary(test::PatternBytes(200))},
                        {u"Bin leer", RegBinary({})},
                        {u"Q", RawValue(kRegQword, {1, 2, 3, 4, 5, 6, 7, 8})},
                        {u"Pfad", RegString(u"%TEMP%\\x", kRegExpandSz)},
                        {u"Pfad mit Umlaut", RegString(u"%TEMP%\\ä€", kRegExpandSz)},
                        {u"Liste", RawValue(kRegMultiSz, {'e', 0, 'i', 0, 0, 0, 0xE4, 0, 0, 0, 0, 0})},
                        {u"Nichts", RawValue(kRegNone, {})},
                        {u"Nichts mit Daten", RawValue(kRegNone, {0, 0xFF})},
                        {std::u16string(90, u'L'), RegBinary(test::PatternBytes(30))},
                    });
  // The intermediate key Ünterschlüssel gets no values of its own, so it must still be exported as
  // a key line for its child to land in the right place.
  test::WriteValues(reg_, RegRoot::CurrentUser, source + u"\\Ünterschlüssel\\Tief",
                    {{u"ö", RegString(u"ü")}});
  ASSERT_NE(reg_.CreateKey(RegRoot::CurrentUser, source + u"\\Leer", kKeyAllAccess), nullptr);

  TExRegistry ex = Ex();
  ASSERT_TRUE(ex.OpenKey(source, false));
  std::string text;
  ex.ExportKey(text);
  ASSERT_NE(text.find("\\\r\n  "), std::string::npos) << "a binary value goes over several lines";
  // The rename touches every key line, the subkeys included, so regedit writes a sibling tree and
  // the source stays untouched for the comparison.
  temp_.Write(u"ours.reg", test::ReplaceAll<char>(text, "\\Ours", "\\ByRegedit"));
  Regedit(temp_ / u"ours.reg");

  test::RegTree byRegedit = Tree(base_ / u"ByRegedit");
  // Four keys: the root, Ünterschlüssel, its child Tief and the empty Leer, so both the value-less
  // intermediate key and the empty key survive regedit's import.
  EXPECT_EQ(byRegedit.size(), 4u);
  EXPECT_EQ(byRegedit, Tree(source));

  // reg sees the same values (its console text is in the OEM code page: compare ASCII lines).
  test::ChildResult query =
      test::RunChild(u"reg.exe query \"HKEY_CURRENT_USER\\" + base_ / u"ByRegedit" + u"\"");
  EXPECT_EQ(query.exitCode, 0);
  // Only ASCII prefixes are compared. 0x2a is the 42 written above, and the list holds "ei" and
  // "ä", so only "ei\0" is checked before the non-ASCII part that reg prints in the OEM page.
  for (const char* line : {"    Zahl    REG_DWORD    0x2a", "    Bin    REG_BINARY    010203",
                           "    Pfad    REG_EXPAND_SZ    %TEMP%\\x", "    Liste    REG_MULTI_SZ    ei\\0"}) {
    EXPECT_NE(query.output.find(line), std::string::npos) << line << "\n" << query.output;
  }
}

// A REGEDIT4 file in the forms regedit writes and accepts, imported once by regedit and once by us.
TEST_F(RegeditInterop, WeReadWhatRegeditReads) {
  const std::string file =
      "REGEDIT4\r\n"
      "\r\n"
      "; von Hand\r\n"
      "[HKEY_CURRENT_USER\\%KEY%]\r\n"
      "@=\"Standard\"\r\n"
      "\"Text\"=\"a\\\"b\\\\c\"\r\n"
      "\"Umbruch\"=\"x\\r\\ny\\nz\"\r\n"
      "\"Gr\xFC\xDF"
      "e\"=\"\xC4pfel\"\r\n"
      "\"Zahl\"=dword:DEADBEEF\r\n"
      "\"Bin\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,\\\r\n"
      "  17,18,19\r\n"
      "\"Pfad\"=hex(2):25,53,59,53,54,45,4d,52,4f,4f,54,25,5c,e4,00\r\n"
      "\"Liste\"=hex(7):61,00,62,63,00,00\r\n"
      "\"Eins\"=hex(1):48,61,6c,6c,f6,00\r\n"
      "\"Q\"=hex(b):ff,00,00,00,00,00,00,00\r\n"
      "\"Leer\"=hex:\r\n"
      "\"N\"=hex(0):01\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\%KEY%\\Unter\\Leer]\r\n"
      "\r\n";
  // The same text goes to two files that differ only in the key name, so regedit and our importer
  // fill sibling trees that can be compared.
  temp_.Write(u"regedit.reg", test::ReplaceAll<char>(file, "%KEY%", Ascii(base_ / u"ByRegedit")));
  temp_.Write(u"ours.reg", test::ReplaceAll<char>(file, "%KEY%", Ascii(base_ / u"ByUs")));
  Regedit(temp_ / u"regedit.reg");
  // This overload takes a path, so the file is read through the Win32FileSystem passed in by Ex.
  Ex().ImportRegFile(temp_ / u"ours.reg");

  test::RegTree ours = Tree(base_ / u"ByUs");
  // Three keys: the root, the implied parent Unter and Unter\Leer. The root has the 12 values
  // listed in the file, counting @.
  EXPECT_EQ(ours.size(), 3u);
  EXPECT_EQ(ours[u""].size(), 12u);
  EXPECT_EQ(ours[u""][u"Eins"], RegString(u"Hallö"));
  EXPECT_EQ(Tree(base_ / u"ByRegedit"), ours);
}

// Names and texts outside the code page travel in the Version 5.00 form both ways: regedit imports
// our file, and we import what regedit /E exports (it writes that form only).
TEST_F(RegeditInterop, Version5FilesCarryEveryCharacterBothWays) {
  // The Ω in the key name and the Czech and Polish letters in the values cannot be written in the
  // code page, which pushes the export into the Version 5.00 form.
  const std::u16string source = base_ / u"Ωmega Ours";
  test::WriteValues(reg_, RegRoot::CurrentUser, source,
                    {
                        {u"Jiří Novák.pst", RegString(u"C:\\Daten\\Jiří Novák.pst")},
                        {u"Item 1", RegString(u"[F00000000][T01D9]*C:\\Angebot Łódź.docx")},
                        {u"Pfad", RegString(u"%TEMP%\\Żółw", kRegExpandSz)},
                        {u"Liste", RawValue(kRegMultiSz, {0x42, 0x01, 0, 0, 'x', 0, 0, 0, 0, 0})},
                        {u"Zahl", RegDword(5)},
                        {u"Bin", RegBinary(test::PatternBytes(100))},
                    });
  test::WriteValues(reg_, RegRoot::CurrentUser, source + u"\\Profil Łódź", {{u"", RegString(u"ж")}});

  TExRegistry ex = Ex();
  ex.SetExportForm(TExRegistry::ExportForm::Regedit4OrVersion5);
  ASSERT_TRUE(ex.OpenKey(source, false));
  std::string ours;
  ex.ExportKey(ours);
  // The exported bytes are decoded to text for the rename, then written back as UTF-16 file bytes,
  // the encoding regedit expects for a Version 5.00 file.
  const std::u16string text = DecodeRegFileBytes(ours, codePage_);
  ASSERT_TRUE(text.starts_with(kVersion5Header));
  temp_.Write(u"ours5.reg",
              Utf16FileBytes(test::ReplaceAll<char16_t>(text, u"Ωmega Ours", u"Ωmega Regedit")));
  Regedit(temp_ / u"ours5.reg");
  EXPECT_EQ(Tree(base_ / u"Ωmega Regedit"), Tree(source));

  test::ChildResult exported = test::RunChild(u"regedit.exe /E \"" + temp_ / u"regedit5.reg" +
                                              u"\" \"HKEY_CURRENT_USER\\" + source + u"\"");
  ASSERT_EQ(exported.exitCode, 0) << exported.output;
  std::string bytes = temp_.Read(u"regedit5.reg");
  // regedit's export starts with the little-endian UTF-16 byte order mark FF FE.
  ASSERT_EQ(bytes.substr(0, 2), "\xFF\xFE") << "regedit writes UTF-16";
  const std::u16string byRegedit =
      test::ReplaceAll<char16_t>(DecodeRegFileBytes(bytes, codePage_), u"Ωmega Ours", u"Ωmega ByUs");
  // The two-argument form imports bytes held in memory, so the renamed text never has to be
  // written to disk.
  Ex().ImportRegFile(u"regedit5.reg", Utf16FileBytes(byRegedit));
  EXPECT_EQ(Tree(base_ / u"Ωmega ByUs"), Tree(source));
}

}  // namespace
}  // namespace zn::foundation
