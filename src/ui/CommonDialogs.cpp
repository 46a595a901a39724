/*
 * Runs the system's open, save, folder and printer set-up dialogs and turns their results into
 * UTF-16 strings. One routine serves the three file dialogs; they differ only in flags and in how
 * the returned buffer is read. The single-file calls reduce its list to an optional.
 * RaiseHandlerError is called right after each dialog returns and before its result is used.
 */
#include "ui/CommonDialogs.h"

#include <windows.h>

#include <commdlg.h>
#include <shlobj.h>
#include <winspool.h>

#include <vector>

#include "platform/win32/Wide.h"
#include "ui/Form.h"
#include "ui/MessageLoop.h"
#include "ui/portable/FileFilter.h"

namespace zn::ui {

namespace {

enum class FileDialog { Open, OpenMany, Save };

std::vector<std::u16string> RunFileDialog(Form* owner, const FileDialogOptions& options, FileDialog kind) {
  const bool save = kind == FileDialog::Save;
  // 32768 wide characters leaves room for a multiple selection of many long names. At most size -
  // 1 characters of the initial name are copied into the zeroed buffer, so it stays
  // NUL-terminated.
  std::vector<wchar_t> file(32768, L'\0');
  std::wstring name = platform::Wide(options.fileName);
  name.copy(file.data(), file.size() - 1);
  std::wstring filter = platform::Wide(FilterForDialog(options.filter));
  std::wstring title = platform::Wide(options.title);
  std::wstring folder = platform::Wide(options.initialFolder);
  std::wstring extension = platform::Wide(PlainExtension(options.defaultExtension));
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner ? owner->Handle() : nullptr;
  // An empty filter text gives no filter list at all, rather than an empty one.
  dialog.lpstrFilter = options.filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  // OFN_NOCHANGEDIR keeps the dialog from changing the process's current directory.
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                 (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST) |
                 (kind == FileDialog::OpenMany ? OFN_ALLOWMULTISELECT : 0);
  BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  RaiseHandlerError();
  if (!chosen) return {};
  // Only a multiple choice lists names after the first NUL; otherwise what follows it is what was
  // left of the name the dialog opened with.
  if (kind != FileDialog::OpenMany) return {platform::Narrow16(file.data())};
  // The whole buffer is passed, NULs included, so ChosenFiles can read past the first NUL.
  return ChosenFiles(std::u16string_view(reinterpret_cast<const char16_t*>(file.data()), file.size()));
}

// The empty list of a cancelled dialog becomes nullopt.
std::optional<std::u16string> OneFile(std::vector<std::u16string> files) {
  if (files.empty()) return std::nullopt;
  return std::move(files.front());
}

// Once the dialog is ready, selects the start folder passed as data; zero data leaves the dialog
// at its own start.
int CALLBACK SelectStartFolder(HWND dialog, UINT message, LPARAM, LPARAM data) {
  if (message == BFFM_INITIALIZED && data) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, data);
  return 0;
}

}  // namespace

std::optional<std::u16string> ChooseFileToOpen(Form* owner, const FileDialogOptions& options) {
  return OneFile(RunFileDialog(owner, options, FileDialog::Open));
}

std::vector<std::u16string> ChooseFilesToOpen(Form* owner, const FileDialogOptions& options) {
  return RunFileDialog(owner, options, FileDialog::OpenMany);
}

std::optional<std::u16string> ChooseFileToSave(Form* owner, const FileDialogOptions& options) {
  return OneFile(RunFileDialog(owner, options, FileDialog::Save));
}

std::optional<std::u16string> ChooseFolder(Form* owner, const std::u16string& prompt,
                                           const std::u16string& startFolder) {
  std::wstring title = platform::Wide(prompt);
  std::wstring start = platform::Wide(startFolder);
  BROWSEINFOW browse{};
  browse.hwndOwner = owner ? owner->Handle() : nullptr;
  browse.lpszTitle = title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  browse.lpfn = SelectStartFolder;
  // The pointer stays valid while start lives, which lasts until after the dialog has closed.
  browse.lParam = start.empty() ? 0 : reinterpret_cast<LPARAM>(start.c_str());
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
  RaiseHandlerError();
  if (!chosen) return std::nullopt;
  // MAX_PATH * 4 characters, so that paths longer than MAX_PATH fit.
  std::vector<wchar_t> path(MAX_PATH * 4, L'\0');
  bool ok = SHGetPathFromIDListEx(chosen, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT);
  // The item list is freed before the result is checked, so it is released on both paths.
  CoTaskMemFree(chosen);
  if (!ok) return std::nullopt;
  return platform::Narrow16(path.data());
}

PrinterSetupResult ShowPrinterSetup(Form* owner) {
  // Without a printer the caller explains it in its own words, instead of the system's notice.
  DWORD needed = 0, count = 0;
  // Level 4 with no buffer only asks for the size needed; zero bytes needed means there is no
  // local or connected printer.
  EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed, &count);
  if (needed == 0) return PrinterSetupResult::NoPrinter;
  PRINTDLGW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner ? owner->Handle() : nullptr;
  dialog.Flags = PD_PRINTSETUP;
  BOOL ok = PrintDlgW(&dialog);
  RaiseHandlerError();
  // The dialog allocates these device handles; they are freed because only the outcome is
  // returned.
  if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
  if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
  if (ok) return PrinterSetupResult::Ok;
  // A failure with no extended error is the user's cancel; any real error is reported as
  // NoPrinter.
  return CommDlgExtendedError() == 0 ? PrinterSetupResult::Cancelled : PrinterSetupResult::NoPrinter;
}

}  // namespace zn::ui
