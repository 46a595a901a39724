/*
 * Tests BuildTaskXml, which turns a TaskSchedule, a program path and a task file into Task
 * Scheduler XML or into a problem message with empty text. The helpers strip layout with Compact
 * and cut out the trigger part, so each test compares one trigger exactly. The last test pins the
 * UTF-16 file bytes the XML is written in.
 */
#include <gtest/gtest.h>

#include "automation/Messages.h"
#include "automation/TaskSchedule.h"
#include "support/Printing.h"
#include "text/Utf.h"

namespace zn::automation {
namespace {

constexpr char16_t kProgram[] = u"C:\\Program Files\\Zentrova\\zentrova.exe";
constexpr char16_t kTask[] = u"C:\\Aufgaben\\Woche.zvt";

TaskSchedule Starting(ScheduleKind kind) {
  TaskSchedule schedule;
  schedule.kind = kind;
  schedule.start = {2026, 1, 5, 7, 5, 0, 0};
  return schedule;
}

// The problem is expected to be empty, so a refused schedule shows its message here.
std::u16string Xml(const TaskSchedule& schedule) {
  TaskXml xml = BuildTaskXml(schedule, kProgram, kTask);
  EXPECT_EQ(xml.problem, u"") << test::PrintToString(xml.problem);
  return xml.text;
}

// The text between the trigger's opening and closing tags, without indentation and line breaks.
std::u16string Compact(std::u16string_view text) {
  // Drops CR and LF and the spaces at the start of each line only, so spaces inside a line, as in
  // "<Monday />", stay.
  std::u16string out;
  bool lineStart = true;
  for (char16_t c : text) {
    if (c == u'\r' || c == u'\n') {
      lineStart = true;
      continue;
    }
    if (lineStart && c == u' ') continue;
    lineStart = false;
    out.push_back(c);
  }
  return out;
}

std::u16string Triggers(const TaskSchedule& schedule) {
  std::u16string xml = Compact(Xml(schedule));
  size_t from = xml.find(u"<Triggers>"), to = xml.find(u"</Triggers>");
  // The offset 10 is the length of "<Triggers>", so the result runs from just after it up to
  // "</Triggers>".
  return xml.substr(from + 10, to - from - 10);
}

TEST(TaskSchedule, WeeklyExample) {
  TaskSchedule schedule = Starting(ScheduleKind::Weekly);
  schedule.weekdays[0] = schedule.weekdays[4] = true;  // Monday and Friday
  // With everyWeek false, weeklyWeeks becomes WeeksInterval 2; the days are listed in week order.
  schedule.everyWeek = false;
  schedule.weeklyWeeks = 2;
  EXPECT_EQ(Triggers(schedule),
            u"<CalendarTrigger><StartBoundary>2026-01-05T07:05:00</StartBoundary><Enabled>true</Enabled>"
            u"<ScheduleByWeek><DaysOfWeek><Monday /><Friday /></DaysOfWeek><WeeksInterval>2</WeeksInterval>"
            u"</ScheduleByWeek></CalendarTrigger>");
}

TEST(TaskSchedule, PeriodicExample) {
  TaskSchedule schedule = Starting(ScheduleKind::Periodic);
  schedule.period = 30;
  // 30 minutes is written as the ISO 8601 duration PT30M, and 4 hours below as PT4H.
  schedule.unit = PeriodUnit::Minutes;
  EXPECT_EQ(Triggers(schedule),
            u"<TimeTrigger><Repetition><Interval>PT30M</Interval><StopAtDurationEnd>false</StopAtDurationEnd>"
            u"</Repetition><StartBoundary>2026-01-05T07:05:00</StartBoundary><Enabled>true</Enabled></"
            u"TimeTrigger>");
  schedule.period = 4;
  schedule.unit = PeriodUnit::Hours;
  EXPECT_NE(Triggers(schedule).find(u"<Interval>PT4H</Interval>"), std::u16string::npos);
}

TEST(TaskSchedule, DailyAndMonthly) {
  TaskSchedule daily = Starting(ScheduleKind::Daily);
  daily.dailyDays = 0;  // not looked at for "jeden Tag"
  EXPECT_NE(Triggers(daily).find(u"<ScheduleByDay><DaysInterval>1</DaysInterval></ScheduleByDay>"),
            std::u16string::npos);
  // Only with everyDay false is dailyDays used, as DaysInterval 3.
  daily.everyDay = false;
  daily.dailyDays = 3;
  EXPECT_NE(Triggers(daily).find(u"<DaysInterval>3</DaysInterval>"), std::u16string::npos);

  TaskSchedule monthly = Starting(ScheduleKind::Monthly);
  // Index i means day i + 1, so 0 gives 1 and 14 gives 15; index 31 gives "Last".
  monthly.monthDays[0] = monthly.monthDays[14] = monthly.monthDays[31] = true;
  // Month index 0 is January and index 6 is July.
  monthly.months[0] = monthly.months[6] = true;
  EXPECT_NE(
      Triggers(monthly).find(u"<Enabled>true</Enabled><ScheduleByMonth><DaysOfMonth><Day>1</Day><Day>15</Day>"
                             u"<Day>Last</Day></DaysOfMonth><Months><January /><July /></Months>"
                             u"</ScheduleByMonth></CalendarTrigger>"),
      std::u16string::npos)
      << test::PrintToString(Triggers(monthly));
}

TEST(TaskSchedule, TheWholeDefinition) {
  TaskSchedule schedule = Starting(ScheduleKind::Daily);
  std::u16string xml = Xml(schedule);
  // The declaration names UTF-16, matching the bytes Utf16FileBytes writes.
  EXPECT_TRUE(xml.starts_with(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"));
  EXPECT_EQ(
      Compact(xml.substr(xml.find(u"\r\n") + 2)),
      u"<Task version=\"1.2\" xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\"><Triggers>"
      u"<CalendarTrigger><StartBoundary>2026-01-05T07:05:00</StartBoundary><Enabled>true</Enabled>"
      u"<ScheduleByDay><DaysInterval>1</DaysInterval></ScheduleByDay></CalendarTrigger></Triggers>"
      u"<Settings><StartWhenAvailable>true</StartWhenAvailable></Settings><Actions Context=\"Author\"><Exec>"
      u"<Command>\"C:\\Program Files\\Zentrova\\zentrova.exe\"</Command>"
      u"<Arguments>\"C:\\Aufgaben\\Woche.zvt\"</Arguments></Exec></Actions></Task>");
}

TEST(TaskSchedule, UserTextIsEscapedForXml) {
  TaskXml xml =
      BuildTaskXml(Starting(ScheduleKind::Daily), u"C:\\Jürgen & Söhne\\<z>.exe", u"D:\\A'b\"c.zvt");
  EXPECT_NE(xml.text.find(u"<Command>\"C:\\Jürgen &amp; Söhne\\&lt;z&gt;.exe\"</Command>"),
            std::u16string::npos)
      << "letters stay as they are: the XML is UTF-16, and HTML names such as &uuml; are not XML";
  // ' and " become &apos; and &quot;.
  EXPECT_NE(xml.text.find(u"<Arguments>\"D:\\A&apos;b&quot;c.zvt\"</Arguments>"), std::u16string::npos);
}

TEST(TaskSchedule, Checks) {
  std::u16string tooSmall = u"Der Wert darf nicht kleiner als 1 sein!";
  auto periodic = Starting(ScheduleKind::Periodic);
  periodic.period = 0;
  auto daily = Starting(ScheduleKind::Daily);
  daily.everyDay = false;
  daily.dailyDays = 0;
  auto weeklyNoDay = Starting(ScheduleKind::Weekly);
  auto weeklyNoWeeks = Starting(ScheduleKind::Weekly);
  weeklyNoWeeks.weekdays[2] = true;
  weeklyNoWeeks.everyWeek = false;
  // -1 is below 1 and so is too small.
  weeklyNoWeeks.weeklyWeeks = -1;
  auto monthlyNoDay = Starting(ScheduleKind::Monthly);
  monthlyNoDay.months[3] = true;
  auto monthlyNoMonth = Starting(ScheduleKind::Monthly);
  monthlyNoMonth.monthDays[31] = true;
  struct Case {
    TaskSchedule schedule;
    std::u16string problem;
  } cases[] = {
      {periodic, tooSmall},
      {daily, tooSmall},
      {weeklyNoDay, u"Sie müssen mindestens einen Wochentag angeben!"},
      {weeklyNoWeeks, tooSmall},
      {monthlyNoDay, u"Sie müssen mindestens einen Wochentag angeben!"},
      {monthlyNoMonth, u"Sie müssen mindestens einen Monat angeben!"},
  };
  for (const auto& c : cases) {
    TaskXml xml = BuildTaskXml(c.schedule, kProgram, kTask);
    EXPECT_EQ(xml.problem, c.problem);
    // Whenever a problem is reported, the text is empty.
    EXPECT_EQ(xml.text, u"");
  }
}

TEST(TaskSchedule, Utf16FileWithByteOrderMark) {
  // The FF FE byte order mark comes first, then each unit little-endian: '<' as 3C 00, ä as E4 00,
  // € (U+20AC) as AC 20.
  EXPECT_EQ(text::Utf16FileBytes(u"<ä€"), std::string("\xFF\xFE<\0\xE4\0\xAC\x20", 8));
}

}  // namespace
}  // namespace zn::automation
