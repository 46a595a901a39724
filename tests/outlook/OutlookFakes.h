#pragma once
// Stand-ins for the views of the Outlook environment (the main window, the version dialog).

#include <string>
#include <vector>

#include "outlook/RunControl.h"
#include "outlook/VersionChoice.h"

namespace zn::test {

// Records what the main window and TSyncingDlg were asked to show.
class RecordingView : public outlook::ControlView {
 public:
  std::vector<std::u16string> events;
  void ShowWaitWindow(const std::u16string& message) override { events.push_back(u"show:" + message); }
  void ShowSecondsLeft(int seconds) override { secondsShown.push_back(seconds); }
  void CloseWaitWindow() override { events.push_back(u"close"); }
  void EnableMainWindow() override { events.push_back(u"enable"); }
  void ShowMainWindow() override { events.push_back(u"main"); }
  std::vector<int> secondsShown;
};

class ScriptedChooser : public outlook::VersionChoiceUi {
 public:
  outlook::VersionChoiceAnswer answer;
  std::vector<outlook::VersionChoiceRequest> requests;
  std::vector<std::u16string> openedPages;
  outlook::VersionChoiceAnswer ChooseOutlookVersion(const outlook::VersionChoiceRequest& request) override {
    requests.push_back(request);
    return answer;
  }
  void OpenWebPage(const std::u16string& url) override { openedPages.push_back(url); }
};

}  // namespace zn::test
