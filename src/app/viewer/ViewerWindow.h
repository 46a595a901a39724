#pragma once
// The backup viewer as the main window opens it: the form TShowDlg bound to the viewer's logic.
// The form only shows what the logic's state says and hands every user action to the logic.

#include <functional>

#include "app/viewer/BackupViewer.h"
#include "app/viewer/TShowDlg.h"

namespace zn::app::viewer {

class ViewerWindow : private ViewerView {
 public:
  // help: opens the viewer's page of the help file; askPassword: the main window's archive
  // password prompt.
  ViewerWindow(ui::Form* owner, platform::Platform& platform, ViewerOpening opening,
               std::function<void()> help, std::function<PasswordAnswer(archive::ZipReader&)> askPassword,
               int dpi = 0);

  // Shows the viewer modally until it is closed.
  void Run();

  TShowDlg& Form() { return form_; }
  const BackupViewer& Viewer() const { return viewer_; }

 private:
  void Wire();
  void RenderList(const ViewerViewState& state);
  void RenderInformation(const ViewerViewState& state);
  void RenderPictures(const ViewerViewState& state);
  void RenderContents(const ViewerViewState& state);
  void RenderTest(const ViewerViewState& state);

  // ViewerView.
  void Refresh() override;
  void ProcessMessages() override;
  void FocusList() override;
  std::optional<std::u16string> AskFolder(std::u16string_view title,
                                          std::u16string_view startFolder) override;
  PasswordAnswer AskPassword(archive::ZipReader& reader) override;

  std::function<void()> help_;
  std::function<PasswordAnswer(archive::ZipReader&)> askPassword_;
  TShowDlg form_;
  BackupViewer viewer_;
  bool rendering_ = false;
};

}  // namespace zn::app::viewer
