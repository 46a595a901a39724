/*
 * Holds the preferences dialog's values in a PrefsValues and moves them between the settings store
 * and the window. Load reads the keys from the registry or a .prefs file, range-checks them and
 * fills in defaults; Save checks the split size and writes the values back; Ok adds the
 * second-copy check, the follow-up callback and an optional restart. The window copies its
 * controls into values_ before each action and renders values_ afterwards, while the editor
 * reaches the window only through PrefsView, to switch page and move focus, and shows its own
 * error boxes. ChangedFileType remembers the registration state, so only a change is applied, and
 * only when saving to the registry.
 */
#include "app/prefs/PrefsEditor.h"

#include <algorithm>

#include "app/FileTypeOffer.h"
#include "app/FolderCheck.h"
#include "app/prefs/PrefsTexts.h"
#include "foundation/CommandLine.h"
#include "foundation/IniFileBytes.h"
#include "foundation/IniText.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/Preferences.h"
#include "foundation/SettingKeys.h"
#include "outlook/InstallationProbes.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Trim.h"
#include "text/Visible.h"
#include "ui/portable/Palette.h"

namespace zn::app::prefs {
namespace {

namespace keys = foundation::keys;

// Appended to the Documents folder to form the default backup folder when none is stored.
constexpr char16_t kBackupSubfolder[] = u"zentrovas\\";
// The counts match the entries of kPriorities and kWindowModes; 9 is the top of the compression
// track bar, and higher values are clamped to it on write.
constexpr int kPriorityCount = 4, kWindowModeCount = 3, kHighestCompression = 9;

// An integer of the source within its range; otherwise the dialog's default stays.
int InRange(int value, int lowest, int highest, int fallback) {
  // E.g. InRange(150, 1, 99, 3) gives 3, the fallback, while InRange(0, 0, 3, 2) gives 0, since
  // both ends of the range are inclusive.
  return value >= lowest && value <= highest ? value : fallback;
}

// An empty or whitespace-only target means the store writes to the registry rather than to a file;
// only then does Save change the file-type registration.
bool UsesRegistry(std::u16string_view target) {
  return text::Trim(target).empty();
}

// A preferences file is a few KiB; a larger one is not read into memory.
constexpr uint64_t kLargestPrefsFile = 1 << 20;

// Compares only the drive parts of the two paths, case-insensitively, so paths whose drive parts
// differ just in case count as the same drive.
bool SameDrive(std::u16string_view a, std::u16string_view b) {
  return text::EqualsNoCase(foundation::DrivePart(a), foundation::DrivePart(b));
}

}  // namespace

std::u16string PrefsFileName(std::u16string_view path) {
  const size_t slash = path.find_last_of(u"\\/");
  const size_t dot = path.rfind(u'.');
  // A dot counts as an extension only when it comes after the last separator: "C:\v1.2\backup"
  // becomes "C:\v1.2\backup.prefs", while "x.ini" becomes "x.prefs".
  const bool hasExtension =
      dot != std::u16string_view::npos && (slash == std::u16string_view::npos || dot > slash);
  return std::u16string(hasExtension ? path.substr(0, dot) : path) + kPrefsExtension;
}

// Layout and style come from the main window's current state; every other value keeps its
// PrefsValues default until Load runs.
PrefsEditor::PrefsEditor(const PrefsPorts& ports, PrefsOpening opening, PrefsView& view)
    : ports_(ports), opening_(std::move(opening)), view_(view) {
  values_.layout = opening_.classicMenu ? kLayoutClassic : kLayoutSideMenu;
  values_.style = opening_.activeStyle;
}

// Out-of-range integers keep what values_ already holds, which is the struct default on the first
// call and the earlier loaded value when Import calls Load again.
void PrefsEditor::Load(std::u16string_view source) {
  platform::Platform& platform = ports_.platform;
  foundation::SettingsStore& store = ports_.settings;
  foundation::Preferences prefs(store, std::u16string(source));
  const std::u16string ini(source);
  PrefsValues& v = values_;

  v.tmpFolder = foundation::ExpandPath(platform.system, store.ReadSettingString(keys::kTmpFolder, ini), true);
  // An empty stored temp folder falls back to the system temp folder, expanded the same way.
  if (v.tmpFolder.empty())
    v.tmpFolder =
        foundation::ExpandPath(platform.system, platform.folders.Path(platform::ShellFolder::Temp), true);
  v.bakFolder =
      foundation::ExpandPath(platform.system, store.ReadSettingString(keys::kBakFolder, ini), false);
  // Without a stored backup folder, the default is the subfolder of the Documents folder.
  if (v.bakFolder.empty())
    v.bakFolder =
        foundation::WithBackslash(platform.folders.Path(platform::ShellFolder::Documents)) + kBackupSubfolder;
  v.bakFolderOpt =
      foundation::ExpandPath(platform.system, store.ReadSettingString(keys::kBakFolderOpt, ini), false);
  v.doFolderChange = store.ReadSettingBool(keys::kDoFolderChange, ini);
  v.alternativePath = store.ReadSettingBool(keys::kAlternativePath, ini);
  v.moveFileAtEnd = store.ReadSettingBool(keys::kMoveFileAtEnd, ini);

  v.maxBackups = InRange(store.ReadSettingInteger(keys::kMaxBackups, ini), 1, kMaxBackupsLimit, v.maxBackups);
  // Read through a Preferences built without the source, so an imported file never changes the
  // compression the dialog shows.
  v.compression = foundation::Preferences(store).CompressionLevel();
  // testBackup keeps its default of true unless the key exists in the source.
  if (store.SettingExists(keys::kTestBackup, ini))
    v.testBackup = store.ReadSettingBool(keys::kTestBackup, ini);
  v.shutDown = store.ReadSettingBool(keys::kShutDown, ini);

  // One stored block size sets enabled, unit, bytes and edit text together; a value that cannot be
  // parsed leaves splitting off.
  v.split = SplitPanelFor(store.ReadSettingString(keys::kBlockSize, ini), platform.locale.DecimalSeparator());

  v.stopProgram = store.ReadSettingBool(keys::kStopProgram, ini);
  v.noMessages = prefs.NoMessages();
  // Window modes outside 0..2 become 0, the first entry of kWindowModes.
  v.minimizeAuto = InRange(static_cast<int>(prefs.MinimizeAuto()), 0, kWindowModeCount - 1, 0);

  // Cleared first because Import calls Load again; installations reporting a version of 0 or below
  // are left out of the list.
  v.outlookVersions.clear();
  for (const outlook::TOutlookInstall& install :
       outlook::InstallationProbes(platform).GetInstalledOutlookVersions())
    if (install.Version > 0) v.outlookVersions.push_back(install.NameAndBit);
  const int count = static_cast<int>(v.outlookVersions.size());
  const int chosen = store.ReadSettingInteger(keys::kOutlookToSave, ini);
  // A stored value below zero selects the only installation when exactly one exists, else none; a
  // stored index past the list also selects none. E.g. 2 installations and a stored 5 give -1.
  v.outlookToSave = chosen < 0 ? (count == 1 ? 0 : -1) : (chosen < count ? chosen : -1);
  v.autoClose = store.ReadSettingBool(keys::kAutoClose, ini);
  v.autoCloseWarn = store.ReadSettingBool(keys::kAutoCloseWarn, ini);
  v.autoStart = store.ReadSettingBool(keys::kAutoStart, ini);
  v.autoStart2 = store.ReadSettingBool(keys::kAutoStart2, ini);
  // Forced to false, whatever is stored, unless opening_.liveCopyInstalled is set.
  v.noOutlookControl = opening_.liveCopyInstalled && store.ReadSettingBool(keys::kNoOutlookControl, ini);

  v.printAfterBackup = store.ReadSettingBool(keys::kPrintAfterBackup, ini);
  v.email = store.ReadSettingString(keys::kEmail, ini);
  v.emailOnlyOnFail = store.ReadSettingBool(keys::kEmailOnlyOnFail, ini);
  v.disableNotifications = !store.SettingExists(keys::kDisableNotifications) ||
                           store.ReadSettingBool(keys::kDisableNotifications, ini);

  v.updatePeriod =
      InRange(store.ReadSettingInteger(keys::kUpdOUPeriod, ini), 0, kUpdatePeriodLimit, v.updatePeriod);
  // Priorities outside 0..3 become 0, the first entry of kPriorities.
  v.priority = InRange(store.ReadSettingInteger(keys::kPriority, ini), 0, kPriorityCount - 1, 0);
  // Read from the registry whatever the source is, and remembered in ChangedFileType, so
  // ChangeFileType acts only when the check box differs from this state.
  v.fileType = FileTypeRegistered(store.registry());
  ChangedFileType = v.fileType;

  v.noFlicker = store.ReadSettingBool(keys::kNoFlicker, ini);
  // Only the list of styles is loaded here; values_.style is set by the constructor, by
  // ChooseStyle and by Import.
  v.styles = ui::PaletteNames();
}

// Ok and Off pass, with the text to store in *stored. Any other result shows its message, opens
// the file-size page and focuses the unit box when no unit is chosen, otherwise the size edit.
bool PrefsEditor::CheckSplitSize(std::u16string* stored) {
  const SplitCheck check = CheckSplitPanel(values_.split, ports_.platform.locale.DecimalSeparator(), stored);
  if (check == SplitCheck::Ok || check == SplitCheck::Off) return true;
  const bool unitMissing = check == SplitCheck::NoUnit;
  Message(unitMissing                     ? kNoUnit
          : check == SplitCheck::NoSize   ? kNoSplitSize
          : check == SplitCheck::TooSmall ? kSplitTooSmall
                                          : kSplitTooLarge);
  view_.ShowPage(PrefsPage::FileSize);
  view_.Focus(unitMissing ? PrefsField::SplitUnit : PrefsField::SplitEdit);
  return false;
}

bool PrefsEditor::Save(std::u16string_view target) {
  std::u16string blockSize;
  // A failed split check returns before anything is written, so the target keeps its old values.
  if (!CheckSplitSize(&blockSize)) return false;
  WriteValues(target, blockSize);
  if (UsesRegistry(target)) ChangeFileType();
  return true;
}

// Integers are clamped to the ranges Load accepts, so an out-of-range control value never reaches
// the store. The layout is not written here, because ChooseLayout stores it at once.
void PrefsEditor::WriteValues(std::u16string_view target, const std::u16string& blockSize) {
  platform::Platform& platform = ports_.platform;
  foundation::SettingsStore& store = ports_.settings;
  const PrefsValues& v = values_;
  store.WriteSettingString(keys::kBlockSize, blockSize, target);

  std::u16string tmp = foundation::ExpandPath(platform.system, v.tmpFolder, true);
  // An empty temp field is replaced by the expanded system temp folder, as Load does.
  if (tmp.empty())
    tmp = foundation::ExpandPath(platform.system, platform.folders.Path(platform::ShellFolder::Temp), true);
  store.WriteSettingString(keys::kTmpFolder, tmp, target);
  store.WriteSettingString(keys::kBakFolder, foundation::ExpandPath(platform.system, v.bakFolder, true),
                           target);
  store.WriteSettingString(keys::kBakFolderOpt, foundation::ExpandPath(platform.system, v.bakFolderOpt, true),
                           target);

  store.WriteSettingInteger(keys::kAlternativePath, v.alternativePath, target);
  // E.g. a max backups of 0 is stored as 1, and 150 as 99.
  store.WriteSettingInteger(keys::kMaxBackups, std::clamp(v.maxBackups, 1, kMaxBackupsLimit), target);
  store.WriteSettingInteger(keys::kStopProgram, v.stopProgram, target);
  store.WriteSettingInteger(keys::kUpdOUPeriod, std::clamp(v.updatePeriod, 0, kUpdatePeriodLimit), target);
  store.WriteSettingInteger(keys::kTestBackup, v.testBackup, target);
  store.WriteSettingInteger(keys::kShutDown, v.shutDown, target);
  store.WriteSettingInteger(keys::kNoMessages, v.noMessages, target);

  store.WriteSettingInteger(keys::kCompression, std::clamp(v.compression, 0, kHighestCompression), target);
  // With no selection (-1) the key is not written, so the choice stored earlier stays.
  if (v.outlookToSave >= 0) store.WriteSettingInteger(keys::kOutlookToSave, v.outlookToSave, target);
  store.WriteSettingBool(keys::kAutoClose, v.autoClose, target);
  store.WriteSettingBool(keys::kAutoCloseWarn, v.autoCloseWarn, target);
  store.WriteSettingBool(keys::kAutoStart, v.autoStart, target);
  store.WriteSettingBool(keys::kAutoStart2, v.autoStart2, target);
  store.WriteSettingBool(keys::kNoOutlookControl, v.noOutlookControl, target);
  store.WriteSettingBool(keys::kPrintAfterBackup, v.printAfterBackup, target);
  store.WriteSettingString(keys::kEmail, v.email, target);
  store.WriteSettingBool(keys::kEmailOnlyOnFail, v.emailOnlyOnFail, target);
  store.WriteSettingBool(keys::kDisableNotifications, v.disableNotifications, target);
  store.WriteSettingInteger(keys::kPriority, std::clamp(v.priority, 0, kPriorityCount - 1), target);
  store.WriteSettingInteger(keys::kMinimizeAuto, std::clamp(v.minimizeAuto, 0, kWindowModeCount - 1), target);
  store.WriteSettingBool(keys::kMoveFileAtEnd, v.moveFileAtEnd, target);
  store.WriteSettingBool(keys::kDoFolderChange, v.doFolderChange, target);
  store.WriteSettingBool(keys::kNoFlicker, v.noFlicker, target);
  store.WriteSettingString(keys::kStyle, v.style, target);
}

// Only for the registry: an export does not change the system.
void PrefsEditor::ChangeFileType() {
  // After a change the new state becomes the baseline, so a second Save with the same check box
  // does not register again.
  if (values_.fileType == ChangedFileType) return;
  ChangeFileTypeRegistration({ports_.platform, ports_.settings, ports_.launcher}, opening_.programPath,
                             opening_.windowsCode, values_.fileType, u"Hinweis");
  ChangedFileType = values_.fileType;
}

// The second-copy check runs before anything is written, and any failure keeps the dialog open. A
// restart is tried only when the window started with the classic menu, the side menu is now chosen
// and opening_ allows it; the program is launched again with the command line after its program
// part. If the launch fails, the dialog simply closes.
OkOutcome PrefsEditor::Ok() {
  if (!CheckSecondCopy()) return OkOutcome::Stay;
  if (!Save()) return OkOutcome::Stay;
  if (ports_.chooseOutlookVersion) ports_.chooseOutlookVersion();
  if (opening_.classicMenu && values_.layout == kLayoutSideMenu && opening_.restartAllowed) {
    const std::u16string arguments = foundation::CommandLineTail(ports_.platform.system.CommandLine());
    if (platform::Launched(
            ports_.launcher.Launch(u"open", opening_.programPath, arguments, platform::kSwShowNormal)))
      return OkOutcome::Restart;
  }
  return OkOutcome::Close;
}

// Passes when no second folder is set or the two folders lie on different drives. Calls made from
// a field pass focus false, so the message shows without moving the focus.
bool PrefsEditor::CheckSecondCopy(bool focus) {
  platform::System& system = ports_.platform.system;
  const std::u16string second = foundation::ExpandPath(system, values_.bakFolderOpt, false);
  if (second.empty() || !SameDrive(foundation::ExpandPath(system, values_.bakFolder, false), second))
    return true;
  Message(kSameDrive);
  if (focus) view_.Focus(PrefsField::SecondFolder);
  return false;
}

// Any field other than the temp and backup folders maps to the second folder, the split fields
// included; the shown callers pass folder fields only.
std::u16string& PrefsEditor::FolderValue(PrefsField field) {
  if (field == PrefsField::TempFolder) return values_.tmpFolder;
  if (field == PrefsField::BackupFolder) return values_.bakFolder;
  return values_.bakFolderOpt;
}

// A blank field is left as it is. Otherwise the text is replaced by its expanded form and checked,
// with a callback that puts the focus back on this field. Either backup field can put both copies
// on one drive, so both run the second-copy check.
void PrefsEditor::LeaveFolder(PrefsField field) {
  std::u16string& folder = FolderValue(field);
  if (text::Trim(folder).empty()) return;
  folder = foundation::ExpandPath(ports_.platform.system, folder, true);
  CheckIfFolderExist(
      ports_.platform, folder, [this, field] { view_.Focus(field); }, true, true);
  if (field != PrefsField::TempFolder) CheckSecondCopy(false);
}

// The chosen folder gets a trailing backslash and must be writable, or the field keeps its old
// text. The temp folder then gets LeaveFolder's existence check; the backup folders get the
// second-copy check.
bool PrefsEditor::TakeChosenFolder(PrefsField field, std::u16string_view chosen) {
  const std::u16string folder = foundation::WithBackslash(chosen);
  if (!CanWriteTo(ports_.platform, folder)) {
    Message(text::Format(kNoWriteAccess, {folder}));
    return false;
  }
  FolderValue(field) = folder;
  if (field == PrefsField::TempFolder)
    LeaveFolder(field);
  else
    CheckSecondCopy(false);
  return true;
}

// Indices outside the list, such as -1 from a cleared selection, are ignored. E.g. index 0 sets
// the edit to 1.44 in locale form and the unit to MB, and ChooseSplitUnit then gives 1.44 × 1024²
// = 1509949.44 bytes.
void PrefsEditor::ChoosePredefinedSize(int index) {
  const std::vector<PredefinedSize>& sizes = PredefinedSizes();
  if (index < 0 || index >= static_cast<int>(sizes.size())) return;
  values_.split.edit = SplitEditText(sizes[index].value, ports_.platform.locale.DecimalSeparator());
  ChooseSplitUnit(sizes[index].unit);
}

// The bytes follow only a text that parses while a unit is chosen; otherwise the last byte value
// stays, and CheckSplitPanel reports the text or the unit.
void PrefsEditor::SplitEdited(std::u16string_view text) {
  values_.split.edit = std::u16string(text);
  const std::optional<double> value = SplitEditValue(text, ports_.platform.locale.DecimalSeparator());
  if (value && values_.split.unit >= kUnitBytes) values_.split.bytes = SplitBytes(*value, values_.split.unit);
}

void PrefsEditor::ChooseSplitUnit(int unit) {
  values_.split.unit = unit;
  // Passes a copy, because SplitEdited assigns its argument to values_.split.edit, and a view into
  // that same string would be read while it is being overwritten.
  SplitEdited(std::u16string(values_.split.edit));
}

void PrefsEditor::SwitchHintsOn() {
  // Only the store is touched; the dialog's values stay as they are.
  ports_.settings.ResetHints();
}

void PrefsEditor::ChooseLayout(int layout) {
  values_.layout = layout;
  // Written at once without a target, so the choice survives a cancelled dialog; WriteValues never
  // writes the layout, so exports do not carry it.
  ports_.settings.WriteSettingInteger(keys::kLayout, layout);
}

void PrefsEditor::ChooseStyle(std::u16string_view style) {
  values_.style = std::u16string(style);
  // Written at once as well; WriteValues writes the style too, so it also reaches saves and
  // exports.
  ports_.settings.WriteSettingString(keys::kStyle, style);
}

bool PrefsEditor::Export(std::u16string_view path) {
  // The name gets .prefs first. The split check runs before the old file is removed, so a failed
  // check leaves any existing file as it was.
  const std::u16string file = PrefsFileName(path);
  std::u16string blockSize;
  if (!CheckSplitSize(&blockSize)) return false;
  // A fresh file: nothing of an older file it replaces (secrets of other programs, stale keys)
  // stays in it.
  platform::FileSystem& files = ports_.platform.files;
  if (files.FileExists(file)) files.RemoveFile(file);
  WriteValues(file, blockSize);
  // WriteValues reports nothing, so success is judged only by the file existing after the write.
  if (files.FileExists(file)) return true;
  Message(text::Format(kExportFailed, {file}));
  return false;
}

bool PrefsEditor::Import(std::u16string_view path) {
  platform::Platform& platform = ports_.platform;
  std::string bytes;
  const std::optional<platform::FileInfo> info = platform.files.Stat(path);
  // A file is read only when Stat succeeds and it is at most kLargestPrefsFile (1 MiB); otherwise
  // bytes stays empty and read is false.
  const bool read = info && info->size <= kLargestPrefsFile && platform.files.ReadAll(path, bytes) == 0;
  const foundation::IniText ini(foundation::DecodeIniFile(bytes, platform.codePage).text);
  const std::vector<std::u16string> sections = ini.Sections();
  // The section name is matched without regard to case.
  const bool hasPrefs = std::any_of(sections.begin(), sections.end(), [](const std::u16string& name) {
    return text::EqualsNoCase(name, foundation::kPrefsSection);
  });
  // A failed stat, a failed read and a missing section all lead to the same message, which shows
  // the path through text::Visible.
  if (!read || !hasPrefs) {
    Message(text::Format(kNotAPrefsFile, {text::Visible(path)}));
    return false;
  }
  // The values come from the file, but the compression and the file-type state still come from the
  // registry.
  Load(path);
  const std::u16string imported = ports_.settings.ReadSettingString(keys::kStyle, path);
  // The match ignores case and takes the program's own spelling; when no style matches, the
  // current style stays.
  for (const std::u16string& style : values_.styles)
    if (text::EqualsNoCase(style, imported)) values_.style = style;
  return true;
}

// Every message of the editor is an error box with just an OK button and an empty second text
// argument.
void PrefsEditor::Message(std::u16string_view text) {
  foundation::ShowMessageBox(ports_.platform.prompter, std::u16string(text), u"", foundation::kMsgError,
                             foundation::kBtnOk);
}

}  // namespace zn::app::prefs
