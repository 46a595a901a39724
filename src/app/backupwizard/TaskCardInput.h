#pragma once
// The controls of the task card ("10 Aufgabenplaner") as the view reads them, and the schedule
// they stand for.

#include <array>
#include <string>

#include "automation/TaskSchedule.h"
#include "platform/Locale.h"

namespace zn::app::wizard {

// The entries of CBSelectPeriod, in order; each selects its tab (tabPeriode, tabTag, tabWoche,
// tabMonat).
enum class PeriodChoice : int { Periodic = 0, Daily = 1, Weekly = 2, Monthly = 3 };

struct TaskCardInput {
  std::u16string edtaskName;
  PeriodChoice CBSelectPeriod = PeriodChoice::Daily;  // the daily tab is preselected
  platform::DateTime start;                           // the date and time pickers; seconds unused
  // tabPeriode: every edPeriode "Minuten" (minutes true) or "Stunden".
  std::u16string edPeriode = u"1";
  bool minutes = false;
  // tabTag: "jeden Tag" or "oder alle" edDailyDays days.
  bool everyDay = true;
  std::u16string edDailyDays = u"1";
  // tabWoche: Monday first; "jede Woche" or "oder alle" edWeeklyWeeks weeks.
  std::array<bool, 7> weekdays{};
  bool everyWeek = true;
  std::u16string edWeeklyWeeks = u"1";
  // tabMonat: LVDays "1" to "31" and "Last" (index 31), LBMonths January first.
  std::array<bool, 32> LVDays{};
  std::array<bool, 12> LBMonths{};
};

// The schedule of the selected tab. Numbers that are not numbers read as 0, which the schedule's
// own checks refuse with their message.
automation::TaskSchedule ScheduleOf(const TaskCardInput& input);

}  // namespace zn::app::wizard
