/*
 * Decides at start-up whether the program installs or uninstalls and finds the uninstall
 * information file. It also loads the install script, with its warnings, before the wizard shows.
 */
#include "setup/SetupStart.h"

#include "foundation/MessageBox.h"
#include "setup/FolderPaths.h"
#include "setup/Messages.h"
#include "setup/UninstallInfo.h"
#include "text/Case.h"

namespace zn::setup {

namespace {

constexpr std::u16string_view kUnInstSwitch = u"/UnInst:";

std::u16string FileNameOf(std::u16string_view path) {
  // Both backslash and forward slash end a folder name.
  auto slash = path.find_last_of(u"\\/");
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

bool IsInstallerName(std::u16string_view programPath) {
  return text::Upper(FileNameOf(programPath)) == u"SETUP.EXE";
}

std::u16string UninstallInfoPathFrom(const std::vector<std::u16string>& arguments,
                                     std::u16string_view programPath) {
  // Only the first argument is looked at, and the switch is matched without case. "/UnInst:" with
  // nothing after it gives an empty path.
  if (!arguments.empty() && text::StartsWithNoCase(arguments[0], kUnInstSwitch))
    return arguments[0].substr(kUnInstSwitch.size());
  return ParentFolder(programPath) + u"\\" + kUninstallInfoName;
}

std::optional<InstallScript> StartInstaller(platform::Platform& platform, std::u16string_view programPath) {
  // The warning does not stop the installation; the script is loaded whatever the answer.
  if (platform.system.TokenListsAdministrators() == false)
    foundation::ShowMessageBox(platform.prompter, kMsgNotAdministrator, u"", foundation::kMsgError,
                               foundation::kBtnOk);
  std::u16string scriptPath = ScriptPathOf(programPath);
  std::optional<InstallScript> script;
  // A missing script and one that cannot be read show the same message.
  if (platform.files.FileExists(scriptPath)) script = LoadInstallScript(platform, scriptPath);
  if (!script)
    foundation::ShowMessageBox(platform.prompter, kMsgScriptMissing, u"", foundation::kMsgError,
                               foundation::kBtnOk);
  return script;
}

}  // namespace zn::setup
