#pragma once
// The install script: the INI file beside the setup program that names the product, its files,
// links and registry entries, and what the uninstaller has to undo.

#include <string>
#include <utility>
#include <vector>

#include "foundation/IniText.h"
#include "platform/Platform.h"

namespace zn::setup {

struct InstallScript {
  // [InstallInfo]
  std::u16string applicationName;
  std::u16string publisher;
  std::u16string comment;
  std::u16string version;
  std::u16string website;
  std::u16string defaultTargetFolder;
  std::u16string uninstallFileName;  // DefaultUnistallFileName
  std::u16string appExeName;
  std::u16string iconFile;  // defaults to appExeName
  std::u16string helpFile;
  std::u16string uninstallName;  // blanks removed

  std::vector<std::u16string> progFiles;
  std::vector<std::u16string> additionalFiles;
  // [CopyDestination]: file name and target folder.
  std::vector<std::pair<std::u16string, std::u16string>> copyDestinations;

  // [Options]
  std::u16string licenceFile;
  std::u16string updateRegKey;
  std::u16string autoRun;
  std::u16string additionalComment;
  std::u16string additionalOption;
  std::u16string additionalInfoFile;

  std::vector<std::u16string> createRegKeys;
  // [AddLink]
  std::u16string desktopLink;
  std::u16string startMenuLink;
  std::u16string programGroup;
  std::vector<std::u16string> programGroupLinks;

  std::vector<std::u16string> uninstallRegKeys;
  std::vector<std::u16string> uninstallLibs;
  // [AutoRun]
  std::u16string installExe;
  std::u16string uninstallExe;
  std::u16string uninstallLib;
};

InstallScript ReadInstallScript(const foundation::IniText& ini);
// The script's file read with the INI rules; nullopt when it cannot be read.
std::optional<InstallScript> LoadInstallScript(platform::Platform& platform, std::u16string_view path);
// The script of a setup program: its own path with the extension ".in".
std::u16string ScriptPathOf(std::u16string_view programPath);

// The AutoRun option "flag;value name;command".
struct AutoRunOption {
  bool offered = false;
  std::u16string valueName;
  std::u16string command;
};
AutoRunOption ParseAutoRun(std::u16string_view option);

// A link entry "target,link name".
struct LinkEntry {
  std::u16string target;
  std::u16string name;
};
std::optional<LinkEntry> ParseLinkEntry(std::u16string_view entry);

}  // namespace zn::setup
