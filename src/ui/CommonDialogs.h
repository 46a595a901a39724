#pragma once
// The system's standard dialogs: open and save a file, choose a folder, set up the printer.

#include <optional>
#include <string>
#include <vector>

namespace zn::ui {

class Form;

struct FileDialogOptions {
  std::u16string title{};
  std::u16string filter{};            // "Einstellungen (*.prefs)|*.prefs|Alle Dateien (*.*)|*.*"
  std::u16string defaultExtension{};  // "*.prefs", ".prefs" or "prefs"
  std::u16string initialFolder{};
  std::u16string fileName{};
};

// The chosen file; nullopt when the user cancelled. Opening requires an existing file.
std::optional<std::u16string> ChooseFileToOpen(Form* owner, const FileDialogOptions& options);
// Saving asks before overwriting an existing file.
// Several files at once; empty when cancelled.
std::vector<std::u16string> ChooseFilesToOpen(Form* owner, const FileDialogOptions& options);
std::optional<std::u16string> ChooseFileToSave(Form* owner, const FileDialogOptions& options);
// The browse-for-folder dialog with a prompt, starting at a folder; nullopt when cancelled.
std::optional<std::u16string> ChooseFolder(Form* owner, const std::u16string& prompt,
                                           const std::u16string& startFolder);

enum class PrinterSetupResult { Ok, Cancelled, NoPrinter };
// The printer set-up dialog; NoPrinter when no printer is installed or the dialog fails.
PrinterSetupResult ShowPrinterSetup(Form* owner);

}  // namespace zn::ui
