#pragma once
// The backup wizard as the main window opens it: the form TWizardDlg bound to the wizard's flow.
// The form only shows what the flow's state says and hands every click and keystroke to the flow.

#include <functional>
#include <string>
#include <vector>

#include "app/backupwizard/TWizardDlg.h"
#include "app/backupwizard/WizardFlow.h"
#include "app/backupwizard/WizardView.h"
#include "ui/Timer.h"

namespace zn::app::wizard {

class BackupWizard : private WizardView {
 public:
  // help: opens the wizard's page of the help file.
  BackupWizard(ui::Form* owner, platform::Platform& platform, WizardOpening opening, WizardServices services,
               std::function<void()> help, int dpi = 0);

  // The preferences dialog on its folder page over the wizard, for too little space in the backup
  // folder; true when the user left it with OK.
  void SetFolderPreferences(std::function<bool(ui::Form& owner)> open) {
    folderPreferences_ = std::move(open);
  }

  // Shows the wizard modally until it closes; true when the program is to end then.
  bool Run();

  TWizardDlg& Form() { return form_; }
  const WizardFlow& Flow() const { return flow_; }

 private:
  void Wire();
  void WireStartAndProfileCards();
  void WireSelectionCards();
  void WireAutomationAndRun();
  TaskCardInput TaskInput() const;

  // WizardView.
  void Refresh() override;
  void FocusControl(std::u16string_view name) override;
  void ProcessMessages() override;
  void PostDeferredStart() override;
  void ShowWindowAs(WindowShow how) override;
  void StartStartTimer(uint32_t delayMs) override;
  void CloseWizard() override;
  std::optional<std::u16string> AskSaveFile(const SaveFileRequest& request) override;
  std::vector<std::u16string> AskOpenFiles(const OpenFilesRequest& request) override;
  std::optional<std::u16string> AskFolder(std::u16string_view title,
                                          std::u16string_view startFolder) override;
  void ShowFreeSpaceProblem(const backup::FreeSpaceResult& result) override;
  bool OpenFolderPreferences() override;

  // Rendering, card by card.
  void RenderWindowAndButtons(const WizardViewState& state);
  void RenderStartAndProfile(const WizardViewState& state);
  void RenderDataFiles(const WizardViewState& state);
  void RenderElements(const WizardViewState& state);
  void RenderOwnFilesAndEnd(const WizardViewState& state);
  void RenderRun(const WizardViewState& state);
  void RenderTask(const WizardViewState& state);

  platform::Platform& platform_;
  std::function<void()> help_;
  std::function<bool(ui::Form&)> folderPreferences_;
  TWizardDlg form_;
  ui::Timer startTimer_;
  WizardFlow flow_;
  bool rendering_ = false;
  bool shown_ = false;
  bool taskCardFilled_ = false;
  size_t reportLines_ = 0;
  std::vector<ElementBox> elementsShown_;
  std::vector<std::u16string> overviewKeys_;
  std::vector<int> overviewPictures_;
};

}  // namespace zn::app::wizard
