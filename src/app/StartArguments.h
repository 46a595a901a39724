#pragma once
// What the command line asks of a start: an unattended run of a task file, a backup archive to
// show, the detailed report.

#include <string>
#include <string_view>
#include <vector>

namespace zn::app {

inline constexpr std::u16string_view kFullReportNotice =
    u"Zentrova startet für die Sicherung und Wiederherstellung mit einem ausführlichen Report.";

struct StartArguments {
  bool bScheduler = false;           // a task file was given: unattended run
  std::u16string strSchedulerParam;  // the task file, trimmed
  std::u16string ZNFileToShow;       // a backup archive to open in the viewer, trimmed
  bool FullReport = false;
};

// The arguments without the program path. The tests are substring tests: ".zvt" in any case,
// ".zentrova" in lower case only, "/FULLREPORT" in any case and only in the first argument.
StartArguments ReadStartArguments(const std::vector<std::u16string>& arguments);

}  // namespace zn::app
