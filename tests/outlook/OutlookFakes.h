#pragma once
// Stand-ins for the ports and views of the Outlook environment in native tests.

#include <map>
#include <string>
#include <vector>

#include "outlook/RunControl.h"
#include "outlook/VersionChoice.h"
#include "platform/Dpapi.h"
#include "platform/ProcessControl.h"
#include "platform/VersionResources.h"
#include "text/Case.h"

namespace zn::test {

class FakeVersionResources : public platform::VersionResources {
 public:
  std::map<std::u16string, uint16_t> majors;  // by upper-case path
  std::optional<platform::FileVersion> FixedFileVersion(std::u16string_view path) override {
    auto it = majors.find(text::Upper(path));
    if (it == majors.end()) return std::nullopt;
    return platform::FileVersion{it->second, 0, 5000, 1000};
  }
};

// "Protects" by putting the marker "DP" in front of the bytes; anything else does not decrypt.
class FakeDpapi : public platform::Dpapi {
 public:
  static std::vector<uint8_t> Protect(std::u16string_view password);
  platform::UnprotectResult Unprotect(const std::vector<uint8_t>& blob) override;
};

// Processes with at most one main window each. A window closes on WM_CLOSE unless it refuses;
// a process ends on Terminate unless it is unkillable; a process may end by itself after a number
// of message-handling waits.
class FakeProcessControl : public platform::ProcessControl {
 public:
  struct Process {
    uint32_t id = 0;
    std::u16string program;
    std::u16string windowClass;  // empty: no window
    bool refusesClose = false;
    bool unkillable = false;
    int endsAfterWaits = -1;  // -1: never by itself
  };
  std::vector<Process> processes;
  int closeMessages = 0, terminations = 0, waits = 0;
  std::vector<uint32_t> waitedMs;

  uint32_t Add(Process process);
  // A process without window.
  uint32_t AddProgram(std::u16string program, int endsAfterWaits = -1);
  bool Running(std::u16string_view fileName) const;

  std::vector<platform::RunningProcess> Snapshot() override;
  bool Terminate(uint32_t processId) override;
  platform::WindowId FindWindowOfClass(std::u16string_view className) override;
  bool WindowExists(platform::WindowId window) override {
    return Find(static_cast<uint32_t>(window)) != nullptr;
  }
  uint32_t WindowProcessId(platform::WindowId window) override { return static_cast<uint32_t>(window); }
  void SendClose(platform::WindowId window, uint32_t timeoutMs) override;
  bool WaitForExit(uint32_t processId, uint32_t timeoutMs) override;
  void HandleMessages(uint32_t milliseconds) override;

 private:
  Process* Find(uint32_t id);
  void Tick();
  uint32_t nextId_ = 100;
};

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
