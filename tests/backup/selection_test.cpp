/*
 * Tests of BackupSelection: which element boxes are shown, enabled, ticked and saved for each
 * Outlook version and set of installed browsers, and how ticks move through task-file keys. Every
 * test calls Offer with an ElementContext before it reads offers or ticks. Calling Offer again on
 * the same selection re-evaluates the existing ticks against the new context, as the note and
 * "still enabled" tests show. Saves needs a box to be both ticked and enabled; being hidden alone
 * does not stop it.
 */
#include "backup/BackupSelection.h"

#include <gtest/gtest.h>

#include "text/Utf.h"

namespace zn::backup {
namespace {

// Builds a context with Outlook present (the true field) for the given version; the last argument
// changes the caption of CBSave18, as BrowsersFollowWhatIsInstalled shows.
ElementContext Outlook(int version, std::set<std::u16string, std::less<>> browsers = {}, int opera = 0) {
  return {version, true, std::move(browsers), opera};
}

// Converts the name to UTF-8 so that gtest failure messages can print box names.
std::string Name(std::u16string_view s) {
  return text::ToUtf8(s);
}

// Per box: shown and enabled for Outlook 10, 12, 13, 14 and 16.
TEST(ElementOffer, VersionRules) {
  // Index v into this array also picks the character in each rule string: for example, CBSave7's
  // "+----" means it is shown only for version 10, at index 0.
  const int versions[] = {10, 12, 13, 14, 16};
  const struct {
    std::u16string_view box;
    const char* shown;    // one letter per version: + shown, - hidden
    const char* enabled;  // + enabled, - disabled
  } rules[] = {
      {u"CBSave9PW", "+++++", "-++++"},  {u"CBSave7", "+----", "+++++"},  {u"CBSave11", "+++++", "+++++"},
      {u"CBSave25", "-++++", "-++++"},   {u"CBSave21", "-++++", "+++++"}, {u"CBSaveOpt6", "++++-", "++++-"},
      {u"CBSaveOpt7", "++++-", "++++-"}, {u"CBSave26", "-++++", "+++++"}, {u"CBSave31", "-+---", "-+---"},
      {u"CBSave32", "---++", "---++"},   {u"CBSave34", "-++++", "-++++"}, {u"CBSave33", "-++++", "-++++"},
      {u"CBSaveOpt1", "+++++", "+++++"}, {u"CBSave4", "+++++", "+++++"},
  };
  // A fresh selection is made per version so that ticks from one version cannot leak into the
  // next.
  for (size_t v = 0; v < std::size(versions); ++v) {
    BackupSelection selection;
    selection.Offer(Outlook(versions[v]));
    for (const auto& rule : rules) {
      ElementOffer offer = selection.OfferOf(rule.box);
      EXPECT_EQ(offer.visible, rule.shown[v] == '+') << Name(rule.box) << " version " << versions[v];
      EXPECT_EQ(offer.enabled, rule.enabled[v] == '+') << Name(rule.box) << " version " << versions[v];
    }
  }
}

TEST(ElementOffer, NotesStandInForHiddenBoxes) {
  BackupSelection selection;
  // Version 11 is not in the table above; boxes hidden for an early version carry a note, while
  // CBSave7, which is still shown, has an empty one.
  selection.Offer(Outlook(11));
  EXPECT_EQ(selection.OfferOf(u"CBSave31").note,
            u"Schnellzugriffsleisten werden erst in Office 2007 genutzt");
  EXPECT_EQ(selection.OfferOf(u"CBSave25").note,
            u"Outlook Schnellbausteine werden erst ab Outlook 2007 genutzt");
  EXPECT_EQ(selection.OfferOf(u"CBSave7").note, u"");
  // Offering version 16 to the same selection replaces every note: CBSave7 gains one and CBSave31
  // loses its note.
  selection.Offer(Outlook(16));
  EXPECT_EQ(selection.OfferOf(u"CBSave7").note,
            u"Kontakt-Kategorien werden ab Outlook 2007 mit Datendatei gesichert");
  EXPECT_EQ(selection.OfferOf(u"CBSaveOpt6").note, u"Journaloptionen gibt es nur bis Outlook 2010");
  EXPECT_EQ(selection.OfferOf(u"CBSave31").note, u"");
}

TEST(ElementOffer, HiddenBoxesSaveOnlyWhenStillEnabled) {
  BackupSelection selection;
  selection.Offer(Outlook(16));
  // According to the assertions, ZNPT6, ZNU7 and ZNU25 are the file keys of CBSaveOpt6, CBSave7
  // and CBSave25. A key given as true ticks its box, but the box is saved only if it is enabled.
  selection.ApplyFileKeyTicks({{u"ZNPT6", true}, {u"ZNU7", true}, {u"ZNU25", false}});
  EXPECT_FALSE(selection.Saves(u"CBSaveOpt6"));  // journal options do not exist any more
  EXPECT_TRUE(selection.Saves(u"CBSave7"));      // hidden, but the categories element still runs
  EXPECT_FALSE(selection.Saves(u"CBSave25"));
  EXPECT_TRUE(selection.Saves(u"CBSave4"));  // missing key reads as ticked
  // After re-offering version 14, CBSaveOpt6 is enabled again, and the earlier tick still stands,
  // so it is saved.
  selection.Offer(Outlook(14));
  EXPECT_TRUE(selection.Saves(u"CBSaveOpt6"));
}

TEST(ElementOffer, WithoutOutlookTheOptionsAreOff) {
  BackupSelection selection;
  // A context with version 0 and no Outlook switches off the option boxes, while CBSave19 is still
  // saved.
  selection.Offer({0, false, {}, 0});
  EXPECT_FALSE(selection.Saves(u"CBSaveOpt1"));
  EXPECT_FALSE(selection.Saves(u"CBSaveOpt10"));
  EXPECT_TRUE(selection.Saves(u"CBSave19"));
}

TEST(ElementOffer, BrowsersFollowWhatIsInstalled) {
  BackupSelection selection;
  selection.Offer(Outlook(16, {u"Firefox", u"EdgeDev"}, 95));
  EXPECT_TRUE(selection.Saves(u"CBSave16"));
  EXPECT_TRUE(selection.Saves(u"CBSave35"));
  EXPECT_EQ(selection.OfferOf(u"CBSave35").caption,
            u"Microsoft &Edge (Chromium) Favoriten, Top-Sites, Verlauf");
  EXPECT_EQ(StatusKeyFor(*FindElement(u"CBSave35"), selection.Context()), u"EdgeChrome");
  EXPECT_EQ(selection.OfferOf(u"CBSave18").caption, u"Op&era Lesezeichen, Schnellwahl, Tabs");
  // Boxes for browsers outside the installed set are disabled, and they start unticked.
  for (auto box : {u"CBSave24", u"CBSave36", u"CBSave40", u"CBSave6"}) {
    EXPECT_FALSE(selection.Enabled(box)) << Name(box);
    EXPECT_FALSE(selection.Ticked(box)) << Name(box);
  }
  // A task file naming a browser that is not installed leaves its box unticked.
  selection.ApplyFileKeyTicks({{u"ZNU24", true}, {u"ZNU16", false}});
  EXPECT_FALSE(selection.Ticked(u"CBSave24"));
  EXPECT_FALSE(selection.Ticked(u"CBSave16"));
  EXPECT_TRUE(selection.Ticked(u"CBSave18"));

  BackupSelection old;
  old.Offer(Outlook(14, {u"IE"}, 12));
  EXPECT_EQ(old.OfferOf(u"CBSave18").caption, u"Op&era Favoriten, Adressen, Notizen, Widgets");
  EXPECT_EQ(StatusKeyFor(*FindElement(u"CBSave35"), old.Context()), u"Edge");
  EXPECT_FALSE(old.Enabled(u"CBSave35"));
  EXPECT_TRUE(old.Saves(u"CBSave6"));
}

TEST(ElementTicks, AllNoneAndThePasswordLink) {
  BackupSelection selection;
  selection.Offer(Outlook(16, {u"Chrome"}));
  // Unticking CBSave9 also disables CBSave9PW; the password box follows its parent.
  selection.None(ElementCard::Elements);
  EXPECT_FALSE(selection.Ticked(u"CBSave9PW"));
  EXPECT_FALSE(selection.Enabled(u"CBSave9PW"));
  EXPECT_TRUE(selection.Ticked(u"CBSaveOpt1"));  // other cards keep their ticks
  selection.SetTicked(u"CBSave9", true);
  EXPECT_TRUE(selection.Enabled(u"CBSave9PW"));
  selection.None(ElementCard::Elements);
  // All ticks CBSave9 first, which enables CBSave9PW, so CBSave9PW ends up ticked as well.
  selection.All(ElementCard::Elements);
  EXPECT_TRUE(selection.Saves(u"CBSave9PW"));
  selection.SetTicked(u"CBSave9", false);
  EXPECT_FALSE(selection.Saves(u"CBSave9PW"));

  selection.All(ElementCard::OfficeBrowser);
  EXPECT_TRUE(selection.Ticked(u"CBSave24"));
  EXPECT_FALSE(selection.Ticked(u"CBSave16"));  // disabled boxes are unticked by "Alle"
  EXPECT_FALSE(selection.Ticked(u"CBSave31"));

  BackupSelection xp;
  xp.Offer(Outlook(10));
  xp.All(ElementCard::Elements);
  EXPECT_FALSE(xp.Ticked(u"CBSave9PW"));  // passwords only from Outlook 2003 on
}

TEST(ElementTicks, CountsDataFilesOwnFilesAndSavedElements) {
  BackupSelection selection;
  selection.Offer(Outlook(16));
  for (auto card : {ElementCard::Elements, ElementCard::Options, ElementCard::OfficeBrowser})
    selection.None(card);
  // Count adds its two arguments to the number of ticked, saved elements: 0+0 gives 0 and 2+3
  // gives 5. Of the three boxes ticked next, only CBSave7 (hidden but enabled) counts, which gives
  // 6.
  EXPECT_EQ(selection.Count(0, 0), 0u);
  EXPECT_EQ(selection.Count(2, 3), 5u);
  selection.SetTicked(u"CBSaveOpt6", true);  // disabled for version 16
  selection.SetTicked(u"CBSave7", true);     // hidden only
  selection.SetTicked(u"CBSave24", true);    // Chrome not installed
  EXPECT_EQ(selection.Count(2, 3), 6u);
}

TEST(ElementTicks, FileKeysRoundTrip) {
  BackupSelection selection;
  selection.Offer(Outlook(16, {u"Firefox"}));
  selection.SetTicked(u"CBSave9PW", false);
  selection.SetTicked(u"CBSaveOpt10", false);
  ElementTicks ticks = selection.FileKeyTicks();
  // FileKeyTicks writes one entry for every table element, unticked ones included.
  EXPECT_EQ(ticks.size(), ElementTable().size());
  EXPECT_FALSE(ticks.at(u"ZNU9_PW"));
  EXPECT_FALSE(ticks.at(u"ZNPT10"));
  EXPECT_TRUE(ticks.at(u"ZNU16"));

  BackupSelection again;
  again.Offer(Outlook(16, {u"Firefox"}));
  again.ApplyFileKeyTicks(ticks);
  EXPECT_EQ(again.FileKeyTicks(), ticks);
  EXPECT_EQ(FileKeySection(u"ZNU9_PW"), u"ZNUSetup");
  EXPECT_EQ(FileKeySection(u"ZNPT10"), u"Options");
  EXPECT_EQ(FileKeySection(u"EDG"), u"IESetup");
}

TEST(ElementTable, KeysAreUnique) {
  std::set<std::u16string_view> boxes, fileKeys, statusKeys;
  for (const ElementDef& e : ElementTable()) {
    EXPECT_TRUE(boxes.insert(e.checkBox).second) << Name(e.checkBox);
    EXPECT_TRUE(fileKeys.insert(e.fileKey).second) << Name(e.fileKey);
    if (!e.statusKey.empty()) {
      EXPECT_TRUE(statusKeys.insert(e.statusKey).second) << Name(e.statusKey);
    }
  }
  // The table has 41 rows, each with its own box and file key; an empty status key is exempt from
  // the uniqueness check.
  EXPECT_EQ(boxes.size(), 41u);
}

}  // namespace
}  // namespace zn::backup
