#pragma once
// The restore wizard's display of its run: the run card's overview, status line, percentage and
// report memo. Only the flow's own sources include this.

#include <algorithm>

#include "app/restorewizard/RestoreWizardFlow.h"

namespace zn::app::restorewizard {

// Shows the run on its card; KeepResponsive lets the form handle its messages, among them a click
// on Cancel.
class RestoreWizardFlow::RunDisplay : public backup::RunObserver {
 public:
  explicit RunDisplay(RestoreWizardFlow& flow) : flow_(flow) {}

  void Status(std::u16string_view text, backup::StatusColour colour) override {
    flow_.state_.LblStatus = std::u16string(text);
    flow_.state_.statusColour = colour;
    flow_.view_.Refresh();
  }
  void ElementPicture(std::u16string_view key, int picture) override {
    AddLine(key);
    SetPicture(flow_.state_.overview, key, picture);
    flow_.state_.progressPosition = DoneLines(flow_.state_.overview);
    flow_.view_.Refresh();
  }
  void ElementAbsent(std::u16string_view key, std::u16string_view text) override {
    AddLine(key);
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
  void OverviewScroll(int logicalPixels) override { flow_.state_.overviewScroll = logicalPixels; }

 private:
  // A line for an element the overview did not list before the run.
  void AddLine(std::u16string_view key) {
    auto& overview = flow_.state_.overview;
    if (std::any_of(overview.begin(), overview.end(), [&](const RunOverviewLine& l) { return l.key == key; }))
      return;
    overview.push_back({std::u16string(key)});
    flow_.state_.progressMax = static_cast<int>(overview.size());
  }

  RestoreWizardFlow& flow_;
};

}  // namespace zn::app::restorewizard
