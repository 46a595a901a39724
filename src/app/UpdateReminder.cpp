/*
 * Decides whether to ask about an update search: a stored period in days, zero or less meaning
 * off, is compared with the days since the last stored reminder date, and the user answers a
 * yes/no message box.
 */
#include "app/UpdateReminder.h"

#include <algorithm>

#include "foundation/DateFormat.h"
#include "foundation/MessageBox.h"
#include "foundation/SettingKeys.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::app {
namespace {

constexpr int kLongestPeriod = 99;

constexpr char16_t kReminderCaption[] = u"Suche nach Software-Update";
constexpr char16_t kReminderText[] =
    u"%s Tage sind seit der letzten Update-Suche vergangen!\r\rDamit Sie immer mit der aktuellen Version der "
    u"Software arbeiten, empfiehlt es sich, regelmäßig nach einem Update Ausschau zu halten.\r\nMöchten Sie "
    u"nach "
    u"einer neuen Version der Software suchen lassen?";

// Days since 1 March of year 0 in the proleptic Gregorian calendar.
int64_t DayNumber(const platform::DateTime& date) {
  const int y = date.year - (date.month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Example: 1 March 2000 gives 5 × 146097 = 730485, and 15 January 2001 is day 320 of that year,
  // 730805, so the two lie 320 days apart.
  return int64_t{era} * 146097 + dayOfEra;
}

}  // namespace

bool UpdateReminderDue(foundation::SettingsStore& settings, platform::Locale& locale,
                       platform::Prompter& prompter, bool unattended) {
  namespace keys = foundation::keys;
  if (unattended) return false;
  const int period = settings.ReadSettingInteger(keys::kUpdOUPeriod);
  if (period <= 0) return false;
  const platform::DateTime today = locale.Now();
  const std::u16string last = settings.ReadSettingString(keys::kUpdLastInfoDate);
  // The first run only stores today, so the period is counted from then.
  if (last.empty()) {
    settings.WriteSettingString(keys::kUpdLastInfoDate, foundation::FormatDateDMY(today));
    return false;
  }
  const int64_t days = DayNumber(today) - DayNumber(foundation::ParseDateFlexible(last, today.year));
  // Periods above 99 are capped: with 120 set, the question comes after 99 days; a stored date in
  // the future gives a negative count and no question.
  if (days < std::min(period, kLongestPeriod)) return false;

  const int answer =
      foundation::ShowMessageBox(prompter, text::Format(kReminderText, {text::IntText(days)}),
                                 kReminderCaption, foundation::kMsgInformation, foundation::kBtnYesNo);
  // Today is stored whether the answer is yes or no, so the next question waits a full period.
  settings.WriteSettingString(keys::kUpdLastInfoDate, foundation::FormatDateDMY(today));
  return answer == platform::kIdYes;
}

}  // namespace zn::app
