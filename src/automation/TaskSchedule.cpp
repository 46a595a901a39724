/*
 * Builds the Task Scheduler XML for a scheduled backup as plain UTF-16 text. BuildTaskXml asks
 * Trigger for the trigger element first. Trigger checks the schedule for its kind and returns
 * either the element text or a message for the user. A message stops the build and leaves the text
 * empty. QuotedXml escapes and quotes the command and the arguments before they go into the Exec
 * action.
 */
#include "automation/TaskSchedule.h"

#include "automation/Messages.h"
#include "text/Numbers.h"

namespace zn::automation {

namespace {

constexpr std::u16string_view kWeekdays[7] = {u"Monday", u"Tuesday",  u"Wednesday", u"Thursday",
                                              u"Friday", u"Saturday", u"Sunday"};
constexpr std::u16string_view kMonths[12] = {u"January",   u"February", u"March",    u"April",
                                             u"May",       u"June",     u"July",     u"August",
                                             u"September", u"October",  u"November", u"December"};

std::u16string TwoDigits(int value) {
  // Only the last two decimal digits are kept: 7 gives "07" and 123 gives "23".
  value %= 100;
  return {char16_t(u'0' + value / 10), char16_t(u'0' + value % 10)};
}

std::u16string StartBoundary(const platform::DateTime& start) {
  // The year is written in full and every other part with two digits; seconds are always 00 and no
  // time zone offset is added.
  return text::IntText(start.year) + u"-" + TwoDigits(start.month) + u"-" + TwoDigits(start.day) + u"T" +
         TwoDigits(start.hour) + u":" + TwoDigits(start.minute) + u":00";
}

std::u16string TooSmall() {
  // The message is filled with the lower bound 1.
  return messages::Filled(messages::kValueTooSmall, u"1");
}

std::u16string Element(std::u16string_view indent, std::u16string_view name, std::u16string_view value) {
  return std::u16string(indent) + u"<" + std::u16string(name) + u">" + std::u16string(value) + u"</" +
         std::u16string(name) + u">\r\n";
}

template <size_t N>
bool AnyTicked(const std::array<bool, N>& ticks) {
  for (bool ticked : ticks) {
    if (ticked) return true;
  }
  return false;
}

// The trigger element with its content, or a problem.
TaskXml Trigger(const TaskSchedule& s) {
  std::u16string start =
      Element(u"      ", u"StartBoundary", StartBoundary(s.start)) + Element(u"      ", u"Enabled", u"true");
  switch (s.kind) {
    case ScheduleKind::Periodic: {
      if (s.period < 1) return {u"", TooSmall()};
      // A period of 15 in minutes gives "PT15M"; 2 in hours gives "PT2H".
      std::u16string interval =
          u"PT" + text::IntText(s.period) + (s.unit == PeriodUnit::Minutes ? u"M" : u"H");
      return {u"    <TimeTrigger>\r\n      <Repetition>\r\n" + Element(u"        ", u"Interval", interval) +
                  Element(u"        ", u"StopAtDurationEnd", u"false") + u"      </Repetition>\r\n" + start +
                  u"    </TimeTrigger>\r\n",
              u""};
    }
    case ScheduleKind::Daily: {
      // dailyDays is checked only when everyDay is off, because everyDay forces an interval of 1.
      if (!s.everyDay && s.dailyDays < 1) return {u"", TooSmall()};
      int days = s.everyDay ? 1 : s.dailyDays;
      return {u"    <CalendarTrigger>\r\n" + start + u"      <ScheduleByDay>\r\n" +
                  Element(u"        ", u"DaysInterval", text::IntText(days)) +
                  u"      </ScheduleByDay>\r\n    </CalendarTrigger>\r\n",
              u""};
    }
    case ScheduleKind::Weekly: {
      if (!s.everyWeek && s.weeklyWeeks < 1) return {u"", TooSmall()};
      // The interval is checked before the weekdays, so a bad interval is reported first.
      if (!AnyTicked(s.weekdays)) return {u"", messages::kNoWeekday};
      std::u16string days;
      for (size_t i = 0; i < 7; ++i) {
        // Weekdays are written as empty elements from Monday to Sunday, in array index order.
        if (s.weekdays[i]) days += u"          <" + std::u16string(kWeekdays[i]) + u" />\r\n";
      }
      int weeks = s.everyWeek ? 1 : s.weeklyWeeks;
      return {u"    <CalendarTrigger>\r\n" + start + u"      <ScheduleByWeek>\r\n        <DaysOfWeek>\r\n" +
                  days + u"        </DaysOfWeek>\r\n" +
                  Element(u"        ", u"WeeksInterval", text::IntText(weeks)) +
                  u"      </ScheduleByWeek>\r\n    </CalendarTrigger>\r\n",
              u""};
    }
    case ScheduleKind::Monthly: {
      if (!AnyTicked(s.monthDays)) return {u"", messages::kNoWeekday};
      if (!AnyTicked(s.months)) return {u"", messages::kNoMonth};
      std::u16string days, months;
      for (size_t i = 0; i < 32; ++i) {
        if (s.monthDays[i])
          days += Element(u"          ", u"Day", i < 31 ? text::IntText(int(i) + 1) : u"Last");
      }
      for (size_t i = 0; i < 12; ++i) {
        if (s.months[i]) months += u"          <" + std::u16string(kMonths[i]) + u" />\r\n";
      }
      return {u"    <CalendarTrigger>\r\n" + start + u"      <ScheduleByMonth>\r\n        <DaysOfMonth>\r\n" +
                  days + u"        </DaysOfMonth>\r\n        <Months>\r\n" + months +
                  u"        </Months>\r\n      </ScheduleByMonth>\r\n    </CalendarTrigger>\r\n",
              u""};
    }
  }
  // Reached only for a kind outside the four enumerators; text and problem are then both empty.
  return {};
}

// In double quotes, as the scheduler takes a path with blanks.
std::u16string QuotedXml(std::u16string_view text) {
  std::u16string out(1, u'"');
  // Only the text is escaped and the surrounding quotes stay literal, so a quote inside a path
  // becomes &quot;.
  out += EscapeXmlText(text);
  out += u'"';
  return out;
}

}  // namespace

std::u16string EscapeXmlText(std::u16string_view text) {
  std::u16string out;
  // Each character is looked at once, so the & of an entity already inserted is never escaped
  // again.
  for (char16_t c : text) {
    switch (c) {
      case u'&':
        out += u"&amp;";
        break;
      case u'<':
        out += u"&lt;";
        break;
      case u'>':
        out += u"&gt;";
        break;
      case u'"':
        out += u"&quot;";
        break;
      case u'\'':
        out += u"&apos;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

TaskXml BuildTaskXml(const TaskSchedule& schedule, std::u16string_view command,
                     std::u16string_view arguments) {
  TaskXml trigger = Trigger(schedule);
  // A failed check is passed on unchanged, with empty text.
  if (!trigger.problem.empty()) return trigger;
  std::u16string xml =
      u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
      u"<Task version=\"1.2\" xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\">\r\n"
      u"  <Triggers>\r\n" +
      trigger.text +
      u"  </Triggers>\r\n"
      u"  <Settings>\r\n"
      u"    <StartWhenAvailable>true</StartWhenAvailable>\r\n"
      u"  </Settings>\r\n"
      u"  <Actions Context=\"Author\">\r\n"
      u"    <Exec>\r\n" +
      Element(u"      ", u"Command", QuotedXml(command)) +
      Element(u"      ", u"Arguments", QuotedXml(arguments)) +
      u"    </Exec>\r\n"
      u"  </Actions>\r\n"
      u"</Task>\r\n";
  return {xml, u""};
}

}  // namespace zn::automation
