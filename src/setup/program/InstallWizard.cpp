/*
 * Runs the installation wizard window: a form with a header, one card per WizardPage and Back,
 * Next and Cancel buttons. The constructor builds every control, fills the fields from the script,
 * the registry and the start menu, and wires the handlers. BtnNextClick and BtnBackClick move
 * through the pages with NextPage and PreviousPage, checking the target and program group pages
 * first; the ready page runs the installation synchronously while ProgressShown updates the bar
 * and handles messages, and the last page opens and starts what FinishSteps lists. closeAllowed_,
 * reset by each ShowPage, decides whether closing asks first.
 */
#include "setup/program/InstallWizard.h"

#include <windows.h>

#include <algorithm>

#include "foundation/IniFileBytes.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "setup/FolderPaths.h"
#include "setup/InstallRun.h"
#include "setup/Messages.h"
#include "setup/Placeholders.h"
#include "setup/WizardRules.h"
#include "text/Format.h"
#include "ui/CommonDialogs.h"
#include "ui/MessageLoop.h"
#include "ui/portable/Metrics.h"

namespace zn::setup {
namespace {

constexpr int kWidth = kSetupWidth, kHeight = 360;
constexpr int kPagesTop = kHeaderHeight, kPagesHeight = 240;
constexpr int kLeft = 24, kInner = kWidth - 2 * kLeft;
// The separator line sits 9 below the page area; LblProduct, 14 high, is placed 7 above it so it
// straddles the line.
constexpr int kLineTop = kPagesTop + kPagesHeight + 9;
constexpr int kButtonTop = kHeight - ui::kMargin - ui::kButtonHeight;
// A right-aligned row of three rectangles, used in order for Back, Next and Cancel; the middle one
// is 95 wide.
const std::vector<ui::Rect> kButtons =
    ui::ButtonRowRight(kWidth - ui::kMargin, kButtonTop, {ui::kButtonWidth, 95, ui::kButtonWidth});

constexpr char16_t kBack[] = u"< &Zurück";
constexpr char16_t kNext[] = u"&Weiter >";
constexpr char16_t kCancel[] = u"Abbrechen";

struct PageHeader {
  const char16_t* title;
  const char16_t* description;
};
// Indexed directly by page number in ShowPage, so the order must follow WizardPage, welcome (0) to
// finished (7).
constexpr PageHeader kHeaders[] = {
    {u"Willkommen", u"Klicken Sie auf \"Weiter\", um die Installation zu beginnen."},
    {u"Lizenzvereinbarung", u"Bitte lesen Sie die nachfolgenden Lizenzbedingungen sorgfältig durch."},
    {u"Zielpfad wählen", u"Wählen Sie den Ordner, in den das Programm installiert werden soll."},
    {u"Installationsoptionen", u"Wählen Sie die entsprechenden Einstellungen."},
    {u"Programmordner im Startmenü wählen", u"Bitte wählen Sie einen Programmordner."},
    {u"Installation kann durchgeführt werden", u"Einstellungen komplett."},
    {u"Dateien installieren", u"Bitte warten Sie bis Setup alle Aktionen abgeschlossen hat."},
    {u"Installation abgeschlossen", u"Die Installation wurde beendet."},
};

// Passes RunInstallation's progress to the bar and action label; HandleMessages lets the window
// repaint and react while the installation runs inside a click handler.
class ProgressShown : public InstallObserver {
 public:
  ProgressShown(ui::ProgressBar& bar, ui::Label& action) : bar_(bar), action_(action) {}
  void Progress(int percent, std::u16string_view action) override {
    bar_.SetPosition(percent);
    action_.SetCaption(action);
  }
  void HandleMessages() override { ui::ProcessMessages(); }

 private:
  ui::ProgressBar& bar_;
  ui::Label& action_;
};

std::u16string LicenceText(platform::Platform& platform, const std::u16string& path) {
  std::string bytes;
  // A read error gives an empty text, which the constructor turns into hasLicence_ false and so a
  // wizard without licence page.
  if (platform.files.ReadAll(path, bytes) != 0) return {};
  return foundation::DecodeIniFile(bytes, platform.codePage).text;
}

// Typed characters the folder fields do not take are dropped at once; the caret stays after the
// characters it followed.
void DropForbidden(ui::Edit& field) {
  // The lambda holds the field by reference, so the field must outlive its handler.
  field.onChange = [&field] {
    std::u16string text = field.Text();
    std::u16string kept = WithoutFieldForbidden(text);
    if (kept == text) return;
    DWORD caret = 0;
    // EM_GETSEL writes the selection end through lParam, so caret is where the caret stands.
    // Example: "ab*c" with the caret after the star gives kept "abc" and keptBefore 2, placing the
    // caret after b.
    SendMessageW(field.Handle(), EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    size_t keptBefore = WithoutFieldForbidden(std::u16string_view(text).substr(0, caret)).size();
    field.SetText(kept);
    SendMessageW(field.Handle(), EM_SETSEL, keptBefore, keptBefore);
  };
}

}  // namespace

// setupFolder_ is the setup program's folder; the licence and icon files are looked up in it, and
// a finish program may lie there.
InstallWizard::InstallWizard(SetupPorts& ports, InstallScript script, std::u16string setupProgram, int dpi)
    : Form(nullptr, u"TSetupForm", SetupWindowOptions(kHeight, dpi)),
      Header(*this, kWidth),
      Pages(*this, u"Pages", {0, kPagesTop, kWidth, kPagesHeight}),
      TabWelcome(Pages, u"TabWelcome"),
      LblWelcome(TabWelcome, u"LblWelcome", {kLeft, 24, kInner, 17},
                 u"Willkommen bei der Installation der Software:"),
      LblWelcomeName(TabWelcome, u"LblWelcomeName", {kLeft, 48, kInner, 17}, u""),
      LblWelcomeGo(TabWelcome, u"LblWelcomeGo", {kLeft, 84, kInner, 34},
                   u"Klicken Sie auf \"Weiter\", um das Programm jetzt auf Ihrem Computer zu installieren."),
      TabLicence(Pages, u"TabLicence"),
      MemLicence(TabLicence, u"MemLicence", {kLeft, 10, kInner, 160}),
      LblLicenceQuestion(TabLicence, u"LblLicenceQuestion", {kLeft, 176, kInner, 60}, u""),
      TabTarget(Pages, u"TabTarget"),
      LblTarget(TabTarget, u"LblTarget", {kLeft, 24, kInner, 34}, u""),
      EdtTarget(TabTarget, u"EdtTarget", {kLeft, 68, kInner - 110, 21}),
      BtnBrowse(TabTarget, u"BtnBrowse", {kWidth - kLeft - 100, 67, 100, ui::kButtonHeight},
                u"&Durchsuchen..."),
      TabOptions(Pages, u"TabOptions"),
      RbAllUsers(TabOptions, u"RbAllUsers", {kLeft, 14, kInner, 19}, u"Für alle Benutzer installieren", true),
      RbCurrentUser(TabOptions, u"RbCurrentUser", {kLeft, 36, kInner, 19},
                    u"Für den aktuellen Benutzer installieren"),
      ChkDesktop(TabOptions, u"ChkDesktop", {kLeft, 70, kInner, 19},
                 u" Verknüpfung auf dem Desktop erstellen", true),
      ChkAutoRun(TabOptions, u"ChkAutoRun", {kLeft, 92, kInner, 19}, u" Bei jedem Start von Windows öffnen",
                 true),
      LblAdditional(TabOptions, u"LblAdditional", {kLeft, 126, kInner, 60}, u""),
      ChkAdditional(TabOptions, u"ChkAdditional", {kLeft, 192, kInner, 19}, u"", true),
      TabProgramGroup(Pages, u"TabProgramGroup"),
      EdtProgramGroup(TabProgramGroup, u"EdtProgramGroup", {kLeft, 14, kInner, 21}),
      LstProgramGroups(TabProgramGroup, u"LstProgramGroups", {kLeft, 42, kInner, 186}, {.sorted = true}),
      TabReady(Pages, u"TabReady"),
      LblReady(TabReady, u"LblReady", {kLeft, 24, kInner, 17},
               u"Die Installation kann jetzt durchgeführt werden."),
      LblReadyGo(TabReady, u"LblReadyGo", {kLeft, 48, kInner, 34},
                 u"Klicken Sie auf \"Fertig stellen\", um die Installation zu beginnen."),
      TabInstalling(Pages, u"TabInstalling"),
      LblCopying(TabInstalling, u"LblCopying", {kLeft, 24, kInner, 17},
                 u"Die benötigten Programmdateien werden kopiert."),
      LblAction(TabInstalling, u"LblAction", {kLeft, 54, kInner, 17}, u""),
      PrgInstall(TabInstalling, u"PrgInstall", {kLeft, 80, kInner, 18}),
      TabFinished(Pages, u"TabFinished"),
      LblFinished(
          TabFinished, u"LblFinished", {kLeft, 24, kInner, 34},
          u"Die Installation wurde abgeschlossen. Klicken Sie auf \"Schließen\", um das Setup-Programm zu "
          u"beenden."),
      ChkReadme(TabFinished, u"ChkReadme", {kLeft, 70, kInner, 19},
                u" Ich möchte die Readme-Datei jetzt lesen."),
      ChkStart(TabFinished, u"ChkStart", {kLeft, 92, kInner, 19}, u" Ich möchte das Programm jetzt starten."),
      LblProduct(*this, u"LblProduct", {ui::kMargin, kLineTop - 7, 200, 14}, u""),
      BvlProduct(*this, u"BvlProduct", {ui::kMargin, kLineTop, kWidth - 2 * ui::kMargin, 2}),
      BtnBack(*this, u"BtnBack", kButtons[0], kBack),
      BtnNext(*this, u"BtnNext", kButtons[1], kNext),
      BtnCancel(*this, u"BtnCancel", kButtons[2], kCancel),
      ports_(ports),
      script_(std::move(script)),
      setupProgram_(std::move(setupProgram)),
      setupFolder_(ParentFolder(setupProgram_)) {
  platform::Platform& platform = ports_.platform;
  RemoveSystemMenu(*this);
  const std::u16string& name = script_.applicationName;
  LblProduct.SetCaption(text::Format(u" %s ", {name}));
  LblProduct.SetWordWrap(false);
  LblProduct.SetTextColor(RoleColor(ui::ColorRole::GrayText));
  // Room for a font a little wider than the one measured.
  int lineStart = std::min(CaptionWidth(LblProduct) * 5 / 4 + 4, kWidth / 2);
  LblProduct.SetBounds({ui::kMargin, kLineTop - 7, lineStart, 14});
  BvlProduct.SetBounds({ui::kMargin + lineStart, kLineTop, kWidth - 2 * ui::kMargin - lineStart, 2});

  LblWelcomeName.SetCaption(name);
  LblWelcomeName.SetFont({.bold = true});
  LblWelcomeName.SetShowAmpersand(true);
  LblLicenceQuestion.SetCaption(
      text::Format(u"Sind Sie mit allen Bedingungen der Lizenzvereinbarung einverstanden? Wenn Sie 'Nein' "
                   u"wählen, wird Setup "
                   u"beendet. Um %s zu installieren, müssen Sie die Lizenzvereinbarung akzeptieren.",
                   {name}));
  LblTarget.SetCaption(text::Format(u"Setup installiert \"%s\" in den folgenden Ordner.", {name}));
  LblTarget.SetShowAmpersand(true);

  if (!script_.licenceFile.empty())
    MemLicence.SetText(LicenceText(platform, foundation::WithBackslash(setupFolder_) + script_.licenceFile));
  MemLicence.SetReadOnly(true);
  // An empty LicenceFile, a read failure or an empty file all leave the memo empty, and
  // hasLicence_ then drops the licence page from the page order.
  hasLicence_ = !MemLicence.Text().empty();

  // The registry helpers are needed only here, for an earlier installation's folder.
  foundation::RegistryHelpers registry(platform.registry, platform.system);
  EdtTarget.SetText(DefaultInstallFolder(script_, registry, platform.folders));
  DropForbidden(EdtTarget);
  EdtProgramGroup.SetText(script_.programGroup);
  DropForbidden(EdtProgramGroup);
  LstProgramGroups.onChange = [this] {
    int row = LstProgramGroups.SelectedIndex();
    if (row >= 0) EdtProgramGroup.SetText(LstProgramGroups.Item(row).text);
  };
  // Filled after EdtProgramGroup has its text, so the script's group is preselected when a folder
  // of that exact name exists.
  FillProgramGroups();

  // Install reads ChkAutoRun and ChkAdditional only when visible, so a hidden box never counts as
  // chosen even though both start checked.
  ChkAutoRun.SetVisible(ParseAutoRun(script_.autoRun).offered);
  LblAdditional.SetCaption(script_.additionalComment);
  ChkAdditional.SetCaption(u" " + script_.additionalOption);
  LblAdditional.SetVisible(AdditionalOffered());
  ChkAdditional.SetVisible(AdditionalOffered());
  PrgInstall.SetRange(0, 100);

  // The icon file is looked up in the setup folder.
  Header.ShowIconOf(foundation::WithBackslash(setupFolder_) + script_.iconFile);

  BtnBack.onClick = [this] { BtnBackClick(); };
  BtnNext.onClick = [this] { BtnNextClick(); };
  BtnCancel.onClick = [this] { BtnCancelClick(); };
  BtnBrowse.onClick = [this] { BtnBrowseClick(); };
  SetDefaultButton(&BtnNext);
  SetCancelButton(&BtnCancel);
  onCloseQuery = [this] {
    // closeAllowed_ is set only where the wizard ends on purpose: Nein on the licence page, a
    // failed information file, and Finish.
    if (closeAllowed_) return true;
    // The installation runs within the page's messages: Alt+F4 must not end it half done.
    if (Page() == kPageInstalling) return false;
    return Ask(kMsgCancelQuestion, foundation::kMsgConfirmation, foundation::kBtnYesNo) == platform::kIdYes;
  };
  ShowPage(kPageWelcome);
}

bool InstallWizard::AdditionalOffered() const {
  return !script_.additionalComment.empty() && !script_.additionalOption.empty();
}

// Lists the folders directly in the start menu's Programs folder; the row whose text equals the
// field exactly, case included, is selected.
void InstallWizard::FillProgramGroups() {
  std::u16string programs = ports_.platform.folders.Path(platform::ShellFolder::Programs);
  for (const platform::FileInfo& entry : ports_.platform.files.List(programs, u"*"))
    if (entry.IsFolder()) LstProgramGroups.Add({.text = entry.name});
  for (int row = 0; row < LstProgramGroups.Count(); ++row)
    if (LstProgramGroups.Item(row).text == EdtProgramGroup.Text()) LstProgramGroups.SetSelectedIndex(row);
}

int InstallWizard::Ask(const std::u16string& text, int kind, uint32_t buttons) {
  return foundation::ShowMessageBox(ports_.platform.prompter, text, u"", kind, buttons);
}

void InstallWizard::ShowPage(int page) {
  // Every page change withdraws an earlier close permission, so a later close asks again.
  closeAllowed_ = false;
  Pages.SetActiveCard(page);
  Header.Show(kHeaders[page].title, kHeaders[page].description);
  BtnBack.SetCaption(kBack);
  // The licence page turns Next and Cancel into Ja and Nein; the finished page closes through
  // Next, since Cancel and Back are disabled there.
  BtnNext.SetCaption(page == kPageLicence    ? u"&Ja"
                     : page == kPageReady    ? u"Fertig stellen"
                     : page == kPageFinished ? u"Schließen"
                                             : kNext);
  BtnCancel.SetCaption(page == kPageLicence ? u"&Nein" : kCancel);
  BtnBack.SetEnabled(page != kPageWelcome && page != kPageInstalling && page != kPageFinished);
  // On the installing page all three buttons are disabled; Install enables Cancel again only after
  // a failed information file.
  BtnNext.SetEnabled(page != kPageInstalling);
  BtnCancel.SetEnabled(page != kPageInstalling && page != kPageFinished);
  if (page == kPageTarget) EdtTarget.SetFocus();
  if (page == kPageProgramGroup) EdtProgramGroup.SetFocus();
}

bool InstallWizard::TargetAccepted() {
  std::u16string folder = EdtTarget.Text();
  // A folder in the setup folder is refused first; only then is the folder created with
  // MakeFolders, so passing the page leaves it on disk, and a nonzero result counts as invalid.
  if (!folder.empty() && InSetupFolder(folder, setupFolder_)) {
    Ask(text::Format(kMsgTargetInSetupFolder, {script_.applicationName}), foundation::kMsgError,
        foundation::kBtnOk);
  } else if (folder.empty() || ports_.platform.files.MakeFolders(folder) != 0) {
    Ask(kMsgTargetInvalid, foundation::kMsgError, foundation::kBtnOk);
  } else {
    return true;
  }
  EdtTarget.SetFocus();
  return false;
}

bool InstallWizard::ProgramGroupAccepted() {
  if (!EdtProgramGroup.Text().empty()) return true;
  Ask(kMsgProgramGroupMissing, foundation::kMsgError, foundation::kBtnOk);
  EdtProgramGroup.SetFocus();
  return false;
}

void InstallWizard::BtnNextClick() {
  int page = Page();
  // The checks run before any page change; the ready and finished pages do not move on but install
  // or finish.
  if (page == kPageTarget && !TargetAccepted()) return;
  if (page == kPageProgramGroup && !ProgramGroupAccepted()) return;
  if (page == kPageReady) return Install();
  if (page == kPageFinished) return Finish();
  ShowPage(NextPage(page, hasLicence_));
}

void InstallWizard::BtnBackClick() {
  ShowPage(PreviousPage(Page(), hasLicence_));
}

void InstallWizard::BtnCancelClick() {
  // "Nein" to the licence ends Setup without the question.
  if (Page() == kPageLicence) closeAllowed_ = true;
  // On other pages Close goes through onCloseQuery, which asks before closing.
  Close();
}

void InstallWizard::BtnBrowseClick() {
  std::optional<std::u16string> picked =
      ui::ChooseFolder(this,
                       text::Format(u"Wählen Sie einen Ordner, in dem %s installiert werden soll.",
                                    {script_.defaultTargetFolder}),
                       EdtTarget.Text());
  // A cancelled dialog leaves the field untouched.
  if (!picked) return;
  // The folder the field named before goes when it was only made for it (and is empty).
  if (!EdtTarget.Text().empty()) ports_.platform.files.RemoveFolder(EdtTarget.Text());
  EdtTarget.SetText(BrowsedInstallFolder(*picked, script_.defaultTargetFolder));
}

void InstallWizard::Install() {
  ShowPage(kPageInstalling);
  PrgInstall.SetPosition(0);
  LblAction.SetCaption(u"");
  // Lets the installing page appear before the synchronous run starts.
  ui::ProcessMessages();
  InstallChoices choices{.targetFolder = EdtTarget.Text(),
                         .forAllUsers = RbAllUsers.Checked(),
                         .desktopLink = ChkDesktop.Checked(),
                         .autoRun = ChkAutoRun.Visible() && ChkAutoRun.Checked(),
                         .additional = ChkAdditional.Visible() && ChkAdditional.Checked(),
                         .programGroup = EdtProgramGroup.Text()};
  ProgressShown progress(PrgInstall, LblAction);
  // RunInstallation returns only when the installation is over; the click handler stays inside it
  // until then, which is why onCloseQuery refuses on this page.
  InstallResult result = RunInstallation(ports_, script_, choices, setupProgram_, progress);
  // A failed folder sends the user back to the target page; a failed information file leaves the
  // installing page up with only Cancel usable.
  if (result.outcome == InstallOutcome::FolderFailed) return ShowPage(kPageTarget);
  if (result.outcome == InstallOutcome::InfoFailed) {
    // Nothing more can happen: the wizard may be closed.
    closeAllowed_ = true;
    BtnCancel.SetEnabled(true);
    return;
  }
  ShowPage(kPageFinished);
  // The boxes follow the plan: a present readme.txt is enabled and checked, and the start box is
  // shown, enabled and checked as PlanFinish decides.
  FinishPlan plan = PlanFinish(script_, choices.targetFolder, choices.additional, ports_.platform.files);
  ChkReadme.SetEnabled(plan.readmeEnabled);
  ChkReadme.SetChecked(plan.readmeEnabled);
  ChkStart.SetVisible(plan.startShown);
  ChkStart.SetEnabled(plan.startEnabled);
  ChkStart.SetChecked(plan.startEnabled);
}

void InstallWizard::Finish() {
  // Placeholders are replaced in a copy, so script_ keeps them; both folders are passed without a
  // trailing backslash.
  InstallScript script = script_;
  std::u16string folder = EdtTarget.Text();
  ReplacePlaceholders(
      script, foundation::WithoutBackslash(folder),
      foundation::WithoutBackslash(ports_.platform.folders.Path(platform::ShellFolder::CommonFiles)));
  FinishPlan plan =
      PlanFinish(script, folder, ChkAdditional.Visible() && ChkAdditional.Checked(), ports_.platform.files);
  // A program outside the installation and setup folders is not started; nothing is reported.
  std::u16string refused;
  for (const FinishStep& step :
       FinishSteps(script, plan, folder, setupFolder_, ChkReadme.Checked(), ChkStart.Checked(), refused)) {
    // Open steps use the shell launcher's open verb; the others are started with Run; both get a
    // normal window.
    if (step.open)
      ports_.launcher.Launch(u"open", step.command, u"", platform::kSwShowNormal);
    else
      ports_.platform.processes.Run(step.command, platform::kSwShowNormal, false, nullptr);
  }
  // Setting closeAllowed_ lets Close skip the cancel question.
  closeAllowed_ = true;
  Close();
}

}  // namespace zn::setup
