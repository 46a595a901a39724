/*
 * Turns the task card's control values into a schedule. The start time is always copied, but of
 * the other fields only those of the tab chosen in CBSelectPeriod are.
 */
#include "app/backupwizard/TaskCardInput.h"

#include "text/Numbers.h"
#include "text/Trim.h"

namespace zn::app::wizard {
namespace {

int Number(const std::u16string& field) {
  // Blanks around the text are trimmed first, so " 12 " gives 12; empty or non-numeric text gives
  // 0.
  return text::ParseInt(text::Trim(field)).value_or(0);
}

}  // namespace

automation::TaskSchedule ScheduleOf(const TaskCardInput& input) {
  automation::TaskSchedule schedule;
  schedule.start = input.start;
  switch (input.CBSelectPeriod) {
    case PeriodChoice::Periodic:
      schedule.kind = automation::ScheduleKind::Periodic;
      schedule.period = Number(input.edPeriode);
      // For example, edPeriode "30" with minutes true gives every 30 minutes; with minutes false
      // it gives every 30 hours.
      schedule.unit = input.minutes ? automation::PeriodUnit::Minutes : automation::PeriodUnit::Hours;
      break;
    case PeriodChoice::Daily:
      schedule.kind = automation::ScheduleKind::Daily;
      schedule.everyDay = input.everyDay;
      // "jeden Tag" takes precedence over the count field: with everyDay true the interval is 1,
      // whatever edDailyDays holds.
      schedule.dailyDays = input.everyDay ? 1 : Number(input.edDailyDays);
      break;
    case PeriodChoice::Weekly:
      schedule.kind = automation::ScheduleKind::Weekly;
      schedule.weekdays = input.weekdays;
      schedule.everyWeek = input.everyWeek;
      // The same rule applies to weeks. The weekdays are copied even when no day is ticked.
      schedule.weeklyWeeks = input.everyWeek ? 1 : Number(input.edWeeklyWeeks);
      break;
    case PeriodChoice::Monthly:
      schedule.kind = automation::ScheduleKind::Monthly;
      schedule.monthDays = input.LVDays;
      // Day index 31 stands for the month's last day; both arrays are copied as they are.
      schedule.months = input.LBMonths;
      break;
  }
  return schedule;
}

}  // namespace zn::app::wizard
