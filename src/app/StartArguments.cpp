/*
 * Scans each argument for a task file or an archive to show, then checks the first argument for
 * the full-report switch.
 */
#include "app/StartArguments.h"

#include "text/Case.h"
#include "text/Trim.h"

namespace zn::app {

StartArguments ReadStartArguments(const std::vector<std::u16string>& arguments) {
  StartArguments start;
  for (const std::u16string& argument : arguments) {
    if (text::FindNoCase(argument, u".zvt") != std::u16string::npos) {
      start.strSchedulerParam = text::Trim(argument);
      start.bScheduler = true;
    }
    // Checked after the task-file test, so an archive name clears a task file from this or an
    // earlier argument. A task file in a later argument sets it again.
    if (argument.find(u".zentrova") != std::u16string::npos) {
      start.ZNFileToShow = text::Trim(argument);
      start.strSchedulerParam.clear();
      start.bScheduler = false;
    }
  }
  start.FullReport =
      !arguments.empty() && text::FindNoCase(arguments[0], u"/FULLREPORT") != std::u16string::npos;
  return start;
}

}  // namespace zn::app
