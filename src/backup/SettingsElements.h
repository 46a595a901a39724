#pragma once
// The settings elements of a backup and where each one's data comes from: the table behind the
// inner archive "zntprefs.zip", in the order the run writes the elements.

#include <string>
#include <vector>

#include "platform/ShellFolders.h"

namespace zn::backup {

enum class SourceKind {
  RegistryKey,        // a subtree below HKEY_CURRENT_USER, stored as REGEDIT4 text
  RegistryNamedFile,  // the file named by a value of a registry key (the key is `path`)
  File,               // one file
  FileSet,            // the files matching a mask in a folder
};

struct ElementSource {
  SourceKind kind = SourceKind::File;
  // RegistryKey/RegistryNamedFile: key path below HKEY_CURRENT_USER. File: path below `folder`.
  // FileSet: the folder below `folder`, with trailing backslash.
  std::u16string path;
  platform::ShellFolder folder = platform::ShellFolder::RoamingAppData;
  std::u16string mask;       // FileSet
  bool recursive = false;    // FileSet: subfolders too, stored with their relative paths
  std::u16string valueName;  // RegistryNamedFile
  // RegistryKey: the entry's full name. Files: the folder prefix of the entries.
  std::u16string entry;
};

struct SettingsElement {
  std::u16string checkBox;   // "CBSave30"
  std::u16string statusKey;  // "OutlookToday"
  std::u16string title;      // the report line that opens the element
  std::u16string notFound;   // reported when the source is missing; empty: the general text
  std::vector<ElementSource> sources;
};

// The elements for an Outlook major version (0: none installed) and a profile's decoded name,
// registry paths with the version filled in. Options elements come only with Outlook installed.
std::vector<SettingsElement> SettingsElements(int outlookVersion, const std::u16string& profileName);

}  // namespace zn::backup
