// Task files, scheduler entries and shortcuts over the real Windows services (Wine).
#include <gtest/gtest.h>

#include <windows.h>

#include "automation/Messages.h"
#include "automation/SchedulerEntry.h"
#include "automation/TaskFile.h"
#include "automation/TaskShortcut.h"
#include "foundation/Paths.h"
#include "platform/win32/Win32Platform.h"
#include "support/FakeDpapi.h"
#include "support/MovedShellFolders.h"
#include "support/Printing.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "text/Case.h"
#include "text/Numbers.h"

namespace zn::automation {
namespace {

// Member order matters, because members initialise in declaration order. tmp_, adapters_ and
// prompter_ are built before folders_, which needs tmp_.path() and the adapters, and platform_ is
// built last from all of them.
class Win32Automation : public testing::Test {
 protected:
  test::TempFolder tmp_;
  platform::Win32Adapters adapters_;
  test::ScriptedPrompter prompter_;
  // The desktop, roaming data and temp folders are redirected into subfolders of the temporary
  // folder, so shortcuts and task files land there instead of in the user's own folders.
  test::MovedShellFolders folders_{adapters_.folders,
                                   adapters_.files,
                                   tmp_.path(),
                                   {{platform::ShellFolder::Desktop, u"Desktop"},
                                    {platform::ShellFolder::RoamingAppData, u"Roaming"},
                                    {platform::ShellFolder::Temp, u"Temp"}}};
  // Folders and prompter are replaced here; the remaining services come from the Win32 adapters.
  platform::Platform platform_ =
      platform::Overridden(adapters_.Bind(), {.folders = &folders_, .prompter = &prompter_});

  // Returns the folder under the system folder where the scheduler keeps registered entries as
  // files; the tests check an entry's presence there.
  std::u16string TasksFolder() {
    return foundation::WithBackslash(adapters_.folders.Path(platform::ShellFolder::System)) + u"Tasks\\";
  }
  // Starts schtasks.exe hidden, by its full quoted path in the system folder, and returns the Run
  // result, which the tests compare with 0.
  int Schtasks(const std::u16string& arguments) {
    return adapters_.processes.Run(
        u"\"" + foundation::WithBackslash(adapters_.folders.Path(platform::ShellFolder::System)) +
            u"schtasks.exe\" " + arguments,
        platform::kSwHide, true, nullptr);
  }
};

TEST_F(Win32Automation, PasswordProtectedForThisUser) {
  TaskFile task;
  task.profileName = u"Outlook";
  // The password mixes a non-ASCII letter, spaces and an ampersand.
  task.password = u"Frühling 2026 & mehr";
  std::u16string path = tmp_ / u"Aufgabe.zvt";
  ASSERT_EQ(WriteTaskFile(platform_, path, task), 0u);
  // The password's single-byte form must not appear in the written file, which shows it is stored
  // protected rather than as plain text.
  EXPECT_EQ(tmp_.Read(u"Aufgabe.zvt").find("Fr\xFChling"), std::string::npos);
  auto read = ReadTaskFile(platform_, path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->password, task.password);
  EXPECT_EQ(read->passwordForm, PasswordForm::Protected);

  // A value protected elsewhere (here: by the stand-in) does not open.
  test::FakeDpapi foreign;
  // ReadTaskPassword reports a value that this user cannot unprotect through its form, Unreadable.
  auto value = ProtectTaskPassword(foreign, u"geheim");
  ASSERT_TRUE(value);
  EXPECT_EQ(ReadTaskPassword(platform_, *value).form, PasswordForm::Unreadable);
}

TEST_F(Win32Automation, SchedulerEntryRegisteredAndFoundAgain) {
  SchedulerRequest request;
  // The process id keeps the names of concurrent runs apart, and the ampersand, percent sign,
  // caret and umlaut check that the name survives quoting on the schtasks command line.
  request.name = u"ZN Test " + text::IntText(GetCurrentProcessId()) + u" & 100% ^ Büro";
  request.schedule.kind = ScheduleKind::Weekly;
  request.schedule.start = {2026, 12, 14, 8, 0, 0, 0};
  // Two weekday flags are set, and the schedule repeats every second week.
  request.schedule.weekdays[0] = request.schedule.weekdays[4] = true;
  request.schedule.everyWeek = false;
  request.schedule.weeklyWeeks = 2;
  request.program = u"C:\\Program Files\\Zentrova\\zentrova.exe";
  request.taskFile = tmp_ / u"Wöchentlich & mehr.zvt";

  // On failure, the last shown message is printed to explain it.
  ASSERT_EQ(CreateSchedulerEntry(platform_, request), SchedulerResult::Created)
      << test::PrintToString(prompter_.shown().back().text);
  EXPECT_EQ(prompter_.shown().back().text, messages::kTaskCreated);
  // Entries are stored as files in a subfolder of the scheduler's folder, so finding the file
  // proves the registration without parsing schtasks output.
  std::u16string stored = TasksFolder() + u"Zentrova\\" + request.name;
  DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t*>(stored.c_str()));
  EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES) << test::PrintToString(stored);
  // The entry is deleted again, with /F forcing it, so repeated runs leave nothing behind.
  EXPECT_EQ(Schtasks(u"/Delete /F /TN " + QuoteArgument(u"Zentrova\\" + request.name)), 0);
}

TEST_F(Win32Automation, FailingRegistrationShowsTheMessage) {
  SchedulerRequest request;
  request.name = std::u16string(300, u'x');  // longer than a file name may be
  request.schedule.start = {2026, 12, 14, 8, 0, 0, 0};
  request.program = u"C:\\Program Files\\Zentrova\\zentrova.exe";
  request.taskFile = tmp_ / u"Täglich.zvt";
  // The expected message starts with a fixed line and a quote and ends with the tail of the
  // schtasks arguments, so the user sees the command that failed.
  EXPECT_EQ(CreateSchedulerEntry(platform_, request), SchedulerResult::Failed);
  ASSERT_FALSE(prompter_.shown().empty());
  std::u16string text = prompter_.shown().back().text;
  EXPECT_TRUE(text.starts_with(u"Die Einbindung in den Aufgabenplaner ist fehlgeschlagen: \r\n\r\n\""))
      << test::PrintToString(text);
  EXPECT_TRUE(text.ends_with(u" /F /TN \"Zentrova\\" + request.name + u"\""));
}

TEST_F(Win32Automation, ShortcutReadBack) {
  TaskFile task;
  task.profileName = u"Outlook";
  TaskShortcutRequest request;
  std::u16string desktop = folders_.Path(platform::ShellFolder::Desktop);
  // The shortcut name contains a space and an umlaut, and both must also reach the task file name.
  request.chosenPath = desktop + u"\\Wöchentliche Sicherung.lnk";
  request.program = adapters_.system.ProgramPath();
  request.backupFolder = tmp_.path();
  ASSERT_EQ(CreateTaskShortcut(platform_, task, request), ShortcutResult::Created);
  std::u16string taskPath = folders_.Path(platform::ShellFolder::RoamingAppData) +
                            u"\\Zentrova\\parameter\\Wöchentliche Sicherung.zvt";
  auto saved = ReadTaskFile(platform_, taskPath);
  ASSERT_TRUE(saved) << test::PrintToString(taskPath);
  EXPECT_EQ(saved->profileName, u"Outlook");
  auto link = adapters_.shell.LoadShortcut(request.chosenPath);
  ASSERT_TRUE(link);
  // The target is compared without regard to case, and the working folder is only required to be
  // set.
  EXPECT_TRUE(text::EqualsNoCase(link->target, request.program)) << test::PrintToString(link->target);
  EXPECT_EQ(link->arguments, u"\"" + taskPath + u"\"");
  EXPECT_EQ(link->description, u"Zentrova");
  EXPECT_FALSE(link->workingFolder.empty());
}

}  // namespace
}  // namespace zn::automation
