/*
 * Runs the main window: Start lets the updater decide whether to continue, builds the window with
 * command callbacks bound to this object, reads the start arguments and applies layout and style,
 * then wires the first show to a posted start message and the start timer to the start checks. The
 * backup, automate, restore, extract and viewer commands return at once while wizardOpen_ is set.
 * This object also serves as the version-choice UI, control view, hint, mail and shutdown target
 * handed to those helpers, sharing start_, runState_, installs_ and bOutlookInstalled with them.
 */
#include "app/MainProgram.h"

#include "app/BackupCommand.h"
#include "app/BackupNotifications.h"
#include "app/FileTypeOffer.h"
#include "app/HelpPages.h"
#include "app/LayoutChoice.h"
#include "app/ProductAddresses.h"
#include "app/ReportMail.h"
#include "app/StartTimerChecks.h"
#include "app/StartupAction.h"
#include "app/SwapUpdater.h"
#include "app/TAboutDlg.h"
#include "app/THTTPDlg.h"
#include "app/THinweisDlg.h"
#include "app/TOutlookVersionDlg.h"
#include "app/TPasswortEncryptDlg.h"
#include "app/VersionLine.h"
#include "app/backupwizard/BackupWizard.h"
#include "app/extractwizard/ExtractWizard.h"
#include "app/prefs/PrefsTexts.h"
#include "app/prefs/TPrefDlg.h"
#include "app/restorewizard/RestoreWizard.h"
#include "app/tools/ToolCommands.h"
#include "app/viewer/ViewerWindow.h"
#include "backup/UnattendedBackup.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/SettingKeys.h"
#include "foundation/WindowsVersion.h"
#include "foundation/WorkingFolders.h"
#include "livecopy/LiveCopyClient.h"
#include "livecopy/RegisteredService.h"
#include "outlook/ChosenVersion.h"
#include "outlook/OutlookControl.h"
#include "outlook/SyncPrograms.h"
#include "platform/Processes.h"
#include "text/Numbers.h"
#include "ui/CommonDialogs.h"
#include "ui/MessageLoop.h"
#include "ui/Style.h"

namespace zn::app {
namespace {

namespace keys = foundation::keys;

// This text is shown as a notification, not a message box, when sending the report finds no mail
// program.
constexpr char16_t kNoMailClient[] =
    u"Der Sicherungsreport konnte nicht per E-Mail versendet werden: Auf diesem Rechner ist kein "
    u"E-Mail-Programm eingerichtet.";
constexpr unsigned kHintTimeoutMs = 30000;  // a hint in an unattended run closes itself

// The installation of the Outlook version chosen to work with; Version 0 when none is.
outlook::TOutlookInstall ChosenInstall(const std::vector<outlook::TOutlookInstall>& installs) {
  // Compares the chosen version string with each install's Version as decimal text, so Version 16
  // matches "16"; installs with Version 0 or below never match, and the first match wins.
  for (const outlook::TOutlookInstall& install : installs)
    if (install.Version > 0 && text::IntText(install.Version) == outlook::ChosenOutlookVersion())
      return install;
  return {};
}

}  // namespace

// The start folder is stored with a trailing backslash; the report printing helper gets the
// printer and prompter ports.
MainProgram::MainProgram(const ProgramPorts& ports, std::vector<std::u16string> arguments,
                         std::u16string startFolder, int dpi)
    : ports_(ports),
      platform_(ports.platform),
      settings_(ports.platform),
      arguments_(std::move(arguments)),
      startFolder_(foundation::WithBackslash(startFolder)),
      dpi_(dpi),
      reportPrinting_(ports.printer, ports.platform.prompter) {}

MainProgram::~MainProgram() = default;

bool MainProgram::Start() {
  // The updater runs before any window exists; when it reports that the program must not start,
  // Start returns false and nothing else is set up.
  bProgNotStart = SwapUpdater({platform_.files, platform_.processControl, platform_.system, ports_.launcher},
                              startFolder_);
  if (bProgNotStart) return false;

  // The window's callbacks capture this, so this object must outlive the window.
  window_ = std::make_unique<TStartDlg>(Commands(), dpi_);
  window_->SetQuitOnClose(true);
  start_ = ReadStartArguments(arguments_);
  runState_.scheduledRun = start_.bScheduler;
  // Relative paths used later resolve against the program's own folder.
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
  commands.backup = [this] { BackupCommand(); };
  commands.automate = [this] { AutomateCommand(); };
  commands.restore = [this] { RestoreCommand(); };
  commands.extract = [this] { ExtractCommand(); };
  commands.showBackup = [this] { ShowBackupCommand(); };
  commands.help = [this] { Help(kMainHelpPage); };
  commands.about = [this] { About(); };
  commands.updateCheck = [this] { UpdateCheck(false); };
  commands.preferences = [this] { PreferencesCommand(); };
  // Commands() is evaluated before window_ is assigned in Start, so the tools get a function that
  // reads window_ when a command runs, not the pointer itself, which would still be null at this
  // point.
  tools::AddToolCommands(
      commands, {platform_, ports_.launcher, *this, installs_,
                 [this](std::u16string_view page) { Help(page); }, [this] { return window_.get(); }, dpi_});
  return commands;
}

void MainProgram::ApplyLayoutAndStyle() {
  const LayoutChoice layout = ChooseLayout(settings_, WindowsCode());
  window_->SetLayout(layout.classicMenu, layout.caption);
  std::u16string style = layout.style;
  // The style is applied only when it differs from the last one applied; if setting it fails,
  // "Windows" is applied instead, and that is what prevStyle records.
  if (style != prevStyle) {
    if (!ui::SetApplicationStyle(style)) {
      style = kDefaultStyle;
      ui::SetApplicationStyle(style);
    }
    prevStyle = style;
  }
  // With NoFlicker set the side-menu delay is 0; otherwise it is 15.
  window_->SetSideMenuDelay(settings_.ReadSettingBool(keys::kNoFlicker) ? 0 : 15);
}

void MainProgram::WindowShown() {
  runState_.settingUpSchedule = false;
  // The message is posted rather than called directly, so StartupAction runs from the message loop
  // after the show has finished.
  window_->PostToSelf(kStartMessage);
}

void MainProgram::StartupAction() {
  StartupCommands commands;
  commands.backup = [this] { BackupCommand(); };
  commands.showBackup = [this] { ShowBackupCommand(); };
  commands.armStartTimer = [this] { window_->StartTimer.SetEnabled(true); };
  app::StartupAction(start_,
                     {platform_.files, platform_.folders, ports_.launcher, platform_.prompter,
                      settings_.registry(), ProgramFolder()},
                     commands);
  runState_.scheduledRun = start_.bScheduler;
}

void MainProgram::StartTimerFired() {
  // The timer is disabled first, so each arming gives one run of the checks; StartupAction's
  // armStartTimer is what enables it.
  window_->StartTimer.SetEnabled(false);
  RunStartTimerChecks(
      {settings_, platform_.processControl, platform_.system, ports_.launcher, platform_.prompter,
       platform_.locale},
      {.quit = [this] { window_->Close(); }, .openUpdateCheck = [this] { UpdateCheck(true); }},
      start_.bScheduler);
}

void MainProgram::BackupCommand() {
  BackupCommandWindow window;
  window.anyWizardOpen = [this] { return wizardOpen_; };
  window.disableStartTimer = [this] { window_->StartTimer.SetEnabled(false); };
  window.hide = [this] { window_->Hide(); };
  window.show = [this] { window_->Show(); };
  window.enable = [this] { window_->SetEnabled(true); };
  window.close = [this] { window_->Close(); };
  window.runWizard = [this](const auto& installs) { RunWizard(installs); };
  // This object serves as both the version-choice UI and the control view; the shared run fills in
  // installs_ and bOutlookInstalled.
  BackupCommandContext context{platform_, *this, *this, runState_, installs_, bOutlookInstalled};
  RunBackupCommand(context, window);
}

// The backup wizard collects the settings of an automated backup; Outlook may keep running.
void MainProgram::AutomateCommand() {
  if (wizardOpen_) return;
  if (!outlook::GetOutlookVersionToUse(platform_, *this, installs_)) {
    foundation::ShowMessageBox(platform_.prompter, outlook::kNoOutlookFound, u"Zentrova",
                               foundation::kMsgError, foundation::kBtnOk);
    return;
  }
  window_->StartTimer.SetEnabled(false);
  // Both flags are set only around the backup command, so RunWizard picks the automation mode and
  // the automation button's caption; both are cleared once the wizard has returned.
  bSetAutomat = runState_.settingUpSchedule = true;
  BackupCommand();
  bSetAutomat = runState_.settingUpSchedule = false;
}

void MainProgram::RunWizard(const std::vector<outlook::TOutlookInstall>& installs) {
  wizard::WizardOpening opening;
  // A scheduler start outranks automation setup, which outranks an interactive run, so a scheduled
  // start with bSetAutomat set still opens in Scheduler mode.
  opening.mode = start_.bScheduler ? wizard::WizardMode::Scheduler
                 : bSetAutomat     ? wizard::WizardMode::Automation
                                   : wizard::WizardMode::Interactive;
  opening.strSchedulerParam = start_.strSchedulerParam;
  opening.buttonCaption = (bSetAutomat ? window_->BtnAuto : window_->BtnSave).Caption();
  opening.outlook = ChosenInstall(installs);
  opening.fullReport = start_.FullReport;
  // The live-copy client and the services that point to it live in this stack frame, so they stay
  // valid only while Run lasts; its message callback ignores every message.
  livecopy::LiveCopyClient liveCopy(platform_, ports_.pipes, [](const std::u16string&) {});
  wizard::WizardServices services;
  services.afterRun = {.hints = this, .printer = &reportPrinting_, .mailer = this, .shutdown = this};
  services.launcher = &ports_.launcher;
  services.keepAwake = &ports_.keepAwake;
  services.liveCopy = &liveCopy;
  services.notify = [this](std::u16string_view text) { Notify(text); };
  wizardOpen_ = true;
  wizard::BackupWizard backupWizard(
      window_.get(), platform_, std::move(opening), std::move(services), [this] { Help(kBackupHelpPage); },
      dpi_);
  // Folder preferences opened from inside the wizard are owned by the wizard's form, not by the
  // main window.
  backupWizard.SetFolderPreferences(
      [this](ui::Form& owner) { return RunPreferences(&owner, prefs::PrefsPage::Folders); });
  backupWizard.Run();
  wizardOpen_ = false;
}

// The restore wizard stops the synchronisation programs itself before its run; the one it stopped
// is started again once the wizard has closed.
void MainProgram::RestoreCommand() {
  if (wizardOpen_) return;
  window_->StartTimer.SetEnabled(false);
  // This is reset before the run so that the restart after the wizard touches only a program this
  // wizard stopped.
  runState_.stoppedSyncProgram = outlook::kNoSyncProgram;
  outlook::SyncPrograms sync(platform_, *this, runState_);
  restorewizard::RestoreWizardOpening opening;
  // bOutlookInstalled is refreshed here but not required; without a chosen Outlook the wizard gets
  // an install with Version 0.
  bOutlookInstalled = outlook::GetOutlookVersionToUse(platform_, *this, installs_);
  opening.outlook = ChosenInstall(installs_);
  opening.buttonCaption = window_->BtnRestore.Caption();
  opening.fullReport = start_.FullReport;
  opening.windowsCode = WindowsCode();
  restorewizard::RestoreWizardServices services;
  // The lambda captures sync by reference, which holds because the wizard runs and ends inside
  // this function.
  services.stopSyncPrograms = [&sync] { sync.StopSyncPrograms(); };
  // Outlook is launched by name through the shell, with the parameters the wizard passes.
  services.startOutlook = [this](std::u16string_view parameters) {
    ports_.launcher.Launch(u"open", u"outlook.exe", parameters, platform::kSwShowNormal);
  };
  services.notify = [this](std::u16string_view text) { Notify(text); };
  restorewizard::RestoreWizardWindowServices windowServices;
  windowServices.help = [this](std::u16string_view page) { Help(page); };
  windowServices.open = [this](std::u16string_view address) { Open(address); };
  windowServices.askPassword = [this](archive::ZipReader& reader) { return AskArchivePassword(reader); };
  WhileHidden([&] {
    restorewizard::RestoreWizard(window_.get(), platform_, std::move(opening), std::move(services),
                                 std::move(windowServices), dpi_)
        .Run();
  });
  sync.RestartStoppedSyncProgram();
}

// A dialog of a command runs while the main window is hidden; no other command opens meanwhile.
void MainProgram::WhileHidden(const std::function<void()>& dialog) {
  // The main window is hidden before the flag is set and shown again only after the flag is
  // cleared.
  window_->Hide();
  wizardOpen_ = true;
  dialog();
  wizardOpen_ = false;
  window_->Show();
}

// The extract wizard needs an Outlook to attach the files to; it closes Outlook as a backup does
// when the files go into the profile's registry entries.
void MainProgram::ExtractCommand() {
  if (wizardOpen_) return;
  if (!outlook::GetOutlookVersionToUse(platform_, *this, installs_)) {
    foundation::ShowMessageBox(platform_.prompter, outlook::kNoOutlookFound, u"Zentrova",
                               foundation::kMsgError, foundation::kBtnOk);
    return;
  }
  window_->StartTimer.SetEnabled(false);
  extractwizard::ExtractWizardOpening opening;
  opening.outlook = ChosenInstall(installs_);
  opening.buttonCaption = window_->BtnExtract.Caption();
  opening.windowsCode = WindowsCode();
  extractwizard::ExtractWizardServices services;
  services.automation = ports_.outlookAutomation;
  // CloseOutlookForRun returning true means the run must stop, as in the backup command, so the
  // wizard gets true only when it returned false.
  services.closeOutlook = [this] {
    return !outlook::OutlookControl(platform_, *this, runState_).CloseOutlookForRun();
  };
  extractwizard::ExtractWizardWindowServices windowServices;
  windowServices.help = [this](std::u16string_view page) { Help(page); };
  windowServices.askPassword = [this](archive::ZipReader& reader) { return AskArchivePassword(reader); };
  WhileHidden([&] {
    extractwizard::ExtractWizard(window_.get(), platform_, std::move(opening), std::move(services),
                                 std::move(windowServices), dpi_)
        .Run();
  });
}

// The start file is handed to the viewer and forgotten before the main window shows again: its
// start message would otherwise open the viewer once more.
void MainProgram::ShowBackupCommand() {
  if (wizardOpen_) return;
  viewer::ViewerOpening opening;
  opening.backupFolder = foundation::WorkingFolders(platform_, settings_).BackupFolder(false);
  opening.fileToShow = std::move(start_.ZNFileToShow);
  // A moved-from string has an unspecified value, so it is cleared explicitly.
  start_.ZNFileToShow.clear();
  opening.windowsCode = WindowsCode();
  WhileHidden([&] {
    viewer::ViewerWindow(
        window_.get(), platform_, std::move(opening), [this] { Help(kViewerHelpPage); },
        [this](archive::ZipReader& reader) { return AskArchivePassword(reader); }, dpi_)
        .Run();
  });
  // This runs after every viewer session; the offer itself decides whether to ask.
  OfferFileTypeRegistration({platform_, settings_, ports_.launcher}, platform_.system.ProgramPath(),
                            WindowsCode());
}

void MainProgram::About() {
  const std::optional<platform::FileVersion> version =
      platform_.versions.FixedFileVersion(platform_.system.ProgramPath());
  // Without a fixed file version the about box gets an empty version line.
  TAboutDlg about(window_.get(), version ? VersionLine(*version) : u"",
                  [this](std::u16string_view address) { Open(address); });
  about.ShowModal();
}

void MainProgram::UpdateCheck(bool automatic) {
  // automatic is true when the start timer's checks open the dialog and false when it comes from
  // the menu command.
  THTTPDlg dialog(
      window_.get(),
      {settings_, platform_.dpapi, platform_.prompter, ports_.http, [this] { Open(kWebAddress); }}, automatic,
      dpi_);
  dialog.ShowModal();
}

void MainProgram::PreferencesCommand() {
  RunPreferences(window_.get(), prefs::PrefsPage::Folders);
}

bool MainProgram::RunPreferences(ui::Form* owner, prefs::PrefsPage page) {
  // A second request while the dialog is open, such as one from the backup wizard, brings the
  // dialog forward and reports false instead of a confirmation.
  if (preferences_) {
    preferences_->Show();
    return false;
  }
  prefs::PrefsOpening opening{window_->ClassicMenu(),
                              prevStyle,
                              platform_.system.ProgramPath(),
                              WindowsCode(),
                              livecopy::LiveCopyServiceInstalled(platform_),
                              owner == window_.get()};
  prefs::PrefsWindowServices services;
  services.help = [this] { Help(prefs::kHelpPage); };
  services.open = [this](std::u16string_view address) { Open(address); };
  services.setClassicMenu = [this](bool classic) {
    window_->SetLayout(classic, classic ? kClassicCaption : kSideMenuCaption);
  };
  prefs::TPrefDlg dialog(owner,
                         {platform_, settings_, ports_.launcher,
                          [this] { outlook::GetOutlookVersionToUse(platform_, *this, installs_); }},
                         std::move(opening), std::move(services), dpi_);
  dialog.ShowPage(page);
  // preferences_ points to this stack dialog only while ShowModal runs.
  preferences_ = &dialog;
  const bool ok = dialog.ShowModal() == ui::ModalResult::Ok;
  preferences_ = nullptr;
  // When a restart is requested the main window closes and the style is not reapplied; the
  // dialog's Ok result is still returned.
  if (dialog.RestartRequested()) {
    window_->Close();
    return ok;
  }
  prevStyle.clear();  // the dialog may show an imported style that was not stored
  ApplyLayoutAndStyle();
  return ok;
}

void MainProgram::PrinterSetup() {
  if (ui::ShowPrinterSetup(window_.get()) == ui::PrinterSetupResult::NoPrinter)
    foundation::ShowMessageBox(platform_.prompter, std::u16string(kNoPrinter), u"", foundation::kMsgError,
                               foundation::kBtnOk);
}

void MainProgram::Help(std::u16string_view page) {
  LoadHelp(settings_.registry(), ports_.launcher, ProgramFolder(), page);
}

void MainProgram::Open(std::u16string_view address) {
  // The shell's open verb sends web addresses and mailto links to their default handlers.
  ports_.launcher.Launch(u"open", address, u"", platform::kSwShowNormal);
}

void MainProgram::ShowInformation(std::u16string_view regEntry, std::u16string_view infoText) {
  // A stored true under regEntry means the user ticked the box not to see this hint again.
  if (settings_.ReadSettingBool(regEntry)) return;
  THinweisDlg hint(window_.get(), dpi_);
  hint.SetText(infoText);
  hint.lblForRegistry.SetCaption(regEntry);
  hint.chkNotAgain.SetChecked(false);
  // The close timer runs only in a scheduled start; the setting is stored only for an Ok answer
  // with the box ticked.
  ui::Timer timeout(hint, u"TmrClose", kHintTimeoutMs);
  timeout.onTimer = [&hint] { hint.Close(); };
  timeout.SetEnabled(start_.bScheduler);
  if (hint.ShowModal() == ui::ModalResult::Ok && hint.chkNotAgain.Checked())
    settings_.WriteSettingBool(regEntry, true);
}

bool MainProgram::CheckPassword(archive::ZipReader& ZippoF) {
  // Cancelled and Wrong both give false.
  return AskArchivePassword(ZippoF) == PasswordAnswer::Opens;
}

PasswordAnswer MainProgram::AskArchivePassword(archive::ZipReader& reader) {
  TPasswortEncryptDlg prompt(window_.get());
  if (prompt.ShowModal() != ui::ModalResult::Ok) return PasswordAnswer::Cancelled;
  // The typed text is encoded with the platform's code page before it goes to the reader; a wrong
  // password stays set on the reader.
  reader.SetPassword(platform_.codePage.Encode(prompt.PasswortEdit.Text()));
  return reader.CheckPassword() ? PasswordAnswer::Opens : PasswordAnswer::Wrong;
}

// Never an error message: the mail is a courtesy of an unattended run.
void MainProgram::SendReport(std::u16string_view reportText, bool okay) {
  const std::optional<platform::MailMessage> mail =
      ReportMailFor(settings_, platform_.locale, start_.bScheduler, okay, reportText);
  if (!mail) return;
  // Only a missing mail program is reported, and only as a notification; other outcomes pass
  // without a word.
  if (ports_.mail.Send(*mail) == platform::MailOutcome::NoClient) Notify(kNoMailClient);
}

void MainProgram::ShutDown() {
  std::u16string error;
  // A failed forced shutdown shows the error text the shutdown port filled in.
  if (!ports_.shutdown.ShutDownForced(error))
    foundation::ShowMessageBox(platform_.prompter, error, u"", foundation::kMsgError, foundation::kBtnOk);
}

void MainProgram::Notify(std::u16string_view text) {
  ShowNotification(settings_, ports_.notifier, WindowsCode(), text);
}

void MainProgram::ShowWaitWindow(const std::u16string& message) {
  std::optional<ui::Point> corner;
  // Interactive runs place the wait window at the Save button's top-left corner; scheduled runs
  // pass no corner.
  if (!start_.bScheduler) corner = window_->BtnSave.ScreenTopLeft();
  // A new wait window replaces and destroys any earlier one; the main window stays disabled until
  // CloseWaitWindow.
  waitWindow_ = std::make_unique<TSyncingDlg>(window_.get(), corner);
  waitWindow_->LblMessage.SetCaption(message);
  window_->SetEnabled(false);
  waitWindow_->Show();
}

void MainProgram::ShowSecondsLeft(int seconds) {
  // The call is ignored when no wait window is open.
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
  // The answer is read after the modal dialog closes, whichever way it was ended.
  return dialog.Answer();
}

std::u16string MainProgram::ProgramFolder() const {
  const std::u16string program = platform_.system.ProgramPath();
  // For "C:\Prog\app.exe" this gives "C:\Prog\", with the trailing backslash that LoadHelp's
  // concatenation needs.
  return program.substr(0, program.rfind(u'\\') + 1);
}

int MainProgram::WindowsCode() {
  // The code is computed afresh on each call from the system version, with the prompter passed
  // along to WindowsVersionCode.
  return foundation::WindowsVersionCode(platform_.system.Version(), platform_.prompter);
}

}  // namespace zn::app
