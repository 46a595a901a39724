/*
 * Fills a RestoreSession in stages. ReadBackupFacts parses the backup's comment, a text of
 * "[section]" headers and "key=value" lines, for the file version, the backed-up Office version
 * and profile, saved user folders, linked files and data files. DescribeThisComputer adds this
 * computer's folders, temp folder, Outlook version and profiles tree. SetTargetProfile relies on
 * both to compute the target profile's file paths. MapUserFolders rewrites a saved path onto this
 * computer's folders, and MakeDefaultProfile writes the target profile as Outlook's default.
 */
#include "restore/RestoreSession.h"

#include "backup/ArchiveMetadata.h"
#include "backup/RunPreparation.h"
#include "browsers/BrowserInstalled.h"
#include "foundation/Paths.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/SettingsStore.h"
#include "foundation/WindowsVersion.h"
#include "foundation/WorkingFolders.h"
#include "outlook/DataFiles.h"
#include "outlook/ForcedPaths.h"
#include "outlook/LocalisedFolders.h"
#include "outlook/OfficeKeys.h"
#include "outlook/ProfileNames.h"
#include "text/Case.h"
#include "text/Lines.h"
#include "text/Numbers.h"

namespace zn::restore {

namespace {

using backup::DecodeCommentText;
using backup::ReadCommentValue;

// Outlook 2010 is the first to keep its data files below Documents.
constexpr int kOutlook2010 = 14;
// Linked files are read from "mlinkFile0" through "mlinkFile100", 101 keys in all.
constexpr int kMaxLinkedFiles = 100;

// A comment value, decoded from the comment's text form.
std::u16string Value(std::u16string_view comment, std::u16string_view section, std::u16string_view key) {
  return DecodeCommentText(ReadCommentValue(comment, section, key));
}

// The keys of one section that begin with prefix, each with what follows the prefix and its value.
std::vector<std::pair<std::u16string, std::u16string>> KeysOf(std::u16string_view comment,
                                                              std::u16string_view section,
                                                              std::u16string_view prefix) {
  std::vector<std::pair<std::u16string, std::u16string>> keys;
  bool inside = false;
  const std::u16string header = u"[" + std::u16string(section) + u"]";
  // Any line starting with '[' opens a section; the section counts only when the whole line equals
  // the header, ignoring case, so "[datafiles]" matches "[DataFiles]". Lines without '=' are
  // skipped.
  for (std::u16string_view line : text::SplitLines(comment)) {
    if (!line.empty() && line.front() == u'[') {
      inside = text::EqualsNoCase(line, header);
      continue;
    }
    const size_t equals = line.find(u'=');
    if (!inside || equals == std::u16string_view::npos) continue;
    const std::u16string_view key = line.substr(0, equals);
    // The key must be longer than the prefix, so a bare "OutlookPST" is skipped, while
    // "OutlookPST3=..." yields ("3", decoded value). The prefix test ignores case.
    if (key.size() > prefix.size() && text::StartsWithNoCase(key, prefix))
      keys.emplace_back(key.substr(prefix.size()), DecodeCommentText(line.substr(equals + 1)));
  }
  return keys;
}

// An empty saved folder stays empty instead of being expanded.
std::u16string Folder(platform::System& system, const std::u16string& path) {
  return path.empty() ? path : foundation::ExpandPath(system, path, true);
}

}  // namespace

int RestoreSession::Cur() const {
  return outlook::VersionNumber(cur);
}

int RestoreSession::BackupedVersion() const {
  return outlook::VersionNumber(BackupedOfficeVersion);
}

void ReadBackupFacts(RestoreSession& session, std::u16string_view comment, platform::System& system) {
  session.comment = std::u16string(comment);
  // 0 when the version is missing or not a number, which fails every version check later.
  session.VerBackupFile = text::ParseInt(Value(comment, u"Zentrova", u"VerBackupFile")).value_or(0);
  session.oneToOne = Value(comment, u"Zentrova", u"1x1") == u"1";
  session.BackupedOfficeVersion = Value(comment, u"Office", u"Version");
  // A backup naming no Office version is treated as "9".
  if (session.BackupedOfficeVersion.empty()) session.BackupedOfficeVersion = u"9";
  session.BackupedProfile = Value(comment, u"Office", u"UserProfile");
  session.savedUserFolder = Folder(system, Value(comment, u"UserPaths", u"UserFolder"));
  session.savedAppDataFolder = Folder(system, Value(comment, u"UserPaths", u"ShellAppDataFolder"));
  session.savedLocalAppDataFolder = Folder(system, Value(comment, u"UserPaths", u"ShellLocalAppDataFolder"));
  session.savedMyDocsFolder = Folder(system, Value(comment, u"UserPaths", u"MyDocsFolder"));
  // The flag counts only from backup file version 11 on.
  session.bNoOstFilesInBackup =
      session.VerBackupFile >= 11 && Value(comment, u"DataFiles", u"noOSTfiles") == u"1";
  // Any non-empty "EdgeChrome" value counts as present.
  session.bEdgeChromeInBackup = !Value(comment, u"ZNTPrefs", u"EdgeChrome").empty();

  session.mLinkFileList.clear();
  // Missing numbers are skipped, so the list keeps the order of the numbers without gaps.
  for (int n = 0; n <= kMaxLinkedFiles; ++n) {
    std::u16string link = Value(comment, u"mlinkFiles", u"mlinkFile" + text::IntText(n));
    if (!link.empty()) session.mLinkFileList.push_back(std::move(link));
  }
  session.dataFiles.clear();
  // Entries whose suffix is not a number, is negative, or whose path is empty are dropped. For
  // example, "OutlookPST2=C:\Mail\a.pst" gives index 2 with that path.
  for (auto& [number, path] : KeysOf(comment, u"DataFiles", u"OutlookPST")) {
    const auto index = text::ParseInt(number);
    if (!index || *index < 0 || path.empty()) continue;
    session.dataFiles.push_back(
        {static_cast<int>(*index), foundation::StripLongPathPrefix(path, true), true});
  }
}

void DescribeThisComputer(RestoreSession& session, platform::Platform& platform,
                          const outlook::TOutlookInstall& outlook) {
  using platform::ShellFolder;
  // Each shell folder is given a trailing backslash.
  const auto folder = [&](ShellFolder which) {
    return foundation::WithBackslash(platform.folders.Path(which));
  };
  session.AppDataPath = folder(ShellFolder::RoamingAppData);
  session.LocalAppDataPath = folder(ShellFolder::LocalAppData);
  session.PersonalPath = folder(ShellFolder::Documents);
  // When %USERPROFILE% cannot be expanded, an empty string is passed on.
  session.UserProfileFolder =
      foundation::WithBackslash(platform.system.ExpandEnvironment(u"%USERPROFILE%").value_or(u""));
  foundation::SettingsStore settings(platform);
  foundation::WorkingFolders folders(platform, settings);
  session.ZNTempDir = foundation::WithBackslash(folders.TempFolder());
  // When the configured temp folder is missing and cannot be made (MakeFolders non-zero), the
  // system temp folder is used instead.
  if (!platform.files.FolderExists(session.ZNTempDir) && platform.files.MakeFolders(session.ZNTempDir) != 0)
    session.ZNTempDir = folder(ShellFolder::Temp);
  // Without Outlook both cur and RegTreeToUse are empty; RestoreRun and PrepareRestore skip the
  // profile work on that.
  session.cur = outlook.Version > 0 ? text::IntText(outlook.Version) : std::u16string();
  session.outlookNameAndBit = outlook.NameAndBit;
  session.RegTreeToUse = session.cur.empty() ? std::u16string() : outlook::ProfilesRoot(session.cur);
  session.windowsText = backup::WindowsText(platform.system);
  const int windows = foundation::WindowsVersionCode(platform.system.Version(), platform.prompter);
  session.backedUpOutlookName = outlook::OutlookDisplayName(session.BackupedOfficeVersion, windows);
  // Either Edge or EdgeDev being installed counts.
  session.bEdgeChromeInstalled =
      browsers::BrowserInstalled(platform, u"Edge") || browsers::BrowserInstalled(platform, u"EdgeDev");
}

void SetTargetProfile(RestoreSession& session, platform::Platform& platform,
                      std::u16string_view profileName) {
  outlook::MailProfile& profile = session.ZNUFiles;
  // Reset first, so nothing of an earlier target profile remains.
  profile = outlook::MailProfile{};
  profile.ProfilName = std::u16string(profileName);
  // From version 14 on, the data file folder is the default one below Documents. For older
  // versions, a forced PST path is used when it exists or can be made; otherwise LocalAppData's
  // "Microsoft\Outlook\" is used.
  if (session.Cur() >= kOutlook2010) {
    profile.MailPath = outlook::DefaultDataFileFolder(platform, session.PersonalPath, session.cur);
  } else {
    foundation::RegistryHelpers reg(platform.registry, platform.system);
    const std::u16string forced = outlook::ForcePSTPath(reg, session.cur);
    profile.MailPath =
        !forced.empty() && (platform.files.FolderExists(forced) || platform.files.MakeFolders(forced) == 0)
            ? foundation::WithBackslash(forced)
            : session.LocalAppDataPath + u"Microsoft\\Outlook\\";
  }
  // Existing data files are read only outside profile-image mode and with Outlook present.
  if (session.mode != RestoreMode::ProfileImage && !session.RegTreeToUse.empty())
    outlook::ReadDataFiles(platform, profile, session.RegTreeToUse, false);

  const std::u16string outlookFolder = session.AppDataPath + u"Microsoft\\Outlook\\";
  // The display name forms the per-profile file names, for example profile "Work" gives "Work.XML"
  // and "Work.NK2".
  const std::u16string name = outlook::ProfileDisplayName(profileName);
  profile.FDruckeinstellung = outlookFolder + u"OutlPrnt";
  profile.FSymbolleiste = outlookFolder + u"outcmd.dat";
  profile.FNavigationPane = outlookFolder + name + u".XML";
  profile.FNK2 = outlookFolder + name + u".NK2";
  profile.FViewsDat = outlookFolder + u"views.dat";
  profile.FVBAotm = outlookFolder + u"vbaproject.otm";
  profile.FRSS = session.LocalAppDataPath + u"Microsoft\\Outlook\\" + name + u".sharing.xml.obi";
  profile.FQuickParts = session.AppDataPath + u"Microsoft\\Templates\\NormalEmail.dotm";
  const std::u16string signatures = outlook::SignatureFolder(platform, session.cur);
  // FSignaturen is set only when the folder exists or can be created; otherwise it stays empty
  // from the reset.
  if (platform.files.FolderExists(signatures) || platform.files.MakeFolders(signatures) == 0)
    profile.FSignaturen = {signatures};
}

// From version 15 on, DefaultProfile goes under the Outlook key; older versions keep it in the
// profiles tree. For example, cur "16" writes below OutlookKey("16").
void MakeDefaultProfile(const RestoreSession& session, platform::Platform& platform) {
  constexpr int kProfilesInOfficeKey = 15;
  foundation::RegistryHelpers reg(platform.registry, platform.system);
  const std::u16string key =
      session.Cur() >= kProfilesInOfficeKey ? outlook::OutlookKey(session.cur) : session.RegTreeToUse;
  reg.WriteString(foundation::kRootCurrentUser, key, u"DefaultProfile", session.ZNUFiles.ProfilName);
}

// Paths outside the saved user folder, or any path when none was saved, come back unchanged.
std::u16string MapUserFolders(const RestoreSession& session, std::u16string_view path) {
  if (session.savedUserFolder.empty() || !text::StartsWithNoCase(path, session.savedUserFolder))
    return std::u16string(path);
  // The most particular folder first, and only one of them: this user's folders may lie below
  // the saved user folder again (the same user on the same computer).
  const std::pair<const std::u16string*, const std::u16string*> folders[] = {
      {&session.savedAppDataFolder, &session.AppDataPath},
      {&session.savedLocalAppDataFolder, &session.LocalAppDataPath},
      {&session.savedMyDocsFolder, &session.PersonalPath},
      {&session.savedUserFolder, &session.UserProfileFolder}};
  // The first pair whose saved folder prefixes the path wins, and pairs with either side empty are
  // skipped. For example, saved "C:\Users\a\AppData\Roaming\" and here
  // "C:\Users\b\AppData\Roaming\" map "C:\Users\a\AppData\Roaming\X\f.dat" to
  // "C:\Users\b\AppData\Roaming\X\f.dat".
  for (const auto& [saved, here] : folders) {
    if (!saved->empty() && !here->empty() && text::StartsWithNoCase(path, *saved))
      return *here + std::u16string(path.substr(saved->size()));
  }
  // Reached when the path lies below the saved user folder but no pair could be applied, for
  // example when UserProfileFolder is empty.
  return std::u16string(path);
}

}  // namespace zn::restore
