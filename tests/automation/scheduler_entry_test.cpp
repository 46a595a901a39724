/*
 * Drives CreateSchedulerEntry through a fake platform that records started processes, written
 * files and shown prompts. The entry is checked in a fixed order: the name and the schedule are
 * refused before any file is written or process started. Only then is the UTF-16 XML written to a
 * temporary path and schtasks started directly. Separate tests pin the quoting rule QuoteArgument
 * applies to command-line arguments.
 */
#include <gtest/gtest.h>

#include "automation/Messages.h"
#include "automation/SchedulerEntry.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::automation {
namespace {

class SchedulerEntryTest : public testing::Test {
 protected:
  SchedulerEntryTest() {
    // The leading and trailing spaces show that names are trimmed: the older-Windows test expects
    // the name without them.
    request_.name = u"  Tägliche Sicherung ";
    request_.schedule.start = {2026, 12, 14, 8, 0, 0, 0};
    request_.program = u"C:\\Program Files\\Zentrova\\zentrova.exe";
    request_.taskFile = u"C:\\Users\\Anna\\AppData\\Roaming\\Zentrova\\parameter\\Täglich.zvt";
  }

  // The tests expect CreateSchedulerEntry to write the XML to exactly this path under the fake
  // platform. The path appears in the command line and in the check that refused names write
  // nothing.
  const std::u16string xmlPath_ = u"C:\\Users\\Anna\\AppData\\Local\\Temp\\ZNTTask_261212-103000.xml";
  SchedulerRequest request_;
  test::FakePlatform fake_;
};

TEST_F(SchedulerEntryTest, RefusedNames) {
  struct Case {
    std::u16string name;
    std::u16string message;
  } cases[] = {
      {u"", u"Sie müssen einen eindeutigen Namen für den Eintrag im Windows Aufgabenplaner angeben!"},
      {u"   ", u"Sie müssen einen eindeutigen Namen für den Eintrag im Windows Aufgabenplaner angeben!"},
      {u"Sicherung/1", u"Das Zeichen / darf nicht im Namen verwendet werden!"},
      {u"a|b*c", u"Das Zeichen | darf nicht im Namen verwendet werden!"},
      {u"Sag \"Hallo\"", u"Das Zeichen \" darf nicht im Namen verwendet werden!"},
      {u"C:Sicherung", u"Das Zeichen : darf nicht im Namen verwendet werden!"},
      {u"Ordner\\Name", u"Das Zeichen \\ darf nicht im Namen verwendet werden!"},
      {u"<x>", u"Das Zeichen < darf nicht im Namen verwendet werden!"},
      {u"x>", u"Das Zeichen > darf nicht im Namen verwendet werden!"},
      {u"Wann?", u"Das Zeichen ? darf nicht im Namen verwendet werden!"},
  };
  for (const auto& c : cases) {
    request_.name = c.name;
    EXPECT_EQ(CreateSchedulerEntry(fake_.platform, request_), SchedulerResult::NameRefused);
    // This is an ASSERT so that back() is never called on an empty list.
    ASSERT_FALSE(fake_.prompter.shown().empty());
    // Only the first forbidden character is reported, so "a|b*c" names | rather than *, and "<x>"
    // names <.
    EXPECT_EQ(fake_.prompter.shown().back().text, c.message);
  }
  // Refusal happens before any file or process is created.
  EXPECT_TRUE(fake_.processes.started.empty());
  EXPECT_FALSE(fake_.files.FileExists(xmlPath_));
}

TEST_F(SchedulerEntryTest, RegistersThroughSchtasksWithoutACommandInterpreter) {
  request_.name = u"Büro & Co ^ 100% \"sicher\"";
  // Even where &, ^ and % are fine, a double quote is still refused.
  EXPECT_EQ(CreateSchedulerEntry(fake_.platform, request_), SchedulerResult::NameRefused) << "the quote";
  request_.name = u" Büro & Co ^ 100%!";
  // The leading space is trimmed and the trailing "!" is kept.
  EXPECT_EQ(CreateSchedulerEntry(fake_.platform, request_), SchedulerResult::Created);
  ASSERT_EQ(fake_.processes.started.size(), 1u);
  // schtasks is started by its full path with no interpreter in between, so &, ^ and % reach it
  // unescaped. The name sits under a folder prefix, and /F replaces an existing task of that name.
  EXPECT_EQ(fake_.processes.started[0], u"\"C:\\Windows\\System32\\schtasks.exe\" /CREATE /XML \"" +
                                            xmlPath_ + u"\" /F /TN \"Zentrova\\Büro & Co ^ 100%!\"");
  std::string bytes = fake_.files.Content(xmlPath_);
  // The file starts with the FF FE byte order mark, followed by '<' as a little-endian 16-bit
  // unit.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE<\0", 4));
  EXPECT_EQ(fake_.prompter.shown().back().text, messages::kTaskCreated);
  EXPECT_EQ(fake_.prompter.shown().back().caption, u"Zentrova");
}

TEST_F(SchedulerEntryTest, BeforeWindows10WithoutTheFolder) {
  // With this older version the name gets no folder prefix but is still trimmed.
  fake_.system.version = {2, 6, 1, 7601, u"Service Pack 1"};
  EXPECT_EQ(CreateSchedulerEntry(fake_.platform, request_), SchedulerResult::Created);
  ASSERT_EQ(fake_.processes.started.size(), 1u);
  EXPECT_TRUE(fake_.processes.started[0].ends_with(u" /F /TN \"Tägliche Sicherung\""));
}

TEST_F(SchedulerEntryTest, FailureShowsTheCommand) {
  // Any nonzero exit code counts as failure.
  fake_.processes.exitCode = 1;
  EXPECT_EQ(CreateSchedulerEntry(fake_.platform, request_), SchedulerResult::Failed);
  ASSERT_EQ(fake_.processes.started.size(), 1u);
  // The message ends with the exact command line that was started, after two CRLF pairs.
  EXPECT_EQ(
      fake_.prompter.shown().back().text,
      u"Die Einbindung in den Aufgabenplaner ist fehlgeschlagen: \r\n\r\n" + fake_.processes.started[0]);
}

TEST_F(SchedulerEntryTest, ARefusedScheduleStartsNothing) {
  // A weekly schedule with no weekday ticked is refused with the same text BuildTaskXml reports,
  // and nothing is started.
  request_.schedule.kind = ScheduleKind::Weekly;
  EXPECT_EQ(CreateSchedulerEntry(fake_.platform, request_), SchedulerResult::ScheduleRefused);
  EXPECT_EQ(fake_.prompter.shown().back().text, u"Sie müssen mindestens einen Wochentag angeben!");
  EXPECT_TRUE(fake_.processes.started.empty());
}

TEST(QuoteArgument, ParsesBackUnchanged) {
  struct Case {
    std::u16string argument;
    std::u16string quoted;
  } cases[] = {
      {u"a b", u"\"a b\""},
      {u"C:\\Temp\\x.xml", u"\"C:\\Temp\\x.xml\""},
      {u"C:\\Temp\\", u"\"C:\\Temp\\\\\""},
      {u"a\"b", u"\"a\\\"b\""},
      {u"a\\\"b", u"\"a\\\\\\\"b\""},
      {u"", u"\"\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QuoteArgument(c.argument), c.quoted) << test::PrintToString(c.argument);
}

}  // namespace
}  // namespace zn::automation
