/*
 * Converts a TaskFile to and from the INI text of a task parameter file and saves it with folder
 * fallbacks and German error boxes. TaskText builds the written form: it protects the password
 * first, then lays out the profile, data files, paths, tick sections and optional preferences.
 * ReadTaskFile reads the same keys back, with defaults for anything missing. SaveTaskFile picks
 * the target path, calls WriteTaskFile and turns its return code into a message.
 */
#include "automation/TaskFile.h"

#include "automation/Messages.h"
#include "foundation/IniFileBytes.h"
#include "foundation/IniText.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/Preferences.h"
#include "foundation/SettingKeys.h"
#include "text/Case.h"
#include "text/Numbers.h"

namespace zn::automation {

namespace {

using foundation::IniText;

constexpr char16_t kProfile[] = u"Profil", kAllDataFiles[] = u"AllDataFiles", kDataFiles[] = u"DataFiles",
                   kSetup[] = u"Setup", kElements[] = u"ZNUSetup", kBrowsers[] = u"IESetup",
                   kOptions[] = u"Options", kPrefs[] = u"Prefs";
constexpr char16_t kDataFilePrefix[] = u"OutlookPST";
constexpr char16_t kCloseEdge[] = u"EDG_CLOSE";

const char16_t* Flag(bool value) {
  return value ? u"1" : u"0";
}

// Only the exact text "1" counts as set, so "0", "yes" or "true" read as false. whenMissing
// applies only when the key is absent.
bool ReadFlag(const IniText& ini, std::u16string_view section, std::u16string_view key, bool whenMissing) {
  auto value = ini.Get(section, key);
  return value ? *value == u"1" : whenMissing;
}

std::optional<int> ReadNumber(const IniText& ini, std::u16string_view section, std::u16string_view key) {
  auto value = ini.Get(section, key);
  return value ? text::ParseInt(*value) : std::nullopt;
}

template <size_t N>
void ReadTicks(const IniText& ini, std::u16string_view section,
               const std::array<std::u16string_view, N>& keys, TaskFile& task) {
  for (auto key : keys) task.SetTick(key, ReadFlag(ini, section, key, true));
}

template <size_t N>
void WriteTicks(IniText& ini, std::u16string_view section, const std::array<std::u16string_view, N>& keys,
                const TaskFile& task) {
  for (auto key : keys) ini.Set(section, key, Flag(task.Ticked(key)));
}

std::vector<TaskDataFile> ReadDataFiles(const IniText& ini) {
  std::vector<TaskDataFile> files;
  std::u16string_view prefix = kDataFilePrefix;
  for (const auto& [key, value] : ini.Entries(kDataFiles)) {
    // Keys match the prefix case-insensitively and empty values are dropped. The rest of the key
    // is the position, so "OutlookPST3" gives 3 and "OutlookPSTx" gives -1.
    if (!text::StartsWithNoCase(key, prefix) || value.empty()) continue;
    files.push_back({text::ParseInt(std::u16string_view(key).substr(prefix.size())).value_or(-1), value});
  }
  return files;
}

std::optional<IniText> TaskText(platform::Platform& platform, const TaskFile& task) {
  // Password protection runs before any text is built, so a refused protection leaves nothing to
  // write.
  auto password = ProtectTaskPassword(platform.dpapi, task.password);
  if (!password) return std::nullopt;
  IniText ini;
  ini.Set(kProfile, u"Name", task.profileName);
  std::u16string_view dataSection = task.allDataFiles ? kAllDataFiles : kDataFiles;
  // With all data files, only ALL=1 is written and the list is left out. noOSTfiles then goes into
  // whichever section was chosen, and ReadTaskFile reads it from the same section.
  if (task.allDataFiles) {
    ini.Set(kAllDataFiles, u"ALL", u"1");
  } else {
    for (const auto& file : task.dataFiles) {
      ini.Set(kDataFiles, kDataFilePrefix + text::IntText(file.position), file.path);
    }
  }
  ini.Set(dataSection, u"noOSTfiles", Flag(task.noOstFiles));
  ini.Set(kSetup, u"TempPath", foundation::ExpandPath(platform.system, task.tempPath, true));
  ini.Set(kSetup, u"SavePath", foundation::ExpandPath(platform.system, task.savePath, true));
  ini.Set(kSetup, u"SavePathOpt", foundation::ExpandPath(platform.system, task.savePathOpt, true));
  ini.Set(kSetup, u"Passwort", *password);
  WriteTicks(ini, kElements, kElementKeys, task);
  WriteTicks(ini, kBrowsers, kBrowserKeys, task);
  ini.Set(kBrowsers, kCloseEdge, Flag(task.closeEdge));
  WriteTicks(ini, kOptions, kOptionKeys, task);
  // Preferences are written only when set, so a file read without them is saved without them.
  if (task.maxBackups) ini.Set(kPrefs, u"maxBackups", text::IntText(*task.maxBackups));
  if (task.compression) ini.Set(kPrefs, u"Compression", text::IntText(*task.compression));
  if (task.testBackup) ini.Set(kPrefs, u"testBackup", Flag(*task.testBackup));
  return ini;
}

std::u16string FolderOf(std::u16string_view path) {
  size_t slash = path.find_last_of(u'\\');
  // The folder keeps its trailing backslash. A path without a backslash gives an empty folder.
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash + 1));
}

// The path with its extension replaced by (or extended with) ".zvt".
std::u16string WithTaskExtension(std::u16string_view path) {
  size_t dot = path.find_last_of(u'.');
  size_t slash = path.find_last_of(u'\\');
  // Only a dot after the last backslash starts an extension. "C:\a.b\task" keeps its name and
  // gains kTaskFileExtension, while "task.ini" loses ".ini" first.
  if (dot != std::u16string_view::npos && (slash == std::u16string_view::npos || dot > slash)) {
    path = path.substr(0, dot);
  }
  return std::u16string(path) + kTaskFileExtension;
}

void ShowError(platform::Platform& platform, const std::u16string& text) {
  foundation::ShowMessageBox(platform.prompter, text, foundation::kProductName, foundation::kMsgError,
                             foundation::kBtnOk);
}

bool EnsureFolder(platform::FileSystem& files, std::u16string_view folder) {
  // MakeFolders returns 0 on success, like the other file calls here.
  return files.FolderExists(folder) || files.MakeFolders(folder) == 0;
}

}  // namespace

bool TaskFile::Ticked(std::u16string_view key) const {
  auto found = ticks.find(key);
  // Keys that were never set count as ticked, and so does a key missing from the file when read.
  return found == ticks.end() || found->second;
}

void TaskPrefsFromSettings(platform::Platform& platform, TaskFile& task) {
  foundation::SettingsStore settings(platform);
  foundation::Preferences preferences(settings);
  task.maxBackups = settings.ReadSettingInteger(foundation::keys::kMaxBackups);
  task.compression = preferences.CompressionLevel();
  task.testBackup = preferences.TestBackup();
}

std::optional<TaskFile> ReadTaskFile(platform::Platform& platform, std::u16string_view path) {
  std::string bytes;
  if (platform.files.ReadAll(path, bytes) != 0) return std::nullopt;
  // The bytes are decoded with the platform code page, the same one WriteTaskFile encodes with.
  IniText ini(foundation::DecodeIniFile(bytes, platform.codePage).text);
  TaskFile task;
  task.profileName = ini.Get(kProfile, u"Name").value_or(u"");
  task.allDataFiles = ReadFlag(ini, kAllDataFiles, u"ALL", false);
  if (!task.allDataFiles) task.dataFiles = ReadDataFiles(ini);
  task.noOstFiles = ReadFlag(ini, task.allDataFiles ? kAllDataFiles : kDataFiles, u"noOSTfiles", false);
  task.tempPath = ini.Get(kSetup, u"TempPath").value_or(u"");
  task.savePath = ini.Get(kSetup, u"SavePath").value_or(u"");
  task.savePathOpt = ini.Get(kSetup, u"SavePathOpt").value_or(u"");
  auto password = ReadTaskPassword(platform, ini.Get(kSetup, u"Passwort").value_or(u""));
  task.password = password.password;
  task.passwordForm = password.form;
  ReadTicks(ini, kElements, kElementKeys, task);
  ReadTicks(ini, kBrowsers, kBrowserKeys, task);
  task.closeEdge = ReadFlag(ini, kBrowsers, kCloseEdge, true);
  ReadTicks(ini, kOptions, kOptionKeys, task);
  task.maxBackups = ReadNumber(ini, kPrefs, u"maxBackups");
  task.compression = ReadNumber(ini, kPrefs, u"Compression");
  // testBackup stays unset when the key is missing, unlike the flags above, which fall back to a
  // default.
  if (auto value = ini.Get(kPrefs, u"testBackup")) task.testBackup = *value == u"1";
  return task;
}

uint32_t WriteTaskFile(platform::Platform& platform, std::u16string_view path, const TaskFile& task) {
  auto ini = TaskText(platform, task);
  // A failed password protection comes back as kErrorAccessDenied, the same code SaveTaskFile
  // treats as a folder without write access.
  if (!ini) return platform::kErrorAccessDenied;
  return platform.files.WriteAll(
      path, foundation::EncodeIniFile(ini->Text(), foundation::IniEncoding::Ansi, platform.codePage));
}

std::u16string SaveTaskFile(platform::Platform& platform, const TaskFile& task, std::u16string_view name,
                            bool fullPath, std::u16string_view backupFolder) {
  std::u16string path;
  if (fullPath) {
    path = WithTaskExtension(name);
    std::u16string folder = FolderOf(path);
    // A bare name has no folder, so it goes to WriteAll as it is, without a folder check.
    if (!folder.empty() && !EnsureFolder(platform.files, folder)) {
      ShowError(platform, messages::Filled(messages::kFolderNotWritable, folder));
      return u"";
    }
  } else {
    std::u16string folder =
        foundation::WithBackslash(platform.folders.Path(platform::ShellFolder::RoamingAppData)) +
        u"Zentrova\\parameter\\";
    // When the app-data folder cannot be made, the backup folder takes its place, and no check is
    // made on that folder.
    if (!EnsureFolder(platform.files, folder)) folder = foundation::WithBackslash(backupFolder);
    path = folder + WithTaskExtension(name);
  }
  uint32_t rc = WriteTaskFile(platform, path, task);
  if (rc == 0) return path;
  std::u16string folder = FolderOf(path);
  // Access denied is reported as a folder without write access only for a full path. Every other
  // failure, and any failure in the app-data case, gets the generic message naming the folder.
  bool denied = rc == platform::kErrorAccessDenied && fullPath;
  ShowError(platform,
            messages::Filled(denied ? messages::kFolderNotWritable : messages::kTaskFileNotWritten, folder));
  return u"";
}

}  // namespace zn::automation
