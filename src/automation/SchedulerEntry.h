#pragma once
// The entry in the Windows task scheduler that starts an unattended backup: the name check, the
// task definition in the temporary folder and its registration with schtasks.exe. The program is
// started directly with quoted arguments, never through a command interpreter, so that no
// character of the user's entry name can run anything.

#include <optional>
#include <string>
#include <string_view>

#include "automation/TaskSchedule.h"
#include "platform/Platform.h"

namespace zn::automation {

// The German message for an entry name that cannot be used (trimmed before the check), or
// nullopt.
std::optional<std::u16string> CheckEntryName(std::u16string_view name);

// A command-line argument quoted so that the program's argument parser gives it back unchanged.
std::u16string QuoteArgument(std::u16string_view argument);

enum class SchedulerResult {
  Created,
  NameRefused,      // the caller puts the focus back into the name field
  ScheduleRefused,  // a check of the schedule failed
  Failed,           // schtasks did not register the entry
};

struct SchedulerRequest {
  std::u16string name;  // as typed; trimmed here
  TaskSchedule schedule;
  std::u16string program;   // the program to start
  std::u16string taskFile;  // its argument
};

// Checks, writes "ZNTTask_yymmdd-hhmmss.xml" to the temporary folder, registers the entry (in the
// scheduler folder "Zentrova" from Windows 10 on) and shows the outcome in a message box.
SchedulerResult CreateSchedulerEntry(platform::Platform& platform, const SchedulerRequest& request);

}  // namespace zn::automation
