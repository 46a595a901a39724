#include "app/tools/OutlookReset.h"

#include <exception>

#include "app/tools/KeyExport.h"
#include "app/tools/ToolMessages.h"
#include "foundation/FileProbes.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/regfile/TExRegistry.h"
#include "outlook/LocalisedFolders.h"
#include "outlook/OfficeKeys.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::app::tools {
namespace {

using foundation::kRootCurrentUser;

constexpr char16_t kOptionsKey[] = u"Software\\Microsoft\\Office\\Outlook";
constexpr char16_t kKeptProfilesFile[] = u"OutlookProfile.reg";

std::u16string Numbered(std::u16string_view prefix, int n) {
  return std::u16string(prefix) + text::IntText(n) + u".reg";
}

std::u16string VersionText(int n) {
  return text::IntText(n);
}

}  // namespace

bool ResetAllowed(const ResetChoice& choice) {
  return choice.outlookData || choice.registryProfiles || choice.registryOptions;
}

OutlookReset::OutlookReset(ToolContext context)
    : context_(std::move(context)),
      platform_(context_.platform),
      version_(outlook::VersionNumber(context_.version)) {}

bool OutlookReset::Run(const ResetChoice& choice) {
  if (!ResetAllowed(choice)) return false;
  if (Tell(platform_, messages::kResetQuestion, foundation::kMsgInformation, foundation::kBtnYesNo) !=
      platform::kIdYes)
    return false;
  if (RefusedWhileOutlookRuns(platform_)) return false;
  keptKeys_.clear();
  notReimported_.clear();
  if (choice.outlookData) DeleteData(choice.trashcan);
  if (choice.registryProfiles && DeleteProfiles(choice.trashcan) == Step::Stopped) return true;
  if (choice.registryOptions && DeleteOptions(choice.trashcan) == Step::Stopped) return true;
  TellOutcome();
  return true;
}

// The folders keep existing; only what they hold goes.
void OutlookReset::DeleteData(bool trash) {
  auto folder = [this](platform::ShellFolder which) {
    const std::u16string path = platform_.folders.Path(which);
    return path.empty() ? path : foundation::WithBackslash(path);
  };
  const std::u16string roaming = folder(platform::ShellFolder::RoamingAppData);
  const std::u16string local = folder(platform::ShellFolder::LocalAppData);
  const std::u16string documents = folder(platform::ShellFolder::Documents);
  std::vector<std::u16string> folders;
  if (!roaming.empty()) folders.push_back(roaming + u"Microsoft\\Outlook\\");
  if (!local.empty()) folders.push_back(local + u"Microsoft\\Outlook\\");
  if (!documents.empty())
    folders.push_back(
        foundation::WithBackslash(outlook::DefaultDataFileFolder(platform_, documents, context_.version)));
  if (!roaming.empty()) folders.push_back(outlook::SignatureFolder(platform_, context_.version));
  for (const std::u16string& path : folders) {
    if (trash)
      platform_.shell.DeleteToRecycleBin(path + u"*.*");
    else
      foundation::ClearFolder(platform_.files, path, true);
  }
}

OutlookReset::Step OutlookReset::DeleteProfiles(bool trash) {
  foundation::RegistryHelpers reg(platform_.registry, platform_.system);
  if (reg.KeyExists(kRootCurrentUser, outlook::kMessagingProfiles) &&
      RemoveKey(outlook::kMessagingProfiles, u"OutlookProfileWNT.reg", trash) == Step::Stopped)
    return Step::Stopped;
  for (int n = 14; n <= version_; ++n) {
    const std::u16string key = outlook::OfficeKey(VersionText(n), u"Outlook\\Profiles");
    if (trash && !reg.KeyExists(kRootCurrentUser, key)) continue;
    if (RemoveKey(key, Numbered(u"OutlookProfile_", n), trash) == Step::Stopped) return Step::Stopped;
  }
  return Step::Done;
}

// From Outlook 2013 on the profiles live below the version's Outlook key: they are saved first
// and read back in once the option keys are gone. When they cannot be saved, that key stays.
OutlookReset::Step OutlookReset::DeleteOptions(bool trash) {
  if (RemoveKey(kOptionsKey, u"OutlookOptions1.reg", trash) == Step::Stopped) return Step::Stopped;
  bool profilesKept = true;
  if (version_ > 14 && KeepProfiles(profilesKept) == Step::Stopped) return Step::Stopped;
  foundation::RegistryHelpers reg(platform_.registry, platform_.system);
  for (int n = 8; n <= version_; ++n) {
    const std::u16string key = outlook::OutlookKey(VersionText(n));
    if (trash && !reg.KeyExists(kRootCurrentUser, key)) continue;
    if (n == version_ && !profilesKept) {
      keptKeys_.push_back(key);
      continue;
    }
    if (RemoveKey(key, Numbered(u"OutlookOptions_", n), trash) == Step::Stopped) return Step::Stopped;
  }
  if (version_ > 14 && platform_.files.FileExists(DesktopFile(kKeptProfilesFile))) ReimportProfiles();
  return Step::Done;
}

OutlookReset::Step OutlookReset::RemoveKey(const std::u16string& key, std::u16string_view fileName,
                                           bool trash) {
  if (trash) return ExportAndDelete(key, fileName);
  foundation::RegistryHelpers(platform_.registry, platform_.system).DeleteKeyTree(kRootCurrentUser, key);
  return Step::Done;
}

OutlookReset::Step OutlookReset::ExportAndDelete(const std::u16string& key, std::u16string_view fileName) {
  const std::u16string path = DesktopFile(fileName);
  switch (ExportKeyToFile(context_, key, path)) {
    case KeyExport::StaleFile:
      StopForStaleFile(fileName);
      return Step::Stopped;
    case KeyExport::NoKey:
      return Step::Done;
    case KeyExport::Failed:
      keptKeys_.push_back(key);
      return Step::Done;
    case KeyExport::Saved:
      break;
  }
  if (foundation::RegistryHelpers(platform_.registry, platform_.system).DeleteKeyTree(kRootCurrentUser, key))
    platform_.shell.DeleteToRecycleBin(path);
  return Step::Done;
}

OutlookReset::Step OutlookReset::KeepProfiles(bool& kept) {
  switch (
      ExportKeyToFile(context_, outlook::ProfilesRoot(context_.version), DesktopFile(kKeptProfilesFile))) {
    case KeyExport::StaleFile:
      StopForStaleFile(kKeptProfilesFile);
      return Step::Stopped;
    case KeyExport::Failed:
      kept = false;
      return Step::Done;
    case KeyExport::NoKey:
    case KeyExport::Saved:
      kept = true;
      return Step::Done;
  }
  return Step::Done;
}

// A file that cannot be read back in stays on the desktop: it holds the only copy of the profiles.
void OutlookReset::ReimportProfiles() {
  const std::u16string path = DesktopFile(kKeptProfilesFile);
  try {
    foundation::TExRegistry reg(platform_);
    reg.SetRoot(platform::RegRoot::CurrentUser);
    reg.SetAccess(platform::kKeyAllAccess);
    reg.ImportRegFile(path);
  } catch (const std::exception&) {
    notReimported_ = path;
    return;
  }
  platform_.files.RemoveFile(path);
}

std::u16string OutlookReset::DesktopFile(std::u16string_view fileName) {
  return foundation::WithBackslash(platform_.folders.Path(platform::ShellFolder::Desktop)) +
         std::u16string(fileName);
}

void OutlookReset::StopForStaleFile(std::u16string_view fileName) {
  Tell(platform_, text::Format(messages::kStaleExportFile, {DesktopFile(fileName)}), foundation::kMsgError,
       foundation::kBtnOk);
}

void OutlookReset::TellOutcome() {
  if (!notReimported_.empty())
    Tell(platform_, text::Format(messages::kProfilesNotReimported, {notReimported_}), foundation::kMsgError,
         foundation::kBtnOk);
  if (keptKeys_.empty()) {
    Tell(platform_, messages::kResetDone, foundation::kMsgInformation, foundation::kBtnOk);
    return;
  }
  std::u16string list;
  for (const std::u16string& key : keptKeys_) list += u"HKEY_CURRENT_USER\\" + key + u"\r\n";
  Tell(platform_, text::Format(messages::kKeysKept, {list}), foundation::kMsgError, foundation::kBtnOk);
}

}  // namespace zn::app::tools
