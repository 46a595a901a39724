#pragma once
// The restore wizard as the main window opens it: the form TWizard2Dlg bound to the wizard's flow.
// The form only shows what the flow's state says and hands every click and keystroke to the flow.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/TAccPwdDlg.h"
#include "app/restorewizard/RestoreWizardFlow.h"
#include "app/restorewizard/RestoreWizardView.h"
#include "app/restorewizard/TWizard2Dlg.h"
#include "ui/WaitCursor.h"

namespace zn::app::restorewizard {

// What the main window lends the form: its help loader, its web-page opener and its archive
// password prompt.
struct RestoreWizardWindowServices {
  std::function<void(std::u16string_view page)> help;
  std::function<void(std::u16string_view address)> open;
  std::function<PasswordAnswer(archive::ZipReader&)> askPassword;
};

class RestoreWizard : private RestoreWizardView {
 public:
  RestoreWizard(ui::Form* owner, platform::Platform& platform, RestoreWizardOpening opening,
                RestoreWizardServices services, RestoreWizardWindowServices window, int dpi = 0);

  // Shows the wizard modally until it closes.
  void Run();

  TWizard2Dlg& Form() { return form_; }
  const RestoreWizardFlow& Flow() const { return flow_; }

 private:
  void Wire();
  void WireElementCards();

  // RestoreWizardView.
  void Refresh() override;
  void FocusControl(std::u16string_view name) override;
  void ProcessMessages() override;
  void CloseWizard() override;
  PasswordAnswer AskPassword(archive::ZipReader& reader) override;
  std::optional<std::u16string> AskBackupFile(std::u16string_view filter,
                                              std::u16string_view startFolder) override;
  void ShowDataFileSpace(const std::vector<restore::SpaceShortage>& shortages) override;
  void ShowAccountPasswords(const std::u16string& text) override;
  void ShowHelp(std::u16string_view page) override;
  void OpenAddress(std::u16string_view address) override;
  std::u16string ChooseFolder(std::u16string_view title, std::u16string_view startFolder) override;
  std::optional<std::pair<size_t, size_t>> PairFirefoxProfiles(
      const std::vector<std::u16string>& backedUp, const std::vector<std::u16string>& local) override;

  // Rendering, card by card.
  void RenderWindowAndButtons(const RestoreWizardViewState& state);
  void RenderBackupCard(const RestoreWizardViewState& state);
  void RenderProfileAndDataFiles(const RestoreWizardViewState& state);
  void RenderElements(const RestoreWizardViewState& state);
  void RenderOwnFilesAndSummary(const RestoreWizardViewState& state);
  void RenderRun(const RestoreWizardViewState& state);

  platform::Platform& platform_;
  RestoreWizardWindowServices window_;
  TWizard2Dlg form_;
  RestoreWizardFlow flow_;
  std::unique_ptr<TAccPwdDlg> passwords_;
  std::optional<ui::WaitCursor> busyCursor_;
  bool rendering_ = false;
  bool shown_ = false;
  size_t reportLines_ = 0;
  std::vector<ElementLine> elementsShown_;
  std::vector<std::u16string> overviewKeys_;
  std::vector<int> overviewPictures_;
  int overviewScroll_ = 0;
};

}  // namespace zn::app::restorewizard
