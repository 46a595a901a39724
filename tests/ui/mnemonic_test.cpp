/*
 * Checks that an ampersand marks the next character as the access key, returned in upper case,
 * while a doubled ampersand stands for one literal ampersand and a trailing one is dropped with no
 * key.
 */
#include "ui/portable/Mnemonic.h"

#include <gtest/gtest.h>

namespace zn::ui {
namespace {

TEST(Mnemonic, FindsTheAcceleratorLetterAndStripsTheMarks) {
  struct Case {
    const char16_t* caption;
    char16_t key;
    const char16_t* shown;
  } cases[] = {
      {u"Daten &sichern", u'S', u"Daten sichern"},
      {u"  Datendateien e&xtrahieren", u'X', u"  Datendateien extrahieren"},
      {u"< &Zurück", u'Z', u"< Zurück"},
      {u"Ä&ndern", u'N', u"Ändern"},
      {u"&Ändern", u'Ä', u"Ändern"},
      {u"Outlook, Favoriten && Eigene Dokumente", 0, u"Outlook, Favoriten & Eigene Dokumente"},
      {u"Schnell&zugriffsleisten && Menübänder", u'Z', u"Schnellzugriffsleisten & Menübänder"},
      {u"&&&Drucken", u'D', u"&Drucken"},
      {u"Ende&", 0, u"Ende"},
      {u"", 0, u""},
  };
  // Each caption is checked both for its key and for the text shown without the marks.
  for (const Case& c : cases) {
    EXPECT_EQ(MnemonicOf(c.caption), c.key) << std::u16string(c.caption).size();
    EXPECT_EQ(StripMnemonic(c.caption), c.shown);
  }
}

}  // namespace
}  // namespace zn::ui
