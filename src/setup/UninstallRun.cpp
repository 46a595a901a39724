/*
 * Carries out one uninstallation from an UninstallInfo: RunUninstall builds a temporary
 * Uninstallation and calls Run, which walks the steps in a fixed order and returns the report it
 * gathered. RemovalGuard decides, line by line, whether a file, link, folder or registry entry may
 * be touched; what it turns down goes into report_.refused instead. scheduled_ remembers files
 * left for the restart, so RemoveFolder can tell a folder that will be empty then from one holding
 * other files, which ends in report_.kept.
 */
#include "setup/UninstallRun.h"

#include <algorithm>
#include <deque>

#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/RegistryHelpers.h"
#include "setup/FolderPaths.h"
#include "setup/InUseFiles.h"
#include "setup/Messages.h"
#include "setup/RegistryNotation.h"
#include "setup/RemovalGuard.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Replace.h"
#include "text/Visible.h"

namespace zn::setup {

namespace {

using foundation::WithBackslash;
using foundation::WithoutBackslash;

class Uninstallation {
 public:
  // guard_ and registry_ are built from p_, which works only because p_ is declared before them;
  // info_ is held by reference, so the caller's UninstallInfo must outlive the run, while the
  // three paths are copied into strings.
  Uninstallation(SetupPorts& ports, const UninstallInfo& info, std::u16string_view infoPath,
                 std::u16string_view ownPath, std::u16string_view caption, UninstallObserver& observer)
      : ports_(ports),
        p_(ports.platform),
        info_(info),
        infoPath_(infoPath),
        ownPath_(ownPath),
        caption_(caption),
        observer_(observer),
        guard_(p_.folders, info.instPath),
        registry_(p_.registry, p_.system) {}

  UninstallReport Run() {
    // Anything but OK returns Cancelled before anything is run or removed, with empty lists.
    if (Ask(text::Format(kMsgCloseProduct, {info_.applicationName}), foundation::kMsgInformation,
            foundation::kBtnOkCancel) != platform::kIdOk)
      return {UninstallOutcome::Cancelled, {}, {}};
    RunCleanupProgram();
    RunCleanupFunction();
    bool removeData = Ask(text::Format(kMsgRemoveDataFiles, {info_.applicationName, info_.applicationName}),
                          foundation::kMsgConfirmation, foundation::kBtnYesNo) == platform::kIdYes;
    RemoveProgramFiles();
    if (removeData)
      RemoveDataFiles();
    else
      observer_.StepSkipped(kStepDataFiles);
    RemoveLinksAndFolders();
    RemoveRegistryEntries();
    // ScheduleSelf must come before RemoveInstallFolder: its entries in scheduled_ let an
    // installation folder holding only the uninstaller and the information file be scheduled for
    // the restart instead of kept.
    ScheduleSelf();
    RemoveInstallFolder();
    AskForRestart();
    Report();
    foundation::ShowMessageBox(p_.prompter, kMsgUninstallDone, u"", foundation::kMsgInformation,
                               foundation::kBtnOk);
    return report_;
  }

 private:
  int Ask(const std::u16string& text, int kind, uint32_t buttons, std::u16string_view caption = u"") {
    return foundation::ShowMessageBox(p_.prompter, text, std::u16string(caption), kind, buttons);
  }

  void Refuse(std::u16string_view line) { report_.refused.emplace_back(line); }

  // The deletion rule, remembering what is left to the restart.
  void Delete(const std::u16string& path) {
    // A path joins scheduled_ only when DeleteOrSchedule returns true and the file still exists
    // afterwards; GoesAtRestart then counts it as gone.
    if (DeleteOrSchedule(ports_, path) && p_.files.FileExists(path)) scheduled_.push_back(path);
  }

  bool GoesAtRestart(std::u16string_view path) const {
    return std::any_of(scheduled_.begin(), scheduled_.end(),
                       [&](const std::u16string& scheduled) { return text::EqualsNoCase(scheduled, path); });
  }

  // Removes the folder now, or at the restart when only files that go then are left in it;
  // a folder that holds other files is kept and reported.
  void RemoveFolder(std::u16string_view folder) {
    if (!p_.files.FolderExists(folder) || p_.files.RemoveFolder(folder)) return;
    std::u16string base = WithBackslash(folder);
    bool holdsOthers = false, holdsFolders = false;
    // Only a failed removal of an existing folder gets here, and only the folder's own entries are
    // looked at. Example: a folder holding just the running uninstaller and uninstall.in, both in
    // scheduled_, is scheduled for the restart; one with a subfolder but no other file is neither
    // scheduled nor kept.
    for (const auto& entry : p_.files.List(base, u"*")) {
      if (entry.IsFolder())
        holdsFolders = true;
      else if (!GoesAtRestart(base + entry.name))
        holdsOthers = true;
    }
    if (holdsOthers)
      Keep(folder);
    else if (!holdsFolders)
      ports_.restart.DeleteAtRestart(WithoutBackslash(folder));
  }

  // A library named without a folder lies in the installation folder.
  std::u16string LibraryPath(std::u16string_view name) const {
    if (name.find(u'\\') != std::u16string_view::npos) return std::u16string(name);
    return WithBackslash(info_.instPath) + std::u16string(name);
  }

  void RunCleanupProgram() {
    if (info_.uninstallExe.empty()) return;
    std::u16string line = info_.uninstallExe;
    // Commas act as separators: "clean.exe,/u" becomes "clean.exe /u" before SplitCommand. A
    // program the guard turns down makes the whole original line refused.
    std::replace(line.begin(), line.end(), u',', u' ');
    CommandParts command = SplitCommand(line);
    if (!guard_.MayRemoveInstalled(command.program)) return Refuse(info_.uninstallExe);
    uint32_t processId = 0;
    if (p_.processes.Run(QuotedCommand(command), platform::kSwShowNormal, false, &processId) < 0) return;
    p_.processControl.WaitForExit(processId, 120000);
  }

  void RunCleanupFunction() {
    // The line has the form library;function, and without a semicolon nothing runs. Example:
    // "clean.dll;Remove" calls Remove in instPath\clean.dll.
    auto semicolon = info_.uninstallLib.find(u';');
    if (semicolon == std::u16string::npos) return;
    std::u16string library = LibraryPath(std::u16string_view(info_.uninstallLib).substr(0, semicolon));
    if (!guard_.MayRemoveInstalled(library)) return Refuse(info_.uninstallLib);
    ports_.libraries.RunCleanupFunction(library,
                                        std::u16string_view(info_.uninstallLib).substr(semicolon + 1));
  }

  void RemoveProgramFiles() {
    observer_.StepStarted(kStepProgramFiles);
    // Libraries are unregistered (CallServerRegistration with false) before the file loop, while
    // their files are still on disk.
    for (const auto& entry : info_.libs) {
      std::u16string library = LibraryPath(entry);
      if (guard_.MayRemoveInstalled(library))
        ports_.libraries.CallServerRegistration(library, false);
      else
        Refuse(entry);
    }
    for (const auto& [n, file] : info_.files) {
      if (guard_.MayRemoveInstalled(file))
        Delete(file);
      else
        Refuse(file);
    }
    observer_.StepDone(kStepProgramFiles, info_.files.empty());
  }

  void RemoveDataFiles() {
    observer_.StepStarted(kStepDataFiles);
    // Only top-level files of the installation folder go; subfolders stay. An instPath of three
    // characters or fewer, such as a drive root like C:\, is never emptied.
    if (info_.instPath.size() > 3 && guard_.InstallFolderTrusted()) {
      std::u16string folder = WithBackslash(info_.instPath);
      for (const auto& entry : p_.files.List(folder, u"*"))
        if (!entry.IsFolder()) Delete(folder + entry.name);
    }
    observer_.StepDone(kStepDataFiles, false);
  }

  void RemoveLinksAndFolders() {
    observer_.StepStarted(kStepLinks);
    // The folder of each removed link is removed when the guard takes it for a program group; a
    // failed removal is not reported.
    for (const auto& [n, link] : info_.links) {
      if (!guard_.MayRemoveLink(link)) {
        Refuse(link);
        continue;
      }
      Delete(link);
      std::u16string group = ParentFolder(link);
      if (guard_.IsProgramGroup(group)) p_.files.RemoveFolder(group);
    }
    for (const auto& path : info_.paths) {
      if (path.size() <= 3) continue;
      if (!guard_.MayRemoveInstalled(path, true)) {
        Refuse(path);
        continue;
      }
      // The tree goes first so that the parent loop below, which climbs one level at a time and
      // stops at the first folder the guard refuses or that cannot be removed, finds the lower
      // folders gone.
      RemoveEmptiedTree(path);
      // Folders above it that the installation made for it, up to the installation folder.
      for (std::u16string parent = ParentFolder(path);
           guard_.MayRemoveInstalled(parent) && p_.files.RemoveFolder(parent);
           parent = ParentFolder(parent)) {
      }
    }
    RemoveStartMenuFolder();
    observer_.StepDone(kStepLinks, false);
  }

  // The folder and the folders below it, deepest first, as far as they hold no files; a folder
  // that still holds files is kept and reported.
  void RemoveEmptiedTree(std::u16string_view top) {
    // A breadth-first walk records parents before children; walking that list backwards removes
    // each folder after all folders below it. Each path carries a trailing backslash, which Keep
    // strips.
    std::vector<std::u16string> order;
    std::deque<std::u16string> pending{WithBackslash(top)};
    while (!pending.empty()) {
      std::u16string folder = pending.front();
      pending.pop_front();
      order.push_back(folder);
      // A subfolder whose name starts with a dot is not walked into, yet it still counts in
      // RemoveFolder's listing of its parent.
      for (const auto& entry : p_.files.List(folder, u"*"))
        if (entry.IsFolder() && !entry.name.starts_with(u'.')) pending.push_back(folder + entry.name + u"\\");
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) RemoveFolder(*it);
  }

  void Keep(std::u16string_view folder) {
    std::u16string path = WithoutBackslash(folder);
    for (const auto& kept : report_.kept)
      if (text::EqualsNoCase(kept, path)) return;
    report_.kept.push_back(path);
  }

  void RemoveStartMenuFolder() {
    const std::u16string& folder = info_.startMenuFolder;
    if (!guard_.MayRemoveStartMenuFolder(folder)) {
      if (!folder.empty()) Refuse(folder);
      return;
    }
    if (p_.files.RemoveFolder(folder) || !p_.files.FolderExists(folder)) return;
    Ask(text::Format(kMsgStartMenuFolderLeft, {folder}), foundation::kMsgError, foundation::kBtnOk);
  }

  void RemoveRegistryEntries() {
    observer_.StepStarted(kStepRegistry);
    for (const auto& [n, line] : info_.registry) {
      auto place = ParseRegistryPlace(line);
      // Lines ParseRegistryPlace cannot read are passed over without being reported; only readable
      // ones reach the guard.
      if (!place) continue;
      if (!guard_.MayRemoveRegistry(line)) {
        Refuse(line);
        continue;
      }
      std::u16string key = NormalizedKey(place->key);
      // A line naming a value deletes just that value; one without deletes the key with everything
      // below it.
      if (place->value)
        registry_.DeleteValue(place->root, key, *place->value);
      else
        registry_.DeleteKeyTree(place->root, key);
    }
    observer_.StepDone(kStepRegistry, false);
  }

  // The uninstaller runs and its information file is read-only: both go at the next restart,
  // before the folder that holds them.
  void ScheduleSelf() {
    // The running uninstaller goes straight to DeleteAtRestart and into scheduled_ without a
    // deletion attempt; the information file takes the usual Delete path.
    ports_.restart.DeleteAtRestart(ownPath_);
    scheduled_.push_back(ownPath_);
    Delete(infoPath_);
  }

  void RemoveInstallFolder() {
    if (info_.instPath.empty()) return;
    if (!guard_.InstallFolderTrusted()) return Refuse(info_.instPath);
    RemoveFolder(info_.instPath);
  }

  void AskForRestart() {
    if (Ask(kMsgRestartQuestion, foundation::kMsgConfirmation, foundation::kBtnYesNo, caption_) !=
        platform::kIdYes)
      return;
    if (!ports_.shutdown.Restart())
      Ask(kMsgRestartFailed, foundation::kMsgError, foundation::kBtnOk, caption_);
  }

  void Report() {
    // Each line is shortened by text::Visible to kNameQuoteLimit, and lines are joined with CR LF,
    // none before the first.
    auto list = [](const std::vector<std::u16string>& lines) {
      std::u16string text;
      for (const auto& line : lines)
        text += (text.empty() ? u"" : u"\r\n") + text::Visible(line, text::kNameQuoteLimit);
      return text;
    };
    if (!report_.refused.empty())
      Ask(text::Format(kMsgLinesRefused, {list(report_.refused)}), foundation::kMsgWarning,
          foundation::kBtnOk);
    if (!report_.kept.empty())
      Ask(text::Format(kMsgFoldersKept, {list(report_.kept)}), foundation::kMsgInformation,
          foundation::kBtnOk);
  }

  SetupPorts& ports_;
  platform::Platform& p_;
  const UninstallInfo& info_;
  std::u16string infoPath_;
  std::u16string ownPath_;
  std::u16string caption_;
  UninstallObserver& observer_;
  RemovalGuard guard_;
  foundation::RegistryHelpers registry_;
  UninstallReport report_;
  std::vector<std::u16string> scheduled_;
};

}  // namespace

UninstallReport RunUninstall(SetupPorts& ports, const UninstallInfo& info, std::u16string_view infoPath,
                             std::u16string_view ownPath, std::u16string_view caption,
                             UninstallObserver& observer) {
  return Uninstallation(ports, info, infoPath, ownPath, caption, observer).Run();
}

}  // namespace zn::setup
