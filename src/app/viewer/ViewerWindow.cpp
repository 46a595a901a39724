/*
 * Implements the ViewerView that BackupViewer talks to, on top of the TShowDlg form. Wire routes
 * the form's events to the viewer's methods, and Refresh copies the viewer's state into the
 * controls. Rendering writes a control only when its content differs, so lists keep their
 * selection and scroll position when nothing changed. The rendering_ flag stops the selection
 * changes Refresh makes from coming back as user changes.
 */
#include "app/viewer/ViewerWindow.h"

#include <windows.h>

#include "app/viewer/ElementPictures.h"
#include "app/viewer/ViewerMessages.h"
#include "ui/CommonDialogs.h"
#include "ui/MessageLoop.h"
#include "ui/WaitCursor.h"

namespace zn::app::viewer {
namespace {

// The form posts this number to itself from the show handler, so DeferredFill runs from the
// message loop after that handler has returned.
constexpr UINT kFillMessage = 1324;

// Skips equal captions, so an unchanged control is not rewritten on every Refresh, including each
// progress step of a test.
void SetCaptionIfOther(ui::Control& control, std::u16string_view caption) {
  if (control.Caption() != caption) control.SetCaption(caption);
}

bool SameRows(const ui::ListBox& list, const std::vector<std::u16string>& rows) {
  if (list.Count() != static_cast<int>(rows.size())) return false;
  for (int i = 0; i < list.Count(); ++i)
    if (list.Item(i).text != rows[static_cast<size_t>(i)]) return false;
  return true;
}

// An unchanged list is left alone; any difference clears it and adds every row, which drops its
// selection, so RenderList sets the selection only after filling.
void FillList(ui::ListBox& list, const std::vector<std::u16string>& rows) {
  if (SameRows(list, rows)) return;
  list.Clear();
  for (const std::u16string& row : rows) list.Add({.text = row});
}

}  // namespace

// The viewer receives this window as its ViewerView. Empty help or password functions are allowed:
// Hilfe then does nothing and AskPassword answers Cancelled.
ViewerWindow::ViewerWindow(ui::Form* owner, platform::Platform& platform, ViewerOpening opening,
                           std::function<void()> help,
                           std::function<PasswordAnswer(archive::ZipReader&)> askPassword, int dpi)
    : help_(std::move(help)),
      askPassword_(std::move(askPassword)),
      form_(owner, dpi),
      viewer_(platform, *this, std::move(opening)) {
  Wire();
}

void ViewerWindow::Run() {
  form_.ShowModal();
}

void ViewerWindow::Wire() {
  form_.onShow = [this] {
    viewer_.FormShow();
    form_.PostToSelf(kFillMessage);
  };
  form_.OnMessage(kFillMessage, [this](WPARAM, LPARAM) {
    ui::WaitCursor wait;
    viewer_.DeferredFill();
  });
  form_.DirEdit.onExit = [this] {
    ui::WaitCursor wait;
    viewer_.DirEditExit(form_.DirEdit.Text());
  };
  form_.BtnChange.onClick = [this] { viewer_.ChangeFolderClick(); };
  form_.BackUpList.onChange = [this] {
    // Selection changes made by Refresh itself are ignored.
    if (rendering_) return;
    ui::WaitCursor wait;
    viewer_.BackUpListChange(form_.BackUpList.SelectedIndex());
  };
  form_.BtnTest.onClick = [this] { viewer_.TestClick(); };
  form_.BtnDelete.onClick = [this] { viewer_.DeleteClick(); };
  form_.BtnPassword.onClick = [this] { viewer_.PasswordClick(); };
  form_.BtnHelp.onClick = [this] {
    if (help_) help_();
  };
}

// While a test runs, only the progress part is rendered; the list and the tabs keep their contents
// until a Refresh with testing false.
void ViewerWindow::Refresh() {
  rendering_ = true;
  const ViewerViewState& state = viewer_.State();
  RenderTest(state);
  if (!state.testing) {
    RenderList(state);
    RenderInformation(state);
    RenderPictures(state);
    RenderContents(state);
  }
  rendering_ = false;
}

void ViewerWindow::RenderList(const ViewerViewState& state) {
  SetCaptionIfOther(form_, state.caption);
  // While the user is typing a folder, the state does not overwrite it; the typed text reaches the
  // viewer through DirEditExit when the edit loses focus.
  if (!form_.DirEdit.Focused()) SetCaptionIfOther(form_.DirEdit, state.folder);
  FillList(form_.BackUpList, state.backups);
  if (form_.BackUpList.SelectedIndex() != state.selected) form_.BackUpList.SetSelectedIndex(state.selected);
  SetCaptionIfOther(form_.LblInformation, state.notice);
  form_.BtnTest.SetEnabled(state.canTest);
  form_.BtnDelete.SetEnabled(state.canDelete);
}

void ViewerWindow::RenderInformation(const ViewerViewState& state) {
  SetCaptionIfOther(form_.LblDate, state.date);
  SetCaptionIfOther(form_.LblSize, state.size);
  SetCaptionIfOther(form_.LblVersion, state.version);
  SetCaptionIfOther(form_.LblProfile, state.profile);
  SetCaptionIfOther(form_.LblComment, state.comment);
  SetCaptionIfOther(form_.LblPassword, state.passwordProtected ? kPasswordYes : kPasswordNo);
  form_.LblPassword.SetTextColor(state.passwordProtected ? ui::kNoticeColor : ui::kDefaultColor);
}

void ViewerWindow::RenderPictures(const ViewerViewState& state) {
  // Only keys present in the state are set; a picture whose key is absent keeps its last index,
  // and a key without a line throws from SetPicture.
  for (const auto& [key, index] : state.pictures) form_.SetPicture(key, index);
  form_.PictureCaption(u"QuickAccess").SetVisible(state.quickAccess2007);
  form_.PictureCaption(u"QuickAccess2010").SetVisible(state.quickAccess2010);
  SetCaptionIfOther(form_.PictureCaption(u"Opera"), state.operaCaption);
  SetCaptionIfOther(form_.PictureCaption(u"Edge"), state.edgeCaption);
}

void ViewerWindow::RenderContents(const ViewerViewState& state) {
  // Rows count as unchanged when the count, the name and the folder match; a change in the size
  // column alone does not refill the list.
  bool sameRows = form_.DataFileList.RowCount() == static_cast<int>(state.dataFiles.size());
  for (int i = 0; sameRows && i < form_.DataFileList.RowCount(); ++i)
    sameRows = form_.DataFileList.CellText(i, 0) == state.dataFiles[static_cast<size_t>(i)].name &&
               form_.DataFileList.CellText(i, 2) == state.dataFiles[static_cast<size_t>(i)].folder;
  if (!sameRows) {
    form_.DataFileList.Clear();
    for (const DataFileRow& row : state.dataFiles)
      form_.DataFileList.AddRow({.cells = {row.name, row.size, row.folder}});
  }
  FillList(form_.OwnFileList, state.ownFiles);
  form_.PnlPassword.SetVisible(state.passwordPanel);
  if (state.passwordPanel) form_.PnlPassword.BringToFront();
  SetCaptionIfOther(form_.MemoReport, state.report);
  SetCaptionIfOther(form_.MemoComment, state.rawComment);
}

// During a test the progress panel lies over the folder and the labels; the rest of the window
// cannot be used.
void ViewerWindow::RenderTest(const ViewerViewState& state) {
  const bool testing = state.testing;
  form_.LblFolder.SetVisible(!testing);
  form_.LblBackups.SetVisible(!testing);
  form_.BtnChange.SetVisible(!testing);
  form_.PnlProgress.SetVisible(testing);
  if (testing) {
    form_.PnlProgress.BringToFront();
    SetCaptionIfOther(form_.LblProgress, state.progressText);
    // progressMax is still 0 before the files are counted; the range is then 0 to 1 instead of 0
    // to 0.
    form_.Gauge.SetRange(0, state.progressMax > 0 ? state.progressMax : 1);
    form_.Gauge.SetPosition(state.progressPosition);
  }
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &form_.DirEdit, &form_.BackUpList, &form_.Pages, &form_.BtnHelp, &form_.BtnClose})
    control->SetEnabled(!testing);
  // The state's canTest and canDelete are overridden during a test; RenderList applies them again
  // on the first Refresh after it.
  if (testing) {
    form_.BtnTest.SetEnabled(false);
    form_.BtnDelete.SetEnabled(false);
  }
}

void ViewerWindow::ProcessMessages() {
  ui::ProcessMessages();
}

void ViewerWindow::FocusList() {
  form_.BackUpList.SetFocus();
}

std::optional<std::u16string> ViewerWindow::AskFolder(std::u16string_view title,
                                                      std::u16string_view startFolder) {
  return ui::ChooseFolder(&form_, std::u16string(title), std::u16string(startFolder));
}

PasswordAnswer ViewerWindow::AskPassword(archive::ZipReader& reader) {
  return askPassword_ ? askPassword_(reader) : PasswordAnswer::Cancelled;
}

}  // namespace zn::app::viewer
