#include "app/MainProgram.h"

#include "app/BackupCommand.h"
#include "app/BackupNotifications.h"
#include "app/HelpPages.h"
#include "app/LayoutChoice.h"
#include "app/ProductAddresses.h"
#include "app/ReportMail.h"
#include "app/StartTimerChecks.h"
#include "app/StartupAction.h"
#include "app/SwapUpdater.h"
#include "app/TAboutDlg.h"
#include "app/THinweisDlg.h"
#include "app/TOutlookVersionDlg.h"
#include "app/TPasswortEncryptDlg.h"
#include "app/VersionLine.h"
#include "backup/UnattendedBackup.h"
#include "foundation/MessageBox.h"
#include "foundation/SettingKeys.h"
#include "foundation/WindowsVersion.h"
#include "livecopy/LiveCopyClient.h"
#include "outlook/ChosenVersion.h"
#include "platform/Processes.h"
#include "text/Numbers.h"
#include "ui/CommonDialogs.h"
#include "ui/MessageLoop.h"
#include "ui/Style.h"

namespace zn::app {
namespace {

namespace keys = foundation::keys;

constexpr char16_t kNoMailClient[] =
    u"Der Sicherungsreport konnte nicht per E-Mail versendet werden: Auf diesem Rechner ist kein "
    u"E-Mail-Programm "
    u"eingerichtet.";
constexpr unsigned kHintTimeoutMs = 30000;  // a hint in an unattended run closes itself

// Window of the main program during an unattended run (setting MinimizeAuto, else Minimize).
enum class RunWindow { Visible = 0, Minimized = 1, Hidden = 2 };

RunWindow UnattendedWindow(foundation::SettingsStore& settings) {
  const int choice = settings.ReadSettingInteger(keys::kMinimizeAuto);
  if (choice < 0 || choice > 2)
    return settings.ReadSettingBool(keys::kMinimize) ? RunWindow::Minimized : RunWindow::Visible;
  return static_cast<RunWindow>(choice);
}

// The unattended run reports to nobody but keeps the program's windows alive.
class UnattendedObserver : public backup::RunObserver {
 public:
  explicit UnattendedObserver(MainProgram& program) : program_(program) {}
  void Notification(std::u16string_view text) override { program_.Notify(text); }
  bool KeepResponsive() override {
    ui::ProcessMessages();
    return false;
  }

 private:
  MainProgram& program_;
};

std::u16string WithBackslash(std::u16string folder) {
  if (!folder.empty() && folder.back() != u'\\') folder += u'\\';
  return folder;
}

}  // namespace

MainProgram::MainProgram(const ProgramPorts& ports, std::vector<std::u16string> arguments,
                         std::u16string startFolder, int dpi)
    : ports_(ports),
      platform_(ports.platform),
      settings_(ports.platform),
      arguments_(std::move(arguments)),
      startFolder_(WithBackslash(std::move(startFolder))),
      dpi_(dpi),
      reportPrinting_(ports.printer, ports.platform.prompter) {}

MainProgram::~MainProgram() = default;

bool MainProgram::Start() {
  bProgNotStart = SwapUpdater({platform_.files, platform_.processControl, platform_.system, ports_.launcher},
                              startFolder_);
  if (bProgNotStart) return false;

  window_ = std::make_unique<TStartDlg>(Commands(), dpi_);
  window_->SetQuitOnClose(true);
  start_ = ReadStartArguments(arguments_);
  runState_.scheduledRun = start_.bScheduler;
  platform_.files.SetCurrentFolder(ProgramFolder());
  if (start_.FullReport) platform_.prompter.Note(std::u16string(kFullReportNotice));
  ApplyLayoutAndStyle();

  window_->onShow = [this] { WindowShown(); };
  window_->OnMessage(kStartMessage, [this](WPARAM, LPARAM) { StartupAction(); });
  window_->StartTimer.onTimer = [this] { StartTimerFired(); };
  return true;
}

MainCommands MainProgram::Commands() {
  MainCommands commands;
  commands.printerSetup = [this] { PrinterSetup(); };
  commands.webSite = [this] { Open(kWebAddress); };
  commands.supportMail = [this] { Open(std::u16string(u"mailto:") + kSupportMail); };
  commands.help = [this] { LoadHelp(settings_.registry(), ports_.launcher, ProgramFolder(), kMainHelpPage); };
  commands.about = [this] { About(); };
  return commands;
}

void MainProgram::ApplyLayoutAndStyle() {
  const LayoutChoice layout = ChooseLayout(settings_, WindowsCode());
  window_->SetLayout(layout.classicMenu, layout.caption);
  std::u16string style = layout.style;
  if (style != prevStyle) {
    if (!ui::SetApplicationStyle(style)) {
      style = kDefaultStyle;
      ui::SetApplicationStyle(style);
    }
    prevStyle = style;
  }
  window_->SetSideMenuDelay(settings_.ReadSettingBool(keys::kNoFlicker) ? 0 : 15);
}

void MainProgram::WindowShown() {
  runState_.settingUpSchedule = false;
  window_->PostToSelf(kStartMessage);
}

void MainProgram::StartupAction() {
  StartupCommands commands;
  commands.backup = [this] { BackupCommand(); };
  commands.armStartTimer = [this] { window_->StartTimer.SetEnabled(true); };
  app::StartupAction(start_,
                     {platform_.files, platform_.folders, ports_.launcher, platform_.prompter,
                      settings_.registry(), ProgramFolder()},
                     commands);
  runState_.scheduledRun = start_.bScheduler;
}

void MainProgram::StartTimerFired() {
  window_->StartTimer.SetEnabled(false);
  RunStartTimerChecks({settings_, platform_.processControl, platform_.system, ports_.launcher,
                       platform_.prompter, platform_.locale},
                      {.quit = [this] { window_->Close(); }, .openUpdateCheck = {}}, start_.bScheduler);
}

// Only an unattended run has something to run here: the cards of the backup wizard are not part
// of this program yet, so the command has no button or menu entry.
void MainProgram::BackupCommand() {
  BackupCommandWindow window;
  window.anyWizardOpen = [this] { return wizardOpen_; };
  window.disableStartTimer = [this] { window_->StartTimer.SetEnabled(false); };
  window.hide = [this] { window_->Hide(); };
  window.show = [this] { window_->Show(); };
  window.enable = [this] { window_->SetEnabled(true); };
  window.close = [this] { window_->Close(); };
  window.runWizard = [this](const auto& installs) { RunUnattended(installs); };
  BackupCommandContext context{platform_, *this, *this, runState_, installs_, bOutlookInstalled};
  RunBackupCommand(context, window);
}

void MainProgram::RunUnattended(const std::vector<outlook::TOutlookInstall>& installs) {
  wizardOpen_ = true;
  ShowDuringUnattendedRun();
  backup::UnattendedOptions options;
  for (const outlook::TOutlookInstall& install : installs) {
    if (install.Version > 0 && text::IntText(install.Version) == outlook::ChosenOutlookVersion())
      options.outlook = install;
  }
  livecopy::LiveCopyClient liveCopy(platform_, ports_.pipes, [](const std::u16string&) {});
  options.liveCopy = &liveCopy;
  options.services = {.hints = this, .printer = &reportPrinting_, .mailer = this, .shutdown = this};
  UnattendedObserver observer(*this);
  backup::RunUnattendedBackup(platform_, start_.strSchedulerParam, options, observer);
  wizardOpen_ = false;
}

void MainProgram::ShowDuringUnattendedRun() {
  switch (UnattendedWindow(settings_)) {
    case RunWindow::Visible:
      window_->Show();
      break;
    case RunWindow::Minimized:
      window_->ShowMinimized();
      break;
    case RunWindow::Hidden:
      break;
  }
}

void MainProgram::About() {
  const std::optional<platform::FileVersion> version =
      platform_.versions.FixedFileVersion(platform_.system.ProgramPath());
  TAboutDlg about(window_.get(), version ? VersionLine(*version) : u"",
                  [this](std::u16string_view address) { Open(address); });
  about.ShowModal();
}

void MainProgram::PrinterSetup() {
  if (ui::ShowPrinterSetup(window_.get()) == ui::PrinterSetupResult::NoPrinter)
    foundation::ShowMessageBox(platform_.prompter, std::u16string(kNoPrinter), u"", foundation::kMsgError,
                               foundation::kBtnOk);
}

void MainProgram::Open(std::u16string_view address) {
  ports_.launcher.Launch(u"open", address, u"", platform::kSwShowNormal);
}

void MainProgram::ShowInformation(std::u16string_view regEntry, std::u16string_view infoText) {
  if (settings_.ReadSettingBool(regEntry)) return;
  THinweisDlg hint(window_.get());
  hint.lblText.SetCaption(infoText);
  hint.lblForRegistry.SetCaption(regEntry);
  hint.chkNotAgain.SetChecked(false);
  ui::Timer timeout(hint, u"TmrClose", kHintTimeoutMs);
  timeout.onTimer = [&hint] { hint.Close(); };
  timeout.SetEnabled(start_.bScheduler);
  if (hint.ShowModal() == ui::ModalResult::Ok && hint.chkNotAgain.Checked())
    settings_.WriteSettingBool(regEntry, true);
}

bool MainProgram::CheckPassword(archive::ZipReader& ZippoF) {
  TPasswortEncryptDlg prompt(window_.get());
  if (prompt.ShowModal() != ui::ModalResult::Ok) return false;
  ZippoF.SetPassword(platform_.codePage.Encode(prompt.PasswortEdit.Text()));
  return ZippoF.CheckPassword();
}

// Never an error message: the mail is a courtesy of an unattended run.
void MainProgram::SendReport(std::u16string_view reportText, bool okay) {
  const std::optional<platform::MailMessage> mail =
      ReportMailFor(settings_, platform_.locale, start_.bScheduler, okay, reportText);
  if (!mail) return;
  if (ports_.mail.Send(*mail) == platform::MailOutcome::NoClient) Notify(kNoMailClient);
}

void MainProgram::ShutDown() {
  std::u16string error;
  if (!ports_.shutdown.ShutDownForced(error))
    foundation::ShowMessageBox(platform_.prompter, error, u"", foundation::kMsgError, foundation::kBtnOk);
}

void MainProgram::Notify(std::u16string_view text) {
  ShowNotification(settings_, ports_.notifier, WindowsCode(), text);
}

void MainProgram::ShowWaitWindow(const std::u16string& message) {
  std::optional<ui::Point> corner;
  if (!start_.bScheduler) corner = window_->BtnSave.ScreenTopLeft();
  waitWindow_ = std::make_unique<TSyncingDlg>(window_.get(), corner);
  waitWindow_->LblMessage.SetCaption(message);
  window_->SetEnabled(false);
  waitWindow_->Show();
}

void MainProgram::ShowSecondsLeft(int seconds) {
  if (waitWindow_) waitWindow_->LblSeconds.SetCaption(text::IntText(seconds));
}

void MainProgram::CloseWaitWindow() {
  waitWindow_.reset();
  window_->SetEnabled(true);
}

void MainProgram::EnableMainWindow() {
  window_->SetEnabled(true);
}

void MainProgram::ShowMainWindow() {
  window_->Show();
}

outlook::VersionChoiceAnswer MainProgram::ChooseOutlookVersion(const outlook::VersionChoiceRequest& request) {
  TOutlookVersionDlg dialog(window_.get(), request);
  dialog.ShowModal();
  return dialog.Answer();
}

std::u16string MainProgram::ProgramFolder() const {
  const std::u16string program = platform_.system.ProgramPath();
  return program.substr(0, program.rfind(u'\\') + 1);
}

int MainProgram::WindowsCode() {
  return foundation::WindowsVersionCode(platform_.system.Version(), platform_.prompter);
}

}  // namespace zn::app
