#pragma once
// The flow's run on the backup card: its job, state, report and the observer that shows it.
// Only the flow's own sources include this.

#include "app/backupwizard/BackupOverview.h"
#include "app/backupwizard/WizardFlow.h"
#include "app/backupwizard/WizardJob.h"
#include "backup/AfterRunContext.h"
#include "backup/BackupReport.h"

namespace zn::app::wizard {

// Shows the run on the backup card; KeepResponsive lets the form handle its messages, among them
// a click on Cancel.
class WizardFlow::RunDisplay : public backup::RunObserver {
 public:
  explicit RunDisplay(WizardFlow& flow) : flow_(flow) {}

  void Status(std::u16string_view text, backup::StatusColour colour) override {
    flow_.state_.LblStatus = std::u16string(text);
    flow_.state_.statusColour = colour;
    flow_.view_.Refresh();
  }
  void ElementPicture(std::u16string_view key, int picture) override {
    SetPicture(flow_.state_.overview, key, picture);
    flow_.state_.progressPosition = DoneLines(flow_.state_.overview);
    flow_.view_.Refresh();
  }
  void ElementAbsent(std::u16string_view key, std::u16string_view text) override {
    SetAbsentText(flow_.state_.overview, key, text);
  }
  void ReportLine(std::u16string_view line) override {
    flow_.state_.report.emplace_back(line);
    flow_.view_.Refresh();
  }
  void Percentage(int percent) override {
    flow_.state_.lblPercent = percent;
    flow_.view_.Refresh();
  }
  void Notification(std::u16string_view text) override {
    if (flow_.services_.notify) flow_.services_.notify(text);
  }
  bool KeepResponsive() override {
    flow_.view_.ProcessMessages();
    return flow_.stopRequested_;
  }

 private:
  WizardFlow& flow_;
};

struct WizardFlow::RunContext {
  RunContext(WizardFlow& flow, WizardRun prepared, bool fullReport)
      : job(std::move(prepared.job)),
        state(std::move(prepared.state)),
        display(flow),
        report(display, fullReport),
        after{flow.platform_, state, report, display} {}

  backup::BackupJob job;
  backup::RunState state;
  RunDisplay display;
  backup::BackupReport report;
  backup::AfterRunContext after;
};

}  // namespace zn::app::wizard
