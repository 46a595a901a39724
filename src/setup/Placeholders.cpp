/*
 * Rewrites the script's placeholders in place once the installation folder is known. %INSTDIR% and
 * %COMMON_FILES% are replaced in the folder, registry and library lists, only %INSTDIR% in the
 * AutoRun commands, and only the first %ProgDir% in link entries.
 */
#include "setup/Placeholders.h"

#include <algorithm>

#include "text/Replace.h"

namespace zn::setup {

namespace {

// Only the first match is replaced, so "%ProgDir%a,%ProgDir%b" keeps its second placeholder.
std::u16string ReplaceFirst(std::u16string_view text, std::u16string_view what, std::u16string_view with) {
  std::u16string result(text);
  if (auto at = result.find(what); at != std::u16string::npos) result.replace(at, what.size(), with);
  return result;
}

}  // namespace

void ReplacePlaceholders(InstallScript& script, std::u16string_view installFolder,
                         std::u16string_view commonFiles) {
  auto both = [&](std::u16string& field) {
    field = text::ReplaceAll(text::ReplaceAll(field, u"%INSTDIR%", installFolder), u"%COMMON_FILES%",
                             commonFiles);
  };
  for (auto& [name, folder] : script.copyDestinations) both(folder);
  for (auto& entry : script.createRegKeys) both(entry);
  for (auto& entry : script.uninstallLibs) both(entry);
  for (auto* command : {&script.installExe, &script.uninstallExe, &script.uninstallLib})
    *command = text::ReplaceAll(*command, u"%INSTDIR%", installFolder);
  // This runs after the %INSTDIR% replacement, so it also changes commas that came from the folder
  // path.
  std::replace(script.installExe.begin(), script.installExe.end(), u',', u' ');

  // With installFolder "C:\App", "%ProgDir%run.exe,Run" becomes "C:\App\run.exe,Run".
  std::u16string progDir = std::u16string(installFolder) + u"\\";
  for (auto& entry : script.programGroupLinks) entry = ReplaceFirst(entry, u"%ProgDir%", progDir);
  script.desktopLink = ReplaceFirst(script.desktopLink, u"%ProgDir%", progDir);
  script.startMenuLink = ReplaceFirst(script.startMenuLink, u"%ProgDir%", progDir);
}

}  // namespace zn::setup
