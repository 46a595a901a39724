// The controls as the user sees and works them: colours, notices, check boxes and radio
// buttons, fields, numbers, dates, the quality bar, styles, hints, timers, links.
#include <windows.h>

#include <commctrl.h>

#include "UiTest.h"
#include "ui/CheckBox.h"
#include "ui/Label.h"
#include "ui/Style.h"

namespace zn::ui {
namespace {

// Two clicks on BtnNext bring the card with the notice, the status labels and the check boxes into
// view; switching the style afterwards recolours those same labels and the card background.
TEST_F(GalleryTest, LabelsPaintInTheStylesColours) {
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  EXPECT_EQ(driver_.TextColor(u"LblNotice"), kRed);
  EXPECT_EQ(driver_.TextColor(u"LblStatus1"), Color{GetSysColor(COLOR_BTNTEXT)});
  SetApplicationStyle(u"Windows10 Dark");
  EXPECT_EQ(driver_.TextColor(u"LblNotice"), Rgb(255, 99, 99));
  EXPECT_EQ(driver_.TextColor(u"LblStatus1"), Rgb(240, 240, 240));
  EXPECT_EQ(driver_.TextColor(u"CBSave1"), Rgb(240, 240, 240));
  // The pixel at 2,2 inside the choices card shows its background in the dark style.
  EXPECT_EQ(ScreenPixel(gallery_, gallery_.CardChoices.Handle(), 2, 2), Rgb(43, 43, 43));
  EXPECT_EQ(driver_.TextColor(u"LblHeader"), kWhite);  // on the header
}

// Unticking CBSave1 and CBSave2 leaves nothing ticked, so CBSave3 starts unticked; clicking it
// ticks it and hides the notice again.
TEST_F(GalleryTest, TheNoticeAppearsWhenNothingIsTicked) {
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  EXPECT_FALSE(driver_.IsVisible(u"LblNotice"));
  driver_.SetChecked(u"CBSave1", false);
  driver_.SetChecked(u"CBSave2", false);
  EXPECT_TRUE(driver_.IsVisible(u"LblNotice"));
  EXPECT_EQ(driver_.Caption(u"LblNotice"), u"Sie haben keine Auswahl der zu sichernden Daten getroffen!");
  driver_.Click(u"CBSave3");
  EXPECT_FALSE(driver_.IsVisible(u"LblNotice"));
}

TEST_F(GalleryTest, RadioButtonsOfAGroupExcludeEachOther) {
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  EXPECT_TRUE(driver_.IsChecked(u"RbSideMenu"));
  driver_.Click(u"RbClassic");
  EXPECT_TRUE(driver_.IsChecked(u"RbClassic"));
  EXPECT_FALSE(driver_.IsChecked(u"RbSideMenu"));
  // Choosing the classic layout also gives the window a menu bar.
  EXPECT_TRUE(gallery_.ClassicLayout());
  EXPECT_NE(GetMenu(gallery_.Handle()), nullptr);
  // Setting the layout from elsewhere moves the check along.
  gallery_.SetClassicLayout(false);
  EXPECT_TRUE(driver_.IsChecked(u"RbSideMenu"));
  EXPECT_FALSE(driver_.IsChecked(u"RbClassic"));
  EXPECT_EQ(GetMenu(gallery_.Handle()), nullptr);
  // The check boxes before the group are not part of it.
  EXPECT_TRUE(driver_.IsChecked(u"CBSave1"));
}

TEST_F(GalleryTest, FieldsMaskPasswordsAndKeepTheirLimits) {
  driver_.Type(u"editPW", u"geheim");
  // The field masks with '*', but Text still returns what was typed.
  EXPECT_EQ(SendMessageW(gallery_.editPW.Handle(), EM_GETPASSWORDCHAR, 0, 0), L'*');
  EXPECT_EQ(gallery_.editPW.Text(), u"geheim");
  driver_.Type(u"EditComment", std::u16string(120, u'x'));
  // Type replaces the whole text: of 120 characters the limit keeps 100, and the next Type yields
  // exactly the new text.
  EXPECT_EQ(gallery_.EditComment.Text().size(), 100u);
  driver_.Type(u"EditComment", u"Sicherung für Anna & Co.");
  EXPECT_EQ(gallery_.EditComment.Text(), u"Sicherung für Anna & Co.");
}

TEST_F(GalleryTest, NumberFieldsTakeDigitsWithinTheirRange) {
  driver_.Type(u"SpinCount", u"150");
  // 150 is above the range, so the value stops at 99.
  EXPECT_EQ(gallery_.SpinCount.Value(), 99);
  driver_.Type(u"SpinCount", u"7a");  // the letter is refused by the field
  EXPECT_EQ(gallery_.SpinCount.Text(), u"7");
  // The up-arrow key raises 7 by one.
  driver_.PressKeys(u"Oben");
  EXPECT_EQ(gallery_.SpinCount.Value(), 8);
  driver_.Focus(u"TrackLevel");
  driver_.PressKeys(u"Rechts");
  EXPECT_EQ(gallery_.TrackLevel.Position(), 6);
  // Ende moves the track bar to its last position, 9.
  driver_.PressKeys(u"Ende");
  EXPECT_EQ(gallery_.TrackLevel.Position(), 9);
}

TEST_F(GalleryTest, DatesAndTimesInGermanFormat) {
  // Dates show as day.month.year and times as hours:minutes, both zero-padded, so 7:05 becomes
  // 07:05.
  EXPECT_EQ(driver_.Caption(u"DateStart"), u"09.04.2024");
  EXPECT_EQ(driver_.Caption(u"TimeStart"), u"18:30");
  driver_.SetDate(u"DateStart", platform::DateTime{2025, 12, 31, 0, 0, 0, 0});
  platform::DateTime value = gallery_.DateStart.Value();
  EXPECT_EQ(value.year, 2025);
  EXPECT_EQ(value.month, 12);
  EXPECT_EQ(value.day, 31);
  EXPECT_EQ(driver_.Caption(u"DateStart"), u"31.12.2025");
  driver_.SetDate(u"TimeStart", platform::DateTime{2024, 4, 9, 7, 5, 0, 0});
  EXPECT_EQ(driver_.Caption(u"TimeStart"), u"07:05");
}

TEST_F(GalleryTest, TheQualityBarShowsThePasswordStrengthInColour) {
  struct Case {
    const char16_t* password;
    Color color;
  } cases[] = {{u"abc", kRed}, {u"Sommer2024", kYellow}, {u"Sommer2024!xYz#9", kGreen}};
  // For each strength the colour is checked both as set on the bar and as drawn on screen at 3,4.
  for (const Case& c : cases) {
    driver_.Type(u"editPW", c.password);
    EXPECT_EQ(gallery_.QualityPBar.BarColor(), c.color);
    EXPECT_EQ(ScreenPixel(gallery_, gallery_.QualityPBar.Handle(), 3, 4), c.color);
  }
}

TEST_F(GalleryTest, ChoosingAStyleRepaintsEveryOpenForm) {
  driver_.Select(u"CmbStyle", u"Windows10 Blue");
  EXPECT_EQ(ApplicationPalette().name, u"Windows10 Blue");
  EXPECT_EQ(gallery_.GetPalette().name, u"Windows10 Blue");
  EXPECT_EQ(ScreenPixel(gallery_, gallery_.CardFields.Handle(), 2, 2), Rgb(235, 241, 250));
  EXPECT_EQ(ScreenPixel(gallery_, gallery_.PnlHeader.Handle(), 200, 3), Rgb(0, 84, 153));
  // An unknown style returns false and keeps the current palette.
  EXPECT_FALSE(SetApplicationStyle(u"Gibt es nicht"));
  EXPECT_EQ(ApplicationPalette().name, u"Windows10 Blue");
}

TEST_F(GalleryTest, HintsBelongToTheirControls) {
  EXPECT_EQ(driver_.Hint(u"BtnChange"), u"Ordner zum Ablegen der Backupdatei ändern");
  EXPECT_EQ(driver_.Hint(u"BtnMenu"), u"Menü");
  // A control without a hint reports an empty one, and setting an empty hint removes an existing
  // one.
  EXPECT_EQ(driver_.Hint(u"EditComment"), u"");
  gallery_.BtnChange.SetHint(u"");
  EXPECT_EQ(driver_.Hint(u"BtnChange"), u"");
}

TEST_F(GalleryTest, TimersRunOnTheWindowsThread) {
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  // Three BtnNext clicks reach the card with BtnAnimate, whose timer stays on until the bar has
  // reached 100.
  driver_.Click(u"BtnAnimate");
  EXPECT_TRUE(gallery_.TmrProgress.Enabled());
  ASSERT_TRUE(driver_.WaitUntil([&] { return !gallery_.TmrProgress.Enabled(); }));
  EXPECT_EQ(gallery_.RunBar.Position(), 100);
  EXPECT_EQ(gallery_.MemoReport.Lines().back(), u"Laufbalken fertig");
  EXPECT_THROW(driver_.FireTimer(u"TmrProgress"), DriverError);  // not running any more
  // Once restarted, a single forced tick moves the bar to at least 10.
  driver_.Click(u"BtnAnimate");
  driver_.FireTimer(u"TmrProgress");
  EXPECT_GE(gallery_.RunBar.Position(), 10);
}

TEST_F(GalleryTest, LinksOpenWithAClickOrEnter) {
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  driver_.Click(u"LinkWeb");
  EXPECT_EQ(driver_.Caption(u"LblChoice"), u"Gewählt: Webseite laden");
  gallery_.LblChoice.SetCaption(u"");
  driver_.Focus(u"LinkWeb");
  driver_.PressKeys(u"Eingabe");
  EXPECT_EQ(driver_.Caption(u"LblChoice"), u"Gewählt: Webseite laden");
  // Enter goes to the link only: the card panel stays at index 2.
  EXPECT_EQ(driver_.SelectedIndex(u"CardPanel"), 2);  // not the default button
}

// The driver refuses with DriverError to click or type into a control that is disabled or not
// visible.
TEST_F(GalleryTest, DisabledAndHiddenControlsCannotBeUsed) {
  EXPECT_FALSE(driver_.IsEnabled(u"BtnBack"));
  EXPECT_THROW(driver_.Click(u"BtnBack"), DriverError);
  EXPECT_FALSE(driver_.IsVisible(u"BtnRun"));  // on another card
  EXPECT_THROW(driver_.Click(u"BtnRun"), DriverError);
  gallery_.CardFields.SetEnabled(false);  // a disabled parent disables what it holds
  EXPECT_FALSE(driver_.IsEnabled(u"EditComment"));
  EXPECT_THROW(driver_.Type(u"EditComment", u"x"), DriverError);
}

// Notes and check boxes laid out one under the other ask how high their captions are.
TEST_F(UiTest, CaptionsTellTheHeightTheyNeedAtTheirWidth) {
  // A form at 144 dpi; the one-line height must still fit the 15 given to LblShort, and the long
  // caption at width 200 needs at least two lines.
  Form form(nullptr, u"THeights", FormOptions{.caption = u"Höhen", .clientSize = {300, 200}, .dpi = 144});
  constexpr char16_t kLong[] =
      u"Word Schnellbausteine / Autotexte und Formatvorlagen werden erst ab Office 2007 genutzt";
  Label oneLine(form, u"LblShort", {11, 11, 280, 15}, u"Journaloptionen");
  Label note(form, u"LblNote", {11, 40, 200, 15}, kLong);
  const int line = oneLine.NeededHeight();
  EXPECT_GT(line, 8);
  EXPECT_LE(line, 15);
  EXPECT_GE(note.NeededHeight(), 2 * line);
  note.SetWordWrap(false);
  // Without word wrap, any caption needs exactly one line.
  EXPECT_EQ(note.NeededHeight(), line);
  note.SetWordWrap(true);
  note.SetBounds({11, 40, 280, 15});  // wider: fewer lines
  // The same caption needs fewer lines at width 280 than at 120.
  EXPECT_LT(note.NeededHeight(), Label(form, u"LblNarrow", {11, 80, 120, 15}, kLong).NeededHeight());

  CheckBox box(form, u"CBSave33", {11, 120, 200, 17},
               u"Word &Schnellbausteine und Formatvorlagen (ab Office 2007)");
  EXPECT_EQ(box.NeededHeight(), line);  // one line while it does not wrap
  // Once wrapping is on, the long check box caption takes two lines or more.
  box.SetWordWrap(true);
  EXPECT_GE(box.NeededHeight(), 2 * line);
}

// A report in a face the computer lacks still lines its columns up.
TEST_F(UiTest, AFixedPitchFontStandsInForAMissingFace) {
  Form form(nullptr, u"TFonts", FormOptions{.caption = u"Schriften", .clientSize = {100, 100}});
  // Selects the style's font into the window's device context, reads its metrics, then restores
  // the old font and releases the context; true means fixed pitch.
  auto fixed = [&form](const FontStyle& style) {
    HDC dc = GetDC(form.Handle());
    HGDIOBJ old = SelectObject(dc, form.FontFor(style));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(form.Handle(), dc);
    return (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;  // the bit means "variable"
  };
  // A missing face requested as fixed pitch yields a fixed-pitch font, while the same face without
  // that flag, or the default style, does not.
  EXPECT_TRUE(fixed({.face = u"Keine Solche Schrift", .fixedPitch = true}));
  EXPECT_FALSE(fixed({.face = u"Keine Solche Schrift"}));
  EXPECT_FALSE(fixed({}));
}

}  // namespace
}  // namespace zn::ui
