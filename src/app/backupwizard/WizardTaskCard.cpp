/*
 * Builds the scheduled-task card: a task name, a schedule-kind combo with a start date and time, a
 * framed page control with one page per kind (periodic, daily, weekly, monthly) holding that
 * kind's options, and a create button. The page tabs are hidden, so the combo's change handler,
 * through ShowPeriod, is what switches pages, keeping the combo index equal to the active page.
 * The combo entries are added in the same order as the pages are constructed, which that index
 * mapping depends on. The constructor starts on the kDaily page.
 */
#include "app/backupwizard/WizardTaskCard.h"

#include "app/backupwizard/WizardLayout.h"
#include "text/Numbers.h"

namespace zn::app::wizard {
namespace {

using ui::kButtonHeight, ui::kButtonWidth, ui::kCheckHeight, ui::kEditHeight, ui::kLabelHeight, ui::kMargin;
using ui::Rect;

constexpr int kNameTop = kContentTop + kLabelHeight + ui::kLabelGap;
// The schedule row lies one 52-unit pitch below the name row. The date picker, the "um" label and
// the time picker run in sequence from kSecondColumn.
constexpr int kPeriodTop = kNameTop + 52;
constexpr int kDateWidth = 110, kAtWidth = 24, kTimeWidth = 80;
constexpr int kGroupTop = kPeriodTop + kEditHeight + 16;
// The frame fills the space down to one group gap above the bottom row, where btnCreateTask sits.
constexpr int kGroupHeight = kBottomRow - ui::kGroupGap - kGroupTop;
// The pages inside the frame, below its caption.
constexpr Rect kPages{kMargin + 10, kGroupTop + 18, kInner - 20, kGroupHeight - 26};
constexpr int kNumberWidth = 50;
// Seven weekday boxes split the page width less 8 units of margin, and integer division drops the
// remainder. For example, a width of 400 gives 392 / 7 = 56 per day.
constexpr int kDayWidth = (kPages.width - 8) / 7;

Rect Label(int fieldTop, int left, int width) {
  return {left, LabelTop(fieldTop), width, kLabelHeight};
}

// Radio buttons and the number field they lead to, on a page.
constexpr Rect Choice(int row, int width = 100) {
  // Coordinates are relative to the page. Rows step by 26 from top 8, so row 1 is at 34.
  return {4, 8 + row * 26, width, kCheckHeight};
}
// The number field sits 4 units right of its radio button and 3 units higher, so the taller edit
// lines up with the radio's line.
constexpr Rect NumberAfter(const Rect& choice) {
  return {choice.left + choice.width + 4, choice.top - 3, kNumberWidth, kEditHeight};
}
// The unit label follows 6 units right of the number field and 4 units lower, to line its text up
// with the edit's text.
constexpr Rect UnitAfter(const Rect& number) {
  return {number.left + number.width + 6, number.top + 4, 100, kLabelHeight};
}

constexpr Rect kEveryDays = Choice(1, 76);
// Weekday checkboxes sit at top 30 on the weekly page, so the week radios start lower, at 64. The
// "every n weeks" row comes one 26-unit step below that.
constexpr int kWeekChoicesTop = 64;  // below the row of weekdays
constexpr Rect kEveryWeeks{4, kWeekChoicesTop + 26, 76, kCheckHeight};
// On the periodic page, the number edit stands right of the 110-wide LblPeriode, and the minute
// and hour radios follow it.
constexpr Rect kPeriodNumber{118, 5, kNumberWidth, kEditHeight};
constexpr int kListTop = 26;
// Both monthly lists run from 26 down to 4 units above the page bottom, with their labels above at
// kListTop minus the label height and gap.
constexpr int kListHeight = kPages.height - kListTop - 4;

// Names and captions are indexed by the same day, Monday first.
constexpr std::array<std::u16string_view, 7> kWeekdayNames = {
    u"chkMontag",  u"chkDienstag", u"chkMittwoch", u"chkDonnerstag",
    u"chkFreitag", u"chkSamstag",  u"chkSonntag"};
constexpr std::array<std::u16string_view, 7> kWeekdayCaptions = {
    u"&Montag", u"&Dienstag", u"M&ittwoch", u"D&onnerstag", u"&Freitag", u"Sams&tag", u"Sonnta&g"};

// Builds the boxes in a braced list, so the array holds them in day order. Day d's box starts at 4
// + d·kDayWidth, and its width of kDayWidth − 4 leaves a 4-unit gap between neighbours.
std::array<ui::CheckBox, 7> MakeWeekdays(ui::Control& page) {
  auto box = [&page](size_t day) {
    return ui::CheckBox(page, std::u16string(kWeekdayNames[day]),
                        {4 + static_cast<int>(day) * kDayWidth, 30, kDayWidth - 4, kCheckHeight},
                        kWeekdayCaptions[day]);
  };
  return {box(0), box(1), box(2), box(3), box(4), box(5), box(6)};
}

}  // namespace

WizardTaskCard::WizardTaskCard(ui::CardPanel& panel)
    : WizardPage(panel, WizardCard::CardTask, u"CardTask", u"LblTitleTask"),
      LblTaskName(*this, u"LblTaskName", Label(kNameTop, kMargin, kInner),
                  u"&Name des Eintrags im Aufgabenplaner:"),
      edtaskName(*this, u"edtaskName", {kMargin, kNameTop, kHalf, kEditHeight}),
      LblSelectPeriod(*this, u"LblSelectPeriod", Label(kPeriodTop, kMargin, kHalf), u"Zeitp&lan:"),
      CBSelectPeriod(*this, u"CBSelectPeriod", {kMargin, kPeriodTop, 200, kEditHeight}),
      LblStart(*this, u"LblStart", Label(kPeriodTop, kSecondColumn, kHalf), u"&Start am:"),
      dtpStartDate(*this, u"dtpStartDate", {kSecondColumn, kPeriodTop, kDateWidth, kEditHeight},
                   ui::DateTimeKind::Date),
      LblStartAt(*this, u"LblStartAt",
                 {kSecondColumn + kDateWidth + 8, kPeriodTop + 4, kAtWidth, kLabelHeight}, u"um"),
      dtpStartTime(*this, u"dtpStartTime",
                   {kSecondColumn + kDateWidth + 8 + kAtWidth, kPeriodTop, kTimeWidth, kEditHeight},
                   ui::DateTimeKind::Time),
      GrpPeriod(*this, u"GrpPeriod", {kMargin, kGroupTop, kInner, kGroupHeight}, u" Wiederholung "),
      PageControlPeriod(*this, u"PageControlPeriod", kPages),
      tabPeriode(PageControlPeriod, u"tabPeriode", u"periodisch"),
      LblPeriode(tabPeriode, u"LblPeriode", {4, 9, 110, kLabelHeight}, u"Wi&ederholen alle"),
      edPeriode(tabPeriode, u"edPeriode", kPeriodNumber, u"30"),
      rbMinuten(tabPeriode, u"rbMinuten", {kPeriodNumber.left + kNumberWidth + 10, 8, 100, kCheckHeight},
                u"&Minuten", true),
      rbStunden(tabPeriode, u"rbStunden", {kPeriodNumber.left + kNumberWidth + 10, 34, 100, kCheckHeight},
                u"St&unden"),
      tabTag(PageControlPeriod, u"tabTag", u"täglich"),
      rbJedenTag(tabTag, u"rbJedenTag", Choice(0), u"&jeden Tag", true),
      rbAlleTage(tabTag, u"rbAlleTage", kEveryDays, u"&oder alle"),
      edDailyDays(tabTag, u"edDailyDays", NumberAfter(kEveryDays), u"2"),
      LblTage(tabTag, u"LblTage", UnitAfter(NumberAfter(kEveryDays)), u"Tage"),
      tabWoche(PageControlPeriod, u"tabWoche", u"wöchentlich"),
      LblWeekdays(tabWoche, u"LblWeekdays", {4, 8, kPages.width - 8, kLabelHeight},
                  u"An diesen Wochentagen:"),
      Weekdays(MakeWeekdays(tabWoche)),
      rbJedeWoche(tabWoche, u"rbJedeWoche", {4, kWeekChoicesTop, 100, kCheckHeight}, u"&jede Woche", true),
      rbAlleWochen(tabWoche, u"rbAlleWochen", kEveryWeeks, u"ode&r alle"),
      edWeeklyWeeks(tabWoche, u"edWeeklyWeeks", NumberAfter(kEveryWeeks), u"2"),
      LblWochen(tabWoche, u"LblWochen", UnitAfter(NumberAfter(kEveryWeeks)), u"Wochen"),
      tabMonat(PageControlPeriod, u"tabMonat", u"monatlich"),
      LblDays(tabMonat, u"LblDays", {4, kListTop - kLabelHeight - ui::kLabelGap, 150, kLabelHeight},
              u"An den &Tagen:"),
      LVDays(tabMonat, u"LVDays", {4, kListTop, 150, kListHeight}, ui::ListBoxOptions{.checkBoxes = true}),
      LblMonths(tabMonat, u"LblMonths", {170, kListTop - kLabelHeight - ui::kLabelGap, 170, kLabelHeight},
                u"In den &Monaten:"),
      LBMonths(tabMonat, u"LBMonths", {170, kListTop, 170, kListHeight},
               ui::ListBoxOptions{.checkBoxes = true}),
      btnCreateTask(*this, u"btnCreateTask", {kRight - kButtonWidth, kBottomRow, kButtonWidth, kButtonHeight},
                    u"Anlegen") {
  // Entries are added in page order, so a combo index equals a page index in ShowPeriod.
  for (const char16_t* kind : {u"periodisch", u"täglich", u"wöchentlich", u"monatlich"})
    CBSelectPeriod.Add(kind);
  // The three repeat-count fields accept digits only; their defaults of 30, 2 and 2 are set above.
  for (ui::Edit* number : {&edPeriode, &edDailyDays, &edWeeklyWeeks}) number->SetNumbersOnly(true);
  // The monthly day list has 31 numbered rows and then "Letzter", so row index 31 is that extra
  // entry. Months are all added ticked.
  for (int day = 1; day <= 31; ++day) LVDays.Add({.text = text::IntText(day)});
  LVDays.Add({.text = u"Letzter"});
  for (const char16_t* month : {u"Januar", u"Februar", u"März", u"April", u"Mai", u"Juni", u"Juli", u"August",
                                u"September", u"Oktober", u"November", u"Dezember"})
    LBMonths.Add({.text = month, .checked = true});
  // With the tabs hidden, the combo is the only visible page switch.
  PageControlPeriod.SetTabsVisible(false);
  // The combo's index is passed straight on, and ShowPeriod rejects -1, which means no selection.
  CBSelectPeriod.onChange = [this] { ShowPeriod(CBSelectPeriod.SelectedIndex()); };
  ShowPeriod(kDaily);
}

void WizardTaskCard::ShowPeriod(int kind) {
  // Out-of-range kinds, including -1, are ignored, so neither the combo nor the page control gets
  // an index outside the pages.
  if (kind < 0 || kind >= PageControlPeriod.PageCount()) return;
  // Setting the combo here keeps it in step when ShowPeriod is called from code, such as the
  // constructor's kDaily start.
  CBSelectPeriod.SetSelectedIndex(kind);
  PageControlPeriod.SetActivePage(kind);
}

}  // namespace zn::app::wizard
