// The restore wizard's element lines: every status key of the archive comment reaches exactly one
// line, each line is shown on the overview in the group of its card, the captions taken over from
// the backup side are the restore's own, and the card buttons' accelerators stay free.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/restorewizard/RestoreElementLines.h"
#include "backup/ArchiveMetadata.h"
#include "text/Utf.h"
#include "ui/portable/Mnemonic.h"

namespace zn::app::restorewizard {
namespace {

std::string Utf8(std::u16string_view text) {
  return text::ToUtf8(text);
}

TEST(RestoreElementLinesTest, EveryStatusKeyOfTheCommentHasExactlyOneLine) {
  std::set<std::u16string_view> keys;
  std::set<std::u16string> boxes;
  for (const RestoreElementLine& line : RestoreElementLines()) {
    EXPECT_TRUE(keys.insert(line.key).second) << Utf8(line.key);
    EXPECT_TRUE(boxes.insert(CheckBoxName(line)).second) << Utf8(line.key);
    EXPECT_EQ(FindRestoreLine(line.key), &line) << Utf8(line.key);
  }
  for (bool edgeChromium : {false, true})
    for (std::u16string_view key : backup::StatusKeys(edgeChromium)) {
      const RestoreElementLine* line = FindRestoreLine(key);
      ASSERT_NE(line, nullptr) << Utf8(key);
      EXPECT_TRUE(keys.contains(key) || key == u"EdgeChrome") << Utf8(key);
    }
  EXPECT_EQ(FindRestoreLine(u"EdgeChrome"), FindRestoreLine(u"Edge"));
  EXPECT_EQ(FindRestoreLine(u"CBSave9"), nullptr);
  // The comment's keys and the four lines of the wizard's own, nothing else.
  EXPECT_EQ(keys.size(), backup::kStatusKeys.size() + 4);
  for (std::u16string_view own : {u"IE", u"IEDelete", u"WithoutOutlook", u"OwnFilesIgnore"})
    EXPECT_NE(FindRestoreLine(own), nullptr) << Utf8(own);
}

TEST(RestoreElementLinesTest, EachRestoredElementShowsOnTheOverviewInTheGroupOfItsCard) {
  const std::set<std::u16string_view> withoutLine{u"IEDelete", u"WithoutOutlook", u"OwnFilesIgnore"};
  for (const RestoreElementLine& line : RestoreElementLines()) {
    const wizard::OverviewEntry* entry = OverviewLineOf(line);
    if (withoutLine.contains(line.key)) {
      EXPECT_EQ(entry, nullptr) << Utf8(line.key);
      continue;
    }
    ASSERT_NE(entry, nullptr) << Utf8(line.key);
    wizard::OverviewGroup expected = wizard::OverviewGroup::OutlookElements;
    if (line.card == RestoreWizardCard::CardOptionen) expected = wizard::OverviewGroup::OutlookOptions;
    if (line.card == RestoreWizardCard::CardOfficeBrowser)
      expected = line.browser ? wizard::OverviewGroup::Browsers : wizard::OverviewGroup::OfficeOneNote;
    EXPECT_EQ(entry->group, expected) << Utf8(line.key);
  }
}

// The restore names some elements differently from the backup; where it uses the same words the
// caption is the backup's.
TEST(RestoreElementLinesTest, CaptionsAreTheRestoresOwn) {
  const std::pair<std::u16string_view, std::u16string_view> captions[] = {
      {u"Pop3", u"&E-Mail-Konten"},
      {u"Filter", u"E-Mail &Regeln"},
      {u"Signaturen", u"&Signaturen"},
      {u"OutlookToday", u"Outlook Heu&te - Startseite"},
      {u"OutSymbol", u"&Outlook Symbol- && Navigationsleiste"},
      {u"Cats", u"definierte &Kontakt-Kategorien"},
      {u"NICK", u"E-Mail-Adressen Autovervollständigung"},
      {u"RSS", u"&RSS-Feeds"},
      {u"Templates", u"E-Mail Vorlagen"},
      {u"OptJunk",
       u"Profilabhängige Junk-&E-Mail-Optionen (u.a Listen mit blockierten und sicheren Absendern)"},
      {u"QuickStyles", u"Office Schnell&formatvorlagensätze"},
      {u"Forms", u"Benutzer&definierte Formulare "},
      {u"IconBars", u"Office Schnellz&ugriffsleisten (ab Office 2007)"},
      {u"Ribbons", u"Office Schnell&zugriffsleisten && Menübänder (ab Office 2010)"},
      {u"IE", u"Internet E&xplorer Favoriten"},
      {u"IEDelete", u"bestehende l&öschen"},
      {u"Edge", u"Microsoft &Edge Favoriten"},
      {u"Opera", u"Op&era Lesezeichen, Schnellwahl, Tabs"},
      {u"Vivaldi", u"&Vivaldi Lesezeichen, Notizen, Top-Sites, Verlauf, Einstellungen"},
      {u"Brave", u"&Brave Lesezeichen, Top-Sites, Verlauf, Einstellungen"},
      {u"WithoutOutlook", u"Weiter, ohne Outlook-Daten wiederherzustellen"},
      {u"OwnFilesIgnore", u"&Liste ignorieren und Dateien nicht wiederherstellen"},
  };
  for (auto [key, caption] : captions) {
    ASSERT_NE(FindRestoreLine(key), nullptr) << Utf8(key);
    EXPECT_EQ(FindRestoreLine(key)->caption, caption) << Utf8(key);
  }
  EXPECT_EQ(FindRestoreLine(u"EdgeChrome")->otherCaption,
            u"Microsoft &Edge (Chromium) Favoriten, Top-Sites, Verlauf");
  EXPECT_EQ(FindRestoreLine(u"Opera")->otherCaption, u"Op&era Favoriten, Adressen, Notizen, Widgets");
}

// "Alles" and "Keine" sit on the element cards; their letters must reach them, not a line.
TEST(RestoreElementLinesTest, TheCardButtonsAcceleratorsAreFreeOnEveryElementCard) {
  std::map<RestoreWizardCard, std::set<char16_t>> letters;
  for (const RestoreElementLine& line : RestoreElementLines())
    for (std::u16string_view caption : {line.caption, line.otherCaption})
      if (char16_t letter = ui::MnemonicOf(caption)) letters[line.card].insert(letter);
  for (RestoreWizardCard card : {RestoreWizardCard::CardElemente, RestoreWizardCard::CardOptionen,
                                 RestoreWizardCard::CardOfficeBrowser})
    for (std::u16string_view button : {kAllCaption, kNoneCaption})
      EXPECT_FALSE(letters[card].contains(ui::MnemonicOf(button))) << Utf8(button);
}

}  // namespace
}  // namespace zn::app::restorewizard
