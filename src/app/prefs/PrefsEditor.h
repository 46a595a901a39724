#pragma once
// The preferences dialog without its window: the controls' values loaded from the settings store
// or a ".prefs" file, checked and saved, exported and imported; the folder checks, the hints, the
// layout and style choice, and OK.

#include <functional>
#include <string>
#include <string_view>

#include "app/prefs/PrefsValues.h"
#include "foundation/SettingsStore.h"
#include "platform/Platform.h"
#include "platform/ShellLauncher.h"

namespace zn::app::prefs {

struct PrefsPorts {
  platform::Platform& platform;
  foundation::SettingsStore& settings;
  platform::ShellLauncher& launcher;
  // After OK has stored the settings: the main window chooses its Outlook version again.
  std::function<void()> chooseOutlookVersion;
};

struct PrefsOpening {
  bool classicMenu = true;     // the main window shows its classic menu bar
  std::u16string activeStyle;  // the style the program shows now
  std::u16string programPath;
  int windowsCode = 0;  // foundation::WindowsVersionCode
  bool liveCopyInstalled = false;
  // Over a wizard the program must not start again: the side menu then comes when the dialog
  // closes, as the classic menu does.
  bool restartAllowed = true;
};

// What the window does for the editor's checks.
class PrefsView {
 public:
  virtual ~PrefsView() = default;
  virtual void ShowPage(PrefsPage page) = 0;
  virtual void Focus(PrefsField field) = 0;
};

enum class OkOutcome {
  Stay,     // a check failed; the dialog stays open
  Close,    // stored; the dialog closes with OK
  Restart,  // stored; a new instance started for the side menu, this one ends
};

class PrefsEditor {
 public:
  PrefsEditor(const PrefsPorts& ports, PrefsOpening opening, PrefsView& view);

  PrefsValues& Values() { return values_; }
  const PrefsValues& Values() const { return values_; }
  const PrefsOpening& Opening() const { return opening_; }

  // source: empty for the registry, or a ".prefs" file.
  void Load(std::u16string_view source = {});
  // target: empty for the registry, or a ".prefs" file. False after a failed check (with its
  // message, page and focus); nothing is written then.
  bool Save(std::u16string_view target = {});
  OkOutcome Ok();

  // The second copy on the drive of the backup folder: message and focus, false.
  bool CheckSecondCopy(bool focus = true);
  // A folder field was left: expanded and checked with its messages.
  void LeaveFolder(PrefsField field);
  // A folder chosen with "Ändern"; false (with a message) when the program cannot write there.
  bool TakeChosenFolder(PrefsField field, std::u16string_view chosen);

  // The split-size panel.
  void ChoosePredefinedSize(int index);
  void SplitEdited(std::u16string_view text);
  void ChooseSplitUnit(int unit);

  // "Hinweise einschalten".
  void SwitchHintsOn();
  // Stored at once, also when the dialog is cancelled later.
  void ChooseLayout(int layout);
  void ChooseStyle(std::u16string_view style);

  // "Exportieren": every setting of the dialog but the layout into a fresh file; the name gets
  // the extension ".prefs". False after a failed check or when the file cannot be written.
  bool Export(std::u16string_view path);
  // "Importieren": the controls from the file; the compression stays the registry's. False (with
  // a message) for a file that holds no preferences. The imported style is selected when the
  // program has it.
  bool Import(std::u16string_view path);

 private:
  std::u16string& FolderValue(PrefsField field);
  bool CheckSplitSize(std::u16string* stored);
  void WriteValues(std::u16string_view target, const std::u16string& blockSize);
  void ChangeFileType();
  void Message(std::u16string_view text);

  PrefsPorts ports_;
  PrefsOpening opening_;
  PrefsView& view_;
  PrefsValues values_;
  bool ChangedFileType = false;
};

// The path with its extension replaced by ".prefs".
std::u16string PrefsFileName(std::u16string_view path);

}  // namespace zn::app::prefs
