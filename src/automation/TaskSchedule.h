#pragma once
// When a scheduled backup runs, and its task definition in the Task Scheduler 1.2 XML schema.

#include <array>
#include <string>
#include <string_view>

#include "platform/Locale.h"

namespace zn::automation {

enum class ScheduleKind { Periodic, Daily, Weekly, Monthly };
enum class PeriodUnit { Minutes, Hours };

struct TaskSchedule {
  ScheduleKind kind = ScheduleKind::Daily;
  platform::DateTime start;  // date, hour and minute are used

  // Periodic: every period minutes or hours from the start.
  int period = 1;
  PeriodUnit unit = PeriodUnit::Hours;
  // Daily: every day, or every dailyDays days.
  bool everyDay = true;
  int dailyDays = 1;
  // Weekly: the ticked days, Monday first; every week, or every weeklyWeeks weeks.
  std::array<bool, 7> weekdays{};
  bool everyWeek = true;
  int weeklyWeeks = 1;
  // Monthly: the ticked days 1 to 31 (index 0 to 30) and the last day (index 31), and months.
  std::array<bool, 32> monthDays{};
  std::array<bool, 12> months{};
};

struct TaskXml {
  std::u16string text;     // the definition when the schedule passed its checks
  std::u16string problem;  // otherwise the German message for the user
};

// The task definition that starts command with arguments (both quoted in the definition). The
// text begins with the declaration of UTF-16; write it with WriteUtf16File.
TaskXml BuildTaskXml(const TaskSchedule& schedule, std::u16string_view command,
                     std::u16string_view arguments);

// Text as XML character data: & < > " ' escaped.
std::u16string EscapeXmlText(std::u16string_view text);

}  // namespace zn::automation
