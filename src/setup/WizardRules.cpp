/*
 * Window-free rules of the installation wizard: page order, the default and browsed installation
 * folder, field filtering, and the finish plan and steps; the wizard calls PlanFinish to set its
 * last page's boxes and FinishSteps when it closes.
 */
#include "setup/WizardRules.h"

#include "foundation/Paths.h"
#include "setup/FolderPaths.h"
#include "setup/RegistryNotation.h"
#include "text/Case.h"

namespace zn::setup {

using foundation::WithBackslash;

int NextPage(int page, bool hasLicence) {
  // Without a licence the welcome page leads straight to the target page (0 to 2); the finished
  // page has no successor.
  if (page == kPageWelcome && !hasLicence) return kPageTarget;
  return page < kPageFinished ? page + 1 : page;
}

int PreviousPage(int page, bool hasLicence) {
  if (page == kPageTarget && !hasLicence) return kPageWelcome;
  return page > kPageWelcome ? page - 1 : page;
}

std::u16string DefaultInstallFolder(const InstallScript& script, foundation::RegistryHelpers& registry,
                                    platform::ShellFolders& folders) {
  if (!script.updateRegKey.empty()) {
    std::u16string path = KeyPathOfNotation(script.updateRegKey);
    // The part before the first semicolon is the key and the rest the value name; without a
    // semicolon no registry read happens and the default is used.
    auto semicolon = path.find(u';');
    std::u16string earlier = semicolon == std::u16string::npos
                                 ? std::u16string()
                                 : registry.ReadString(RootOfNotation(script.updateRegKey),
                                                       path.substr(0, semicolon), path.substr(semicolon + 1));
    if (earlier.size() > 3 && earlier.back() == u'\\') earlier.pop_back();
    if (!earlier.empty()) return earlier;
  }
  return WithBackslash(folders.Path(platform::ShellFolder::ProgramFiles)) + script.defaultTargetFolder;
}

std::u16string BrowsedInstallFolder(std::u16string_view picked, std::u16string_view defaultTargetFolder) {
  // A case-insensitive substring test anywhere in the path: picked D:\Tools\MyApp with MyApp is
  // kept, D:\Tools becomes D:\Tools\MyApp.
  if (text::Upper(picked).find(text::Upper(defaultTargetFolder)) != std::u16string::npos)
    return std::u16string(picked);
  return WithBackslash(picked) + std::u16string(defaultTargetFolder);
}

std::u16string WithoutFieldForbidden(std::u16string_view text) {
  std::u16string kept;
  for (char16_t c : text)
    if (std::u16string_view(u"*/<>?|").find(c) == std::u16string_view::npos) kept += c;
  return kept;
}

bool InSetupFolder(std::u16string_view field, std::u16string_view setupFolder) {
  // Both sides get a trailing backslash, so C:\Setup2 is not taken as lying in C:\Setup.
  return text::StartsWithNoCase(WithBackslash(field), WithBackslash(setupFolder));
}

FinishPlan PlanFinish(const InstallScript& script, std::u16string_view installFolder, bool additionalChosen,
                      platform::FileSystem& files) {
  std::u16string dir = WithBackslash(installFolder);
  FinishPlan plan;
  plan.readmeEnabled = files.FileExists(dir + u"readme.txt");
  plan.installExe = script.installExe;
  bool infoInstead = additionalChosen && !script.additionalInfoFile.empty() &&
                     files.FileExists(dir + script.additionalInfoFile);
  // With the additional information chosen and present, the start box is shown but stays unchecked
  // and disabled, and InstallExe is kept uncut.
  if (infoInstead) {
    plan.startShown = true;
    return plan;
  }
  plan.startShown = plan.startEnabled = !script.installExe.empty();
  // Everything from the first /DONTWAIT on is cut, case-sensitively: "x.exe /DONTWAIT" becomes
  // "x.exe ".
  if (auto at = plan.installExe.find(u"/DONTWAIT"); at != std::u16string::npos) plan.installExe.resize(at);
  return plan;
}

std::vector<FinishStep> FinishSteps(const InstallScript& script, const FinishPlan& plan,
                                    std::u16string_view installFolder, std::u16string_view setupFolder,
                                    bool readmeChecked, bool startChecked, std::u16string& refused) {
  std::u16string dir = WithBackslash(installFolder);
  std::vector<FinishStep> steps;
  if (readmeChecked) steps.push_back({true, dir + u"ReadMe.txt"});
  if (startChecked) steps.push_back({false, QuotedCommand({dir + script.appExeName, u""})});
  if (!plan.installExe.empty()) {
    CommandParts command = SplitCommand(plan.installExe);
    if (command.program.find(u'\\') == std::u16string::npos) command.program = dir + command.program;
    if (IsInsideFolder(command.program, dir) || IsInsideFolder(command.program, setupFolder))
      steps.push_back({false, QuotedCommand(command)});
    else
      refused = plan.installExe;
  }
  // The additional info file is opened whenever the start box is not enabled, which also covers an
  // empty InstallExe.
  if (!script.additionalInfoFile.empty() && !plan.startEnabled)
    steps.push_back({true, dir + script.additionalInfoFile});
  return steps;
}

}  // namespace zn::setup
