#pragma once
// The task file (".zvt") that an unattended backup runs from, and the per-profile selection file
// (".pref") with the same layout. An INI text, written in this order:
//
//   [Profil]        Name
//   [AllDataFiles]  ALL=1, noOSTfiles     when every data file of the profile is to be saved
//   [DataFiles]     OutlookPST<n>=path ..., noOSTfiles     otherwise
//   [Setup]         TempPath, SavePath, SavePathOpt, Passwort (see TaskPassword.h)
//   [ZNUSetup]      kElementKeys
//   [IESetup]       IE0, EDG, EDG_CLOSE
//   [Options]       ZNPT1 .. ZNPT10
//   [Prefs]         maxBackups, Compression, testBackup
//
// Booleans are "1"/"0". docs/task-file.md describes the format.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/TaskPassword.h"
#include "platform/Platform.h"

namespace zn::automation {

inline constexpr char16_t kTaskFileExtension[] = u".zvt";

// The element keys of each section, in write order (the check box CBSave<n> has key "ZNU<n>",
// CBSave9PW "ZNU9_PW", CBSave6 "IE0", CBSave35 "EDG", CBSaveOpt<n> "ZNPT<n>").
inline constexpr std::array<std::u16string_view, 29> kElementKeys = {
    u"ZNU2",  u"ZNU4",  u"ZNU7",  u"ZNU8",  u"ZNU9",  u"ZNU9_PW", u"ZNU11", u"ZNU12", u"ZNU15", u"ZNU16",
    u"ZNU18", u"ZNU19", u"ZNU21", u"ZNU24", u"ZNU25", u"ZNU26",   u"ZNU27", u"ZNU29", u"ZNU30", u"ZNU31",
    u"ZNU32", u"ZNU33", u"ZNU34", u"ZNU36", u"ZNU37", u"ZNU38",   u"ZNU39", u"ZNU40", u"ZNU41"};
inline constexpr std::array<std::u16string_view, 2> kBrowserKeys = {u"IE0", u"EDG"};
inline constexpr std::array<std::u16string_view, 10> kOptionKeys = {
    u"ZNPT1", u"ZNPT2", u"ZNPT3", u"ZNPT4", u"ZNPT5", u"ZNPT6", u"ZNPT7", u"ZNPT8", u"ZNPT9", u"ZNPT10"};
// The keys that belong to browsers: a reader applies them only to boxes enabled on this computer.
inline constexpr std::array<std::u16string_view, 7> kBrowserElementKeys = {
    u"ZNU16", u"ZNU18", u"ZNU24", u"ZNU36", u"ZNU40", u"IE0", u"EDG"};

struct TaskDataFile {
  int position = 0;  // n of "OutlookPST<n>": the position in the wizard's list; -1 when not a number
  std::u16string path;
};

struct TaskFile {
  std::u16string profileName;
  // Save every existing data file of the profile; dataFiles is then neither written nor read.
  bool allDataFiles = false;
  std::vector<TaskDataFile> dataFiles;  // file order
  bool noOstFiles = false;
  std::u16string tempPath;  // folders with a trailing backslash
  std::u16string savePath;
  std::u16string savePathOpt;
  std::u16string password;                          // in clear here; stored protected
  PasswordForm passwordForm = PasswordForm::Empty;  // how the password was read
  bool closeEdge = true;                            // "EDG_CLOSE": close Edge before saving it
  // Ticks by element key (kElementKeys, kBrowserKeys, kOptionKeys); a key not in the map is ticked,
  // as a missing key reads.
  std::map<std::u16string, bool, std::less<>> ticks;
  // "Prefs"; nullopt when the key is missing or not a number. A writer puts in the settings of
  // the moment (TaskPrefsFromSettings).
  std::optional<int> maxBackups;
  std::optional<int> compression;
  std::optional<bool> testBackup;

  bool Ticked(std::u16string_view key) const;
  void SetTick(std::u16string_view key, bool ticked) { ticks.insert_or_assign(std::u16string(key), ticked); }
};

// Copies "maxBackups" (as stored, -1 when not set), the compression level (default 5) and
// "testBackup" (default true) from the settings.
void TaskPrefsFromSettings(platform::Platform& platform, TaskFile& task);

// Reads a task or selection file. nullopt when the file does not exist or cannot be read; an
// empty file, a file without sections or one with junk reads as every element ticked, Edge to be
// closed, no data files, no folders and no password. A password that cannot be read back leaves
// password empty with passwordForm Unreadable.
std::optional<TaskFile> ReadTaskFile(platform::Platform& platform, std::u16string_view path);

// Writes the file anew (the old content is dropped). Returns 0 or the Windows error number;
// ERROR_ACCESS_DENIED also when DPAPI does not protect the password, which is never written in
// clear. The text goes out in the ANSI code page, or as UTF-16 when that cannot hold it.
uint32_t WriteTaskFile(platform::Platform& platform, std::u16string_view path, const TaskFile& task);

// Saves a task file for the scheduler or a shortcut and returns its path, the extension set to
// ".zvt"; empty after a failure, which it reports in a message box.
// - fullPath: name is a full path (from a file dialog); its folder is created when missing.
// - otherwise: name is a bare file name for <AppData>\Zentrova\parameter\, or for backupFolder
//   when that folder cannot be created.
std::u16string SaveTaskFile(platform::Platform& platform, const TaskFile& task, std::u16string_view name,
                            bool fullPath, std::u16string_view backupFolder);

}  // namespace zn::automation
