#pragma once
// The settings elements of a backup and where each one's data comes from: the table behind the
// inner archive "zntprefs.zip", in the order the run writes the elements.

#include <string>
#include <string_view>
#include <vector>

#include "backup/BackupJob.h"
#include "platform/Platform.h"
#include "platform/ShellFolders.h"

namespace zn::backup {

enum class SourceKind {
  RegistryKey,        // a subtree below HKEY_CURRENT_USER, stored as REGEDIT4 text
  RegistryNamedFile,  // the file named by a value of a registry key (the key is `path`)
  File,               // one file
  FileSet,            // the files matching a mask in a folder
  // A file set whose folder is the value `valueName` of the key `path`; when the value is empty,
  // the folder `fallback` below `folder`.
  RegistryFolder,
  Notebooks,         // the OneNote notebooks named by the values of the key `path`
  JunkLists,         // junk-mail lists of the profile key `path` (junk-mail list file)
  AccountPasswords,  // passwords of the accounts below the account manager key `path`
};

// Reported for a registry key that does not exist, unless the element has a text of its own.
inline constexpr std::u16string_view kKeyMissing = u"Registryzweig ist nicht vorhanden...";

struct ElementSource {
  SourceKind kind = SourceKind::File;
  // RegistryKey/RegistryNamedFile: key path below HKEY_CURRENT_USER. File: path below `folder`.
  // FileSet: the folder below `folder`, with trailing backslash.
  std::u16string path;
  platform::ShellFolder folder = platform::ShellFolder::RoamingAppData;
  std::u16string mask;       // file sets; several masks separated by ";"
  bool recursive = false;    // file sets: subfolders too, stored with their relative paths
  std::u16string valueName;  // RegistryNamedFile, RegistryFolder
  // RegistryKey: the entry's full name. Files: the folder prefix of the entries.
  std::u16string entry;
  std::u16string fallback;     // RegistryFolder
  std::u16string missing;      // file sets: reported with the folder when it is missing, instead of
                               // the element's text
  std::u16string accountsKey;  // JunkLists: the account manager key; empty before Outlook 2010
  // When this source is missing the element is not installed: the rest is skipped.
  bool required = false;
};

struct SettingsElement {
  std::u16string checkBox;   // "CBSave30"
  std::u16string statusKey;  // "OutlookToday"
  std::u16string title;      // the report line that opens the element
  std::u16string notFound;   // reported when the source is missing; empty: the general text
  std::vector<ElementSource> sources;
};

// What the table depends on besides the job: the profile's registry places and the localised
// signature folder of the Outlook in use.
struct SettingsContext {
  int outlookVersion = 0;            // 0: no Outlook installed
  std::u16string profile;            // the profile's key name
  std::u16string profileKey;         // the profile's key below HKEY_CURRENT_USER
  std::u16string accountManagerKey;  // the profile's account manager key
  std::u16string signatureFolder;    // "Signatures", or its localised name
  bool accountPasswords = false;     // the account passwords were chosen too
};

SettingsContext SettingsContextOf(platform::Platform& platform, const BackupJob& job);

// The elements in the order the run writes them, registry paths with the version filled in.
// Options elements come only with Outlook installed.
std::vector<SettingsElement> SettingsElements(const SettingsContext& context);

// The profile's whole subtree ("REGISTRY\PREFS1X1.OLS"): the 1:1 image, and what the restore
// carries the data files and accounts over from.
ElementSource ProfileImageSource(const SettingsContext& context);

}  // namespace zn::backup
