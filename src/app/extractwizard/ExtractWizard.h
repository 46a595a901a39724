#pragma once
// The extract wizard as the main window opens it: the form TWizard3Dlg bound to the wizard's flow.
// The form only shows what the flow's state says and hands every click to the flow.

#include <functional>
#include <optional>
#include <string>

#include "app/extractwizard/ExtractWizardFlow.h"
#include "app/extractwizard/ExtractWizardView.h"
#include "app/extractwizard/TWizard3Dlg.h"
#include "ui/WaitCursor.h"

namespace zn::app::extractwizard {

// What the main window lends the form: its help loader and its archive password prompt.
struct ExtractWizardWindowServices {
  std::function<void(std::u16string_view page)> help;
  std::function<PasswordAnswer(archive::ZipReader&)> askPassword;
};

class ExtractWizard : private ExtractWizardView {
 public:
  ExtractWizard(ui::Form* owner, platform::Platform& platform, ExtractWizardOpening opening,
                ExtractWizardServices services, ExtractWizardWindowServices window, int dpi = 0);

  // Shows the wizard modally until it closes.
  void Run();

  TWizard3Dlg& Form() { return form_; }
  const ExtractWizardFlow& Flow() const { return flow_; }

 private:
  void Wire();
  void RenderSelectCard(const ExtractWizardViewState& state);
  void RenderDataFileCard(const ExtractWizardViewState& state);

  // ExtractWizardView.
  void Refresh() override;
  void FocusControl(std::u16string_view name) override;
  void ProcessMessages() override;
  void CloseWizard() override;
  PasswordAnswer AskPassword(archive::ZipReader& reader) override;
  std::optional<std::u16string> ChooseFolder(std::u16string_view title, std::u16string_view start) override;
  void ShowFreeSpace(const ExtractSpaceShortage& shortage) override;
  void ShowHelp(std::u16string_view page) override;

  platform::Platform& platform_;
  ExtractWizardWindowServices window_;
  TWizard3Dlg form_;
  ExtractWizardFlow flow_;
  std::optional<ui::WaitCursor> busyCursor_;
  bool rendering_ = false;
  bool shown_ = false;
};

}  // namespace zn::app::extractwizard
