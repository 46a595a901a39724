#pragma once
// A backup wizard over the in-memory platform: a user with Outlook 2016, one mail profile "Büro"
// with two data files, the backup folder D:\Sicherungen\, and a form that records what the flow
// asks of it.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/backupwizard/WizardFlow.h"
#include "support/FakeKeepAwake.h"
#include "support/FakePlatform.h"
#include "support/FakeShellLauncher.h"

namespace zn::app::wizard {

inline constexpr char16_t kProfilesRoot[] = u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles";
inline constexpr char16_t kPst[] = u"C:\\Users\\Anna\\Documents\\Outlook-Dateien\\Büro.pst";
inline constexpr char16_t kArchiv[] = u"C:\\Users\\Anna\\Documents\\Outlook-Dateien\\Archiv.pst";
inline constexpr char16_t kBackupFolder[] = u"D:\\Sicherungen\\";
inline constexpr char16_t kStoreA[] = u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1";
inline constexpr char16_t kStoreB[] = u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa2";
inline constexpr char16_t kServiceA[] = u"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb1";
inline constexpr char16_t kServiceB[] = u"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb2";

class FakeView : public WizardView {
 public:
  WizardFlow* flow = nullptr;
  int refreshes = 0;
  int deferredPosts = 0;
  int closeAttempts = 0;
  bool closed = false;
  std::vector<std::u16string> focus;
  std::vector<WindowShow> shows;
  std::vector<uint32_t> timers;
  std::vector<SaveFileRequest> saveRequests;
  std::deque<std::optional<std::u16string>> saveAnswers;
  std::deque<std::vector<std::u16string>> openAnswers;
  std::vector<std::u16string> folderTitles;
  std::deque<std::optional<std::u16string>> folderAnswers;
  std::vector<backup::FreeSpaceResult> spaceProblems;
  std::function<bool()> onPreferences;  // empty: the user cancels the preferences
  int preferencesOpened = 0;
  std::function<void(int pump)> onMessages;  // called with the number of the pump, from 1
  int pumps = 0;

  void Refresh() override { ++refreshes; }
  void FocusControl(std::u16string_view name) override { focus.emplace_back(name); }
  void ProcessMessages() override {
    ++pumps;
    if (onMessages) onMessages(pumps);
  }
  void PostDeferredStart() override { ++deferredPosts; }
  void ShowWindowAs(WindowShow how) override { shows.push_back(how); }
  void StartStartTimer(uint32_t delayMs) override { timers.push_back(delayMs); }
  // As the form does: its close query asks the flow.
  void CloseWizard() override {
    ++closeAttempts;
    if (!flow->FormCloseQuery()) return;
    flow->FormClose();
    closed = true;
  }
  std::optional<std::u16string> AskSaveFile(const SaveFileRequest& request) override {
    saveRequests.push_back(request);
    return Next(saveAnswers, std::optional<std::u16string>());
  }
  std::vector<std::u16string> AskOpenFiles(const OpenFilesRequest&) override {
    return Next(openAnswers, std::vector<std::u16string>());
  }
  std::optional<std::u16string> AskFolder(std::u16string_view title, std::u16string_view) override {
    folderTitles.emplace_back(title);
    return Next(folderAnswers, std::optional<std::u16string>());
  }
  void ShowFreeSpaceProblem(const backup::FreeSpaceResult& result) override {
    spaceProblems.push_back(result);
  }
  bool OpenFolderPreferences() override {
    ++preferencesOpened;
    return onPreferences && onPreferences();
  }

 private:
  template <typename T>
  static T Next(std::deque<T>& answers, T none) {
    if (answers.empty()) return none;
    T answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class RecordingHints : public backup::HintDisplay {
 public:
  std::vector<std::pair<std::u16string, std::u16string>> shown;  // text, key
  void ShowHint(std::u16string_view text, std::u16string_view key) override { shown.emplace_back(text, key); }
};

class RecordingPrinter : public backup::ReportPrinter {
 public:
  std::vector<std::u16string> printed;
  void PrintReport(std::u16string_view text) override { printed.emplace_back(text); }
};

// The memory files, with one file reported larger than it is (as the directory lists it).
class LargeFileView : public platform::FileSystem {
 public:
  LargeFileView(platform::FileSystem& files, std::u16string path, uint64_t size)
      : files_(files), path_(std::move(path)), size_(size) {}
  std::optional<platform::FileInfo> Stat(std::u16string_view path) override {
    auto info = files_.Stat(path);
    if (info && path == path_) info->size = size_;
    return info;
  }
  bool FileExists(std::u16string_view p) override { return files_.FileExists(p); }
  bool FolderExists(std::u16string_view p) override { return files_.FolderExists(p); }
  std::optional<uint64_t> TargetSize(std::u16string_view p) override { return files_.TargetSize(p); }
  std::optional<std::u16string> SymbolicLinkTarget(std::u16string_view p) override {
    return files_.SymbolicLinkTarget(p);
  }
  bool SetAttributes(std::u16string_view p, uint32_t a) override { return files_.SetAttributes(p, a); }
  std::vector<platform::FileInfo> List(std::u16string_view f, std::u16string_view m) override {
    return files_.List(f, m);
  }
  bool CanOpen(std::u16string_view p, platform::OpenCheck c) override { return files_.CanOpen(p, c); }
  bool HasAccess(std::u16string_view p, uint32_t r) override { return files_.HasAccess(p, r); }
  uint32_t ReadAll(std::u16string_view p, std::string& b) override { return files_.ReadAll(p, b); }
  uint32_t WriteAll(std::u16string_view p, std::string_view b) override { return files_.WriteAll(p, b); }
  uint32_t MakeFolders(std::u16string_view p) override { return files_.MakeFolders(p); }
  bool RemoveFile(std::u16string_view p) override { return files_.RemoveFile(p); }
  bool RemoveFolder(std::u16string_view p) override { return files_.RemoveFolder(p); }
  bool Rename(std::u16string_view f, std::u16string_view t, bool r) override {
    return files_.Rename(f, t, r);
  }
  bool CopyTo(std::u16string_view f, std::u16string_view t, bool r) override {
    return files_.CopyTo(f, t, r);
  }
  bool SetCurrentFolder(std::u16string_view p) override { return files_.SetCurrentFolder(p); }
  std::u16string CurrentFolder() override { return files_.CurrentFolder(); }

 private:
  platform::FileSystem& files_;
  std::u16string path_;
  uint64_t size_;
};

struct WizardFixture {
  test::FakePlatform fake;
  // The ports the wizard gets; a test may exchange some before opening.
  std::optional<platform::Platform> ports;
  FakeView view;
  test::FakeKeepAwake awake;
  test::FakeShellLauncher launcher;
  RecordingHints hints;
  RecordingPrinter printer;
  std::vector<std::u16string> notifications;
  std::unique_ptr<WizardFlow> flow;

  WizardFixture();
  void UsePorts(const platform::PortOverrides& overrides) {
    ports.emplace(Overridden(fake.platform, overrides));
  }

  // Opens the wizard as the main window does: constructed, shown, then the posted start.
  WizardFlow& Open(WizardMode mode, int outlookVersion = 16, std::u16string taskFile = {});
  const WizardViewState& State() const { return flow->State(); }

  // From the start card through the cards up to the last selection card, with the data files,
  // elements and own files as they come.
  void ToCard(WizardCard card);
  const ElementBox& Box(std::u16string_view checkBox) const;

  // Every message box shown, in order.
  std::vector<std::u16string> Messages() const;
  bool Shown(std::u16string_view text) const;
  void WriteSetting(std::u16string_view key, std::u16string_view value);
};

}  // namespace zn::app::wizard
