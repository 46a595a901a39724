#pragma once
// What the steps after a backup run work with: the ports, the run's state, its report and the
// observer of the backup card.

#include <string>

#include "backup/BackupReport.h"
#include "backup/RunObserver.h"
#include "backup/RunState.h"
#include "foundation/MessageBox.h"
#include "platform/Platform.h"

namespace zn::backup {

struct AfterRunContext {
  platform::Platform& platform;
  RunState& state;
  BackupReport& report;
  RunObserver& observer;

  // An error message box with the product name as caption.
  void ShowError(const std::u16string& text) {
    foundation::ShowMessageBox(platform.prompter, text, foundation::kProductName, foundation::kMsgError,
                               foundation::kBtnOk);
  }
  // Reported in unattended runs, shown in interactive ones.
  void Tell(const std::u16string& text) {
    if (state.unattended)
      report.Add(text);
    else
      ShowError(text);
  }
  // Reported always, shown as well in interactive runs.
  void ReportAndShow(const std::u16string& text) {
    report.Add(text);
    if (!state.unattended) ShowError(text);
  }
};

}  // namespace zn::backup
