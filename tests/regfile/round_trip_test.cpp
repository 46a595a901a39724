// Export, import and export again: every value form the export writes comes back with the same
// type and bytes, and the second text equals the first.
#include <gtest/gtest.h>

#include "regfile/RegFileFixture.h"
#include "regfile/ReplaceAll.h"

namespace zn::foundation {
namespace {

using namespace platform;
using test::RawValue;

class RoundTrip : public test::RegFileTest {};

TEST_P(RoundTrip, ExportImportExportIsAFixedPoint) {
  // The markers include the opening bracket, so only key lines are renamed and value data that
  // contains the same path text is left alone. Subkey lines begin with the same prefix, so they
  // move along with the root.
  const std::u16string_view kFrom = u"[HKEY_CURRENT_USER\\Software\\ZnTrip\\A";
  const std::u16string_view kTo = u"[HKEY_CURRENT_USER\\Software\\ZnTrip\\B";
  // The name holding quotes, a backslash and CRLF tests name escaping. 0xFFFFFFFF and 0 are the
  // DWORD extremes, the two-byte DWORD is not a valid width, and the 100000-byte binary tests long
  // continuation runs.
  test::WriteValues(
      reg_, RegRoot::CurrentUser, u"Software\\ZnTrip\\A",
      {
          {u"", RegString(u"Standard")},
          {u"Text", RegString(u"\"zitiert\" C:\\Pfad\\ \\r\\n wörtlich\r\nZeile\nLF\rCR\tTab ß€")},
          {u"Leer", RegString(u"")},
          {u"Sehr lang", RegString(std::u16string(5000, u'x'))},
          {u"Name \"mit\" \\ und\r\nUmbruch äöü", RegDword(1)},
          {std::u16string(120, u'N'), RegBinary(test::PatternBytes(40))},
          {u"Erweitert", RegString(u"%USERPROFILE%\\Äpfel", kRegExpandSz)},
          {u"Liste", RawValue(kRegMultiSz, {'e', 0, 'i', 0, 0, 0, 0xE4, 0, 0, 0, 0, 0})},
          {u"Zahl", RegDword(0xFFFFFFFF)},
          {u"Null", RegDword(0)},
          {u"Kurze Zahl", RawValue(kRegDword, {1, 2})},
          {u"Bin lang", RegBinary(test::PatternBytes(100000))},
          {u"Bin ungerade", RegBinary({1, 2, 3})},
          {u"Bin leer", RegBinary({})},
          {u"Q", RawValue(kRegQword, {8, 7, 6, 5, 4, 3, 2, 1})},
          {u"Nichts", RawValue(kRegNone, {})},
          {u"Nichts mit Daten", RawValue(kRegNone, {0, 0xFF})},
      });
  ASSERT_NE(reg_.CreateKey(RegRoot::CurrentUser, u"Software\\ZnTrip\\A\\Leerer Schlüssel", kKeyAllAccess),
            nullptr);
  test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnTrip\\A\\Ünter\\Tief",
                    {{u"x", RegString(u"y")}});

  std::u16string first = ExportText(u"Software\\ZnTrip\\A");
  ImportText(test::ReplaceAll<char16_t>(first, kFrom, kTo));
  EXPECT_EQ(Tree(u"Software\\ZnTrip\\B"), Tree(u"Software\\ZnTrip\\A"));
  // The second export is renamed back from B to A, so a fixed point means it matches the first
  // export character for character.
  std::u16string second = test::ReplaceAll<char16_t>(ExportText(u"Software\\ZnTrip\\B"), kTo, kFrom);
  EXPECT_EQ(test::PrintToString(second), test::PrintToString(first));
}

// What the code page cannot carry goes through the Version 5.00 form without a changed character:
// the recent-file lists of Word, search catalogues and profile names hold such names.
TEST_P(RoundTrip, Version5KeepsEveryCharacter) {
  const std::u16string_view kFrom = u"[HKEY_CURRENT_USER\\Software\\ZnTrip5\\A";
  const std::u16string_view kTo = u"[HKEY_CURRENT_USER\\Software\\ZnTrip5\\B";
  test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnTrip5\\A",
                    {
                        {u"Item 1", RegString(u"[F00000000][T01D9]*C:\\Angebot Łódź.docx")},
                        {u"Jiří Novák.pst", RegDword(7)},
                        {u"Erweitert", RegString(u"%USERPROFILE%\\Ωmega", kRegExpandSz)},
                        {u"Liste", RawValue(kRegMultiSz, {0x42, 0x01, 0, 0, 0x16, 0x04, 0, 0, 0, 0})},
                        {u"Bin", RegBinary(test::PatternBytes(90))},
                        {u"Zeilen", RegString(u"a\r\nb \"c\" \\ ж")},
                    });
  test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnTrip5\\A\\Profil Żółw",
                    {{u"", RegString(u"Standard")}});

  std::u16string first = ExportText(u"Software\\ZnTrip5\\A", TExRegistry::ExportForm::Regedit4OrVersion5);
  ASSERT_TRUE(first.starts_with(kVersion5Header));
  // The text has already been decoded, so the form is given explicitly instead of being detected
  // from file bytes.
  ImportText(test::ReplaceAll<char16_t>(first, kFrom, kTo), RegFileForm::Version5);
  EXPECT_EQ(Tree(u"Software\\ZnTrip5\\B"), Tree(u"Software\\ZnTrip5\\A"));
  std::u16string second = test::ReplaceAll<char16_t>(
      ExportText(u"Software\\ZnTrip5\\B", TExRegistry::ExportForm::Regedit4OrVersion5), kTo, kFrom);
  EXPECT_EQ(test::PrintToString(second), test::PrintToString(first));
}

INSTANTIATE_TEST_SUITE_P(Adapters, RoundTrip, testing::ValuesIn(test::RegistryFactories()),
                         test::FactoryName);

}  // namespace
}  // namespace zn::foundation
