/*
 * Performs one installation from a parsed script and the user's choices, in a fixed order. It
 * creates and enters the target folder, fills in placeholders, copies files, makes group and
 * single links, writes registry values, copies the setup program as the uninstaller, and writes
 * the uninstall information. Installation records each file, link, folder and registry key it
 * makes in an UninstallInfo, each with a position number. The observer gets progress and a chance
 * to process messages. Errors are shown in a message box, and the run mostly continues after them.
 */
#include "setup/InstallRun.h"

#include <algorithm>

#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/RegistryHelpers.h"
#include "setup/FileEntry.h"
#include "setup/FolderPaths.h"
#include "setup/InUseFiles.h"
#include "setup/Messages.h"
#include "setup/Placeholders.h"
#include "setup/RegistryNotation.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Trim.h"

namespace zn::setup {

namespace {

using foundation::kRootLocalMachine;
using foundation::WithBackslash;
using foundation::WithoutBackslash;

class Installation {
 public:
  // setupFolder_ is the running setup program's folder, where sources are read; dir_ is the target
  // folder with a trailing backslash, the base for relative targets and links.
  Installation(SetupPorts& ports, InstallScript script, const InstallChoices& choices,
               std::u16string_view setupProgram, InstallObserver& observer)
      : ports_(ports),
        p_(ports.platform),
        s_(std::move(script)),
        choices_(choices),
        setupProgram_(setupProgram),
        setupFolder_(WithBackslash(ParentFolder(setupProgram))),
        dir_(WithBackslash(choices.targetFolder)),
        observer_(observer),
        registry_(p_.registry, p_.system) {}

  InstallResult Run() {
    // The target folder is made current; Start later switches away from it and back again.
    if (p_.files.MakeFolders(dir_) != 0 || !p_.files.SetCurrentFolder(dir_)) {
      Error(kMsgCannotMakeProgramFolder);
      return {InstallOutcome::FolderFailed, {}};
    }
    // Placeholders are replaced before any list is read, using the target and common-files folders
    // without a trailing backslash.
    ReplacePlaceholders(s_, WithoutBackslash(dir_),
                        WithoutBackslash(p_.folders.Path(platform::ShellFolder::CommonFiles)));
    // Additional files go after the program files, so their positions follow those of the ordinary
    // files.
    if (choices_.additional)
      s_.progFiles.insert(s_.progFiles.end(), s_.additionalFiles.begin(), s_.additionalFiles.end());
    info_.instPath = choices_.targetFolder;
    info_.applicationName = s_.applicationName;
    // The recorded start-menu folder is always the current user's Programs group, even when the
    // links go to the all-users one.
    info_.startMenuFolder =
        WithBackslash(p_.folders.Path(platform::ShellFolder::Programs)) + choices_.programGroup;
    info_.uninstallExe = s_.uninstallExe;
    info_.uninstallLib = s_.uninstallLib;
    info_.libs = s_.uninstallLibs;

    CopyFiles();
    observer_.Progress(10, kLabelLinks);
    MakeProgramGroupLinks();
    MakeSingleLinks();
    observer_.Progress(50, kLabelRegistry);
    WriteRegistry();
    observer_.Progress(80, kLabelUninstallInfo);
    InstallUninstaller();
    // Once the folder exists, copy, link and registry failures do not stop the run; only failing
    // to write the info aborts, and the info gathered so far is still returned.
    if (!WriteInfo()) {
      Error(text::Format(kMsgCannotWriteUninstallInfo, {s_.applicationName}));
      return {InstallOutcome::InfoFailed, info_};
    }
    observer_.Progress(100, u"");
    return {InstallOutcome::Done, info_};
  }

 private:
  void Error(const std::u16string& message) {
    foundation::ShowMessageBox(p_.prompter, message, u"", foundation::kMsgError, foundation::kBtnOk);
  }

  // The first match, ignoring case, wins; the folder gets a trailing backslash so the file name
  // can be appended directly.
  std::u16string CopyDestinationOf(std::u16string_view name) const {
    for (const auto& [file, folder] : s_.copyDestinations)
      if (text::EqualsNoCase(file, name)) return WithBackslash(text::Trim(folder));
    return {};
  }

  void CopyFiles() {
    const size_t count = s_.progFiles.size();
    for (size_t i = 0; i < count; ++i) {
      FileEntry entry = ParseFileEntry(s_.progFiles[i]);
      // Progress runs from 0 to 100 over the list: with 5 files, i=2 gives 2*100/4 = 50. A single
      // file reports 100 at once, which avoids dividing by zero.
      observer_.Progress(count > 1 ? int(i * 100 / (count - 1)) : 100, kLabelCopying + entry.name);
      // Messages are processed on every second file only.
      if (i % 2 == 0) observer_.HandleMessages();
      CopyOne(int(i), entry);
    }
  }

  void CopyOne(int position, const FileEntry& entry) {
    std::u16string target;
    // Files with an overwrite question and files sent to a copy destination are not recorded, so
    // the uninstall info does not list them.
    bool recorded = !entry.overwriteQuestion;
    if (!entry.relativeTarget.empty()) {
      target = dir_ + entry.relativeTarget;
      std::u16string folder = ParentFolder(target);
      p_.files.MakeFolders(folder);
      // The folder of a relative target is recorded even when the copy is declined or fails later.
      info_.paths.push_back(WithBackslash(folder));
    } else if (auto folder = CopyDestinationOf(entry.name); !folder.empty()) {
      p_.files.MakeFolders(folder);
      target = folder + entry.name;
      recorded = false;
    } else {
      target = dir_ + entry.name;
    }
    // Only the target gets the ".exe" name; the source keeps its packed name.
    target = UnpackedProgramName(target);
    if (entry.overwriteQuestion && p_.files.FileExists(target)) {
      int answer =
          foundation::ShowMessageBox(p_.prompter, OverwriteQuestionText(*entry.overwriteQuestion, entry.name),
                                     u"", foundation::kMsgConfirmation, foundation::kBtnYesNo);
      // Declining skips the whole entry, including EXEC and REGISTER.
      if (answer != platform::kIdYes) return;
    }
    std::u16string source = setupFolder_ + entry.name;
    // Setting the archive attribute alone clears a read-only flag that would block overwriting.
    if (p_.files.FileExists(target)) p_.files.SetAttributes(target, platform::kAttrArchive);
    if (!p_.files.CopyTo(source, target, true)) {
      // A failed copy over an existing target is tried again through ReplaceInUse, which handles a
      // target that is in use.
      bool replaced = p_.files.FileExists(source) && p_.files.FileExists(target) &&
                      ReplaceInUse(p_.files, source, target);
      if (!replaced) {
        // A missing RESELLER.DAT causes no message; every other failure shows the source path.
        if (text::Upper(entry.name) != u"RESELLER.DAT") Error(text::Format(kMsgFileNotFound, {source}));
        return;
      }
    }
    p_.files.SetAttributes(target, platform::kAttrArchive);
    // The position is the index in progFiles, counting the additional files appended in Run.
    if (recorded) info_.files.emplace_back(position, target);
    if (entry.exec) Start(target);
    // Registration comes after any EXEC start and uses the installed target's path.
    if (entry.registerServer) ports_.libraries.CallServerRegistration(target, true);
  }

  // Starts a file that was just installed, hidden, in its own folder, without waiting.
  void Start(const std::u16string& file) {
    std::u16string previous = p_.files.CurrentFolder();
    // The program starts with its own folder as the working folder; the previous folder, dir_
    // since Run, is restored right after.
    p_.files.SetCurrentFolder(ParentFolder(file));
    p_.processes.Run(QuotedCommand({file, u""}), platform::kSwHide, false, nullptr);
    p_.files.SetCurrentFolder(previous);
  }

  std::u16string LinkTarget(std::u16string_view target) const {
    // A plain full path is used as written; anything else is taken relative to the installation
    // folder.
    return IsPlainFullPath(target) ? std::u16string(target) : dir_ + std::u16string(target);
  }

  bool MakeLink(const std::u16string& target, const std::u16string& path,
                std::u16string_view arguments = u"") {
    platform::Shortcut link;
    link.target = target;
    link.arguments = arguments;
    if (p_.shell.SaveShortcut(link, path)) return true;
    // A failed link shows an error and is left out of the info, but the remaining links are still
    // tried.
    p_.prompter.Show(kMsgCannotMakeLinks, foundation::DefaultCaption(foundation::kMsgError),
                     platform::kMbOk | platform::kMbIconHand);
    return false;
  }

  void MakeProgramGroupLinks() {
    std::u16string userGroup =
        WithBackslash(p_.folders.Path(platform::ShellFolder::Programs)) + choices_.programGroup;
    // If the current user's group folder cannot be made, no group links are made at all, even when
    // forAllUsers points them at the common group.
    if (p_.files.MakeFolders(userGroup) != 0) return;
    auto programs =
        choices_.forAllUsers ? platform::ShellFolder::CommonPrograms : platform::ShellFolder::Programs;
    std::u16string group = WithBackslash(p_.folders.Path(programs)) + choices_.programGroup;
    for (size_t i = 0; i < s_.programGroupLinks.size(); ++i) {
      auto entry = ParseLinkEntry(s_.programGroupLinks[i]);
      if (!entry) continue;
      // The UNINSTALL entry waits for InstallUninstaller, since the uninstaller does not exist
      // yet; it keeps index i, so the sorted links stay in script order.
      if (entry->target == u"UNINSTALL") {
        uninstallLink_ = std::make_pair(int(i), entry->name);
        continue;
      }
      std::u16string target = LinkTarget(entry->target);
      // Links to files that were not installed are skipped without a message.
      if (!p_.files.FileExists(target)) continue;
      std::u16string path = WithBackslash(group) + entry->name + u".lnk";
      p_.files.MakeFolders(group);
      if (MakeLink(target, path)) info_.links.emplace_back(int(i), path);
    }
  }

  void MakeSingleLinks() {
    // Single links take the positions just after the group links: with 4 group links, the desktop
    // link is 4 and the start-menu link 5.
    int next = int(s_.programGroupLinks.size());
    auto desktop =
        choices_.forAllUsers ? platform::ShellFolder::CommonDesktop : platform::ShellFolder::Desktop;
    if (choices_.desktopLink) MakeSingleLink(s_.desktopLink, p_.folders.Path(desktop), next);
    // The start-menu link always goes to the current user's Programs folder, whatever forAllUsers
    // says.
    MakeSingleLink(s_.startMenuLink, p_.folders.Path(platform::ShellFolder::Programs), next + 1);
  }

  void MakeSingleLink(std::u16string_view setting, const std::u16string& folder, int position) {
    auto entry = ParseLinkEntry(setting);
    if (!entry) return;
    std::u16string target = LinkTarget(entry->target);
    if (!p_.files.FileExists(target)) return;
    std::u16string path = WithBackslash(folder) + entry->name + u".lnk";
    if (MakeLink(target, path)) info_.links.emplace_back(position, path);
  }

  void WriteRegistry() {
    std::u16string lowerHelp = text::Lower(s_.helpFile);
    // The help file is registered by its extension, found in any case: ".hlp" under kHelpKey,
    // ".chm" under kHtmlHelpKey. The value is named after the file and holds the install folder.
    if (lowerHelp.find(u".hlp") != std::u16string::npos) {
      registry_.WriteString(kRootLocalMachine, kHelpKey, s_.helpFile, dir_);
      info_.registry.emplace_back(0, u"HKLM\\" + std::u16string(kHelpKey) + u"," + s_.helpFile);
    } else if (lowerHelp.find(u".chm") != std::u16string::npos) {
      registry_.WriteString(kRootLocalMachine, kHtmlHelpKey, s_.helpFile, dir_);
      info_.registry.emplace_back(0, u"HKLM\\" + std::u16string(kHtmlHelpKey) + u"," + s_.helpFile);
    }
    if (!s_.appExeName.empty()) {
      std::u16string key = std::u16string(kAppPathsKey) + u"\\" + s_.appExeName;
      registry_.WriteString(kRootLocalMachine, key, u"", dir_ + s_.appExeName);
      registry_.WriteString(kRootLocalMachine, key, u"Path", dir_);
      // Positions 0 to 3 are fixed slots for these entries; keys named by the script count up from
      // 10.
      info_.registry.emplace_back(1, u"HKLM\\" + key);
    }
    AutoRunOption autoRun = ParseAutoRun(s_.autoRun);
    // Auto-run needs the user's choice and both a value name and a command in the script.
    if (choices_.autoRun && !autoRun.valueName.empty() && !autoRun.command.empty()) {
      CommandParts command = SplitCommand(autoRun.command);
      // The command's program is taken relative to the install folder and then quoted, so blanks
      // in dir_ cannot split it.
      command.program = dir_ + command.program;
      registry_.WriteString(kRootLocalMachine, kRunKey, autoRun.valueName, QuotedCommand(command));
      info_.registry.emplace_back(2, u"HKLM\\" + std::u16string(kRunKey) + u"," + autoRun.valueName);
    }
    // The uninstall key is only recorded here; InstallUninstaller writes it.
    if (!s_.uninstallName.empty())
      info_.registry.emplace_back(3, u"HKLM\\" + std::u16string(kUninstallKey) + u"\\" + s_.uninstallName);
    int next = 10;
    // Keys listed for uninstall are recorded but not written.
    for (const auto& entry : s_.uninstallRegKeys) info_.registry.emplace_back(next++, entry);
    for (const auto& entry : s_.createRegKeys)
      if (WriteScriptEntry(entry)) info_.registry.emplace_back(next++, entry.substr(0, entry.find(u',')));
  }

  // ROOT\key,name=data or ROOT\key,data (the default value); false for a void root.
  bool WriteScriptEntry(std::u16string_view entry) {
    int root = RootOfNotation(entry);
    if (root == 0) return false;
    std::u16string path = KeyPathOfNotation(entry);
    auto comma = path.find(u',');
    std::u16string key = path.substr(0, comma);
    registry_.CreateKey(root, key);
    // Without a comma only the key is made. "ROOT\a,Mode=1" writes the value Mode with "1";
    // "ROOT\a,1" writes "1" as the default value.
    if (comma == std::u16string::npos) return true;
    std::u16string rest = path.substr(comma + 1);
    auto equals = rest.find(u'=');
    if (equals == std::u16string::npos)
      registry_.WriteString(root, key, u"", rest);
    else
      registry_.WriteString(root, key, rest.substr(0, equals), rest.substr(equals + 1));
    return true;
  }

  void InstallUninstaller() {
    std::u16string uninstaller = dir_ + s_.uninstallFileName;
    // An earlier uninstall entry of the same name is deleted as a whole tree first, so no stale
    // values remain under the new ones.
    if (!s_.uninstallName.empty())
      registry_.DeleteKeyTree(kRootLocalMachine, std::u16string(kUninstallKey) + u"\\" + s_.uninstallName);
    // If the setup program cannot be copied as the uninstaller, an error is shown, but the
    // uninstall entry and link are still made.
    if (p_.files.CopyTo(setupProgram_, uninstaller, true))
      p_.files.SetAttributes(uninstaller, platform::kAttrArchive);
    else
      Error(text::Format(kMsgCannotCopySelf, {setupProgram_, uninstaller}));
    if (!s_.uninstallName.empty()) WriteUninstallEntry(uninstaller);
    if (uninstallLink_) {
      // The uninstall link goes to the current user's group folder, the one MakeProgramGroupLinks
      // creates.
      std::u16string path = WithBackslash(WithBackslash(p_.folders.Path(platform::ShellFolder::Programs)) +
                                          choices_.programGroup) +
                            uninstallLink_->second + u".lnk";
      // The link passes /UnInst: with the quoted path of the info file.
      if (MakeLink(uninstaller, path, UninstallArguments(dir_)))
        info_.links.emplace_back(uninstallLink_->first, path);
    }
  }

  void WriteUninstallEntry(const std::u16string& uninstaller) {
    std::u16string key = std::u16string(kUninstallKey) + u"\\" + s_.uninstallName;
    // UninstallString quotes the uninstaller and appends the same arguments as the link.
    const std::pair<const char16_t*, std::u16string> values[] = {
        {u"DisplayName", s_.applicationName},
        {u"UninstallString", u"\"" + uninstaller + u"\"" + UninstallArguments(dir_)},
        {u"DisplayIcon", dir_ + s_.appExeName},
        {u"Publisher", s_.publisher},
        {u"Comments", s_.comment},
        {u"DisplayVersion", s_.version},
        {u"URLInfoAbout", s_.website},
        {u"URLUpdateInfo", s_.website},
    };
    for (const auto& [name, data] : values) registry_.WriteString(kRootLocalMachine, key, name, data);
  }

  bool WriteInfo() {
    // Sorting the pairs puts links in position order, so the single links and the uninstall link
    // made later fall into their places.
    std::sort(info_.links.begin(), info_.links.end());
    std::u16string path = dir_ + kUninstallInfoName;
    // A non-zero result is a failure; the second try follows setting the archive attribute, which
    // clears the read-only flag from an earlier install's info file.
    if (WriteUninstallInfo(p_, path, info_) != 0) {
      p_.files.SetAttributes(path, platform::kAttrArchive);
      if (WriteUninstallInfo(p_, path, info_) != 0) return false;
    }
    // The written info is left read-only.
    p_.files.SetAttributes(path, platform::kAttrReadOnly);
    return true;
  }

  SetupPorts& ports_;
  platform::Platform& p_;
  InstallScript s_;
  const InstallChoices& choices_;
  std::u16string setupProgram_;
  std::u16string setupFolder_;
  std::u16string dir_;
  InstallObserver& observer_;
  foundation::RegistryHelpers registry_;
  UninstallInfo info_;
  // The index and name of the script's UNINSTALL link; set only when the script lists one.
  std::optional<std::pair<int, std::u16string>> uninstallLink_;
};

}  // namespace

std::u16string UninstallArguments(std::u16string_view installFolder) {
  // For the folder "C:\App" this gives a blank, then /UnInst:, then "C:\App\" plus the info file
  // name in quotes; the leading blank lets it follow a quoted program.
  return u" /UnInst:\"" + WithBackslash(installFolder) + kUninstallInfoName + u"\"";
}

InstallResult RunInstallation(SetupPorts& ports, InstallScript script, const InstallChoices& choices,
                              std::u16string_view setupProgram, InstallObserver& observer) {
  // The script is moved into the Installation, so the placeholder replacement and list appends
  // change only that copy.
  return Installation(ports, std::move(script), choices, setupProgram, observer).Run();
}

}  // namespace zn::setup
