#pragma once
// zentrova.exe from its start to its end: the start state, the main window with its commands and
// the services it offers to what runs from it (hints, report mail, notifications, shutdown, the
// wait window, the choice of the Outlook version).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ArchivePassword.h"
#include "app/ReportPrinting.h"
#include "app/StartArguments.h"
#include "app/TStartDlg.h"
#include "app/TSyncingDlg.h"
#include "app/prefs/PrefsValues.h"
#include "archive/ZipReader.h"
#include "backup/AfterRunServices.h"
#include "foundation/SettingsStore.h"
#include "outlook/OutlookInstall.h"
#include "outlook/RunControl.h"
#include "outlook/VersionChoice.h"
#include "platform/HttpClient.h"
#include "platform/KeepAwake.h"
#include "platform/MailClient.h"
#include "platform/NamedPipes.h"
#include "platform/Notifier.h"
#include "platform/OutlookAutomation.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/ShellLauncher.h"
#include "platform/Shutdown.h"

namespace zn::app {

struct ProgramPorts {
  platform::Platform& platform;
  platform::ShellLauncher& launcher;
  platform::MailClient& mail;
  platform::Notifier& notifier;
  platform::Shutdown& shutdown;
  platform::NamedPipes& pipes;
  platform::Printer& printer;
  platform::KeepAwake& keepAwake;
  platform::HttpClient& http;
  // Outlook's automation for attaching extracted data files; null: attached through the registry.
  platform::OutlookAutomation* outlookAutomation = nullptr;
};

class MainProgram : private outlook::VersionChoiceUi,
                    private outlook::ControlView,
                    public backup::HintDisplay,
                    public backup::ReportMailer,
                    public backup::SystemShutdown {
 public:
  // arguments: the command line without the program path; startFolder: the current folder at start.
  MainProgram(const ProgramPorts& ports, std::vector<std::u16string> arguments, std::u16string startFolder,
              int dpi = 0);
  ~MainProgram() override;

  // False when another instance took over (the updater swap); then nothing is shown.
  bool Start();
  TStartDlg& Window() { return *window_; }
  const StartArguments& StartState() const { return start_; }

  // Services of the main window.
  void ShowInformation(std::u16string_view regEntry, std::u16string_view infoText);
  // Asks for the password of an encrypted backup; true when it opens the archive. A cancelled
  // prompt and a wrong password both give false; AskArchivePassword tells them apart.
  bool CheckPassword(archive::ZipReader& ZippoF);
  PasswordAnswer AskArchivePassword(archive::ZipReader& reader);
  void ShowHint(std::u16string_view text, std::u16string_view hintKey) override {
    ShowInformation(hintKey, text);
  }
  void SendReport(std::u16string_view reportText, bool okay) override;
  void ShutDown() override;
  void Notify(std::u16string_view text);
  void ShowWaitWindow(const std::u16string& message) override;
  void ShowSecondsLeft(int seconds) override;
  void CloseWaitWindow() override;
  void EnableMainWindow() override;
  void ShowMainWindow() override;

 private:
  MainCommands Commands();
  void ApplyLayoutAndStyle();
  void WindowShown();
  void StartupAction();
  void StartTimerFired();
  void BackupCommand();
  void AutomateCommand();
  void RestoreCommand();
  void ExtractCommand();
  void WhileHidden(const std::function<void()>& dialog);
  void ShowBackupCommand();
  void RunWizard(const std::vector<outlook::TOutlookInstall>& installs);
  void Help(std::u16string_view page);
  void About();
  // automatic: opened by the update reminder; the check starts by itself.
  void UpdateCheck(bool automatic);
  void PreferencesCommand();
  // The preferences dialog over owner, on a page; true when the user left it with OK. With OK the
  // main window takes the layout and style; a restart for the side menu ends this instance.
  bool RunPreferences(ui::Form* owner, prefs::PrefsPage page);
  void PrinterSetup();
  void Open(std::u16string_view address);
  std::u16string ProgramFolder() const;
  int WindowsCode();

  outlook::VersionChoiceAnswer ChooseOutlookVersion(const outlook::VersionChoiceRequest& request) override;
  void OpenWebPage(const std::u16string& url) override { Open(url); }

  ProgramPorts ports_;
  platform::Platform& platform_;
  foundation::SettingsStore settings_;
  std::vector<std::u16string> arguments_;
  std::u16string startFolder_;
  int dpi_;

  StartArguments start_;
  bool bProgNotStart = false;
  bool bOutlookInstalled = true;
  std::u16string prevStyle;
  outlook::RunControlState runState_;
  std::vector<outlook::TOutlookInstall> installs_;
  bool wizardOpen_ = false;
  bool bSetAutomat = false;
  ui::Form* preferences_ = nullptr;  // the open preferences dialog

  ReportPrinting reportPrinting_;
  std::unique_ptr<TStartDlg> window_;
  std::unique_ptr<TSyncingDlg> waitWindow_;
};

}  // namespace zn::app
