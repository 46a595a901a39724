/*
 * Checks a console restore request and turns it into a RestoreSession. Element names are checked
 * first. The backup is then opened only to read its comment and to see whether it holds the
 * favourites and own-files archives. Next the session is filled from that comment and from this
 * computer. With Outlook present, the target profile is checked and, when missing, created. Last,
 * the elements are chosen. Any refusal returns a PreparedRestore without a session and with the
 * reason in problem.
 */
#include "restore/RestoreRequest.h"

#include <algorithm>

#include "archive/EntryName.h"
#include "archive/ZipReader.h"
#include "backup/ArchiveMetadata.h"
#include "backup/BackupArchive.h"
#include "foundation/Paths.h"
#include "outlook/ProfileLayout.h"
#include "outlook/ProfileNames.h"
#include "outlook/Profiles.h"
#include "text/Case.h"
#include "text/Format.h"

namespace zn::restore {

namespace {

// usage marks a request that is wrong in itself; only the unknown-element refusal sets it.
PreparedRestore Refused(std::u16string problem, bool usage = false) {
  PreparedRestore refused;
  refused.problem = std::move(problem);
  refused.usage = usage;
  return refused;
}

// The comparison ignores case, so a name typed in another case is accepted.
bool Known(const std::u16string& key) {
  const auto keys = RestoreElementKeys();
  return std::any_of(keys.begin(), keys.end(), [&](const auto& k) { return text::EqualsNoCase(k, key); });
}

// Returns the list's spelling, for example "ie" becomes "IE". An unknown key is returned
// unchanged.
std::u16string Canonical(const std::u16string& key) {
  for (const auto& k : RestoreElementKeys())
    if (text::EqualsNoCase(k, key)) return k;
  return key;
}

}  // namespace

// The comment's status keys, followed by "Edge", "IE" and "OwnFiles".
std::vector<std::u16string> RestoreElementKeys() {
  std::vector<std::u16string> keys(backup::kStatusKeys.begin(), backup::kStatusKeys.end());
  keys.emplace_back(u"Edge");
  keys.emplace_back(u"IE");
  keys.emplace_back(u"OwnFiles");
  return keys;
}

PreparedRestore PrepareRestore(platform::Platform& platform, const outlook::TOutlookInstall& outlook,
                               const RestoreRequest& request) {
  // The first unknown name refuses the request before the backup is opened.
  for (const auto& key : request.elements)
    if (!Known(key)) return Refused(u"Unbekanntes Element: " + key, true);
  std::u16string comment;
  bool hasFavorites = false, hasOwnFiles = false;
  try {
    // The reader lives only inside this block; its comment is decoded with the platform code page.
    archive::ZipReader reader(archive::ArchivePorts::Of(platform), request.archivePath);
    comment = platform.codePage.Decode(reader.Comment());
    hasFavorites = !reader.Find(backup::kFavoritesArchive).empty();
    hasOwnFiles = !reader.Find(backup::kFilesArchive).empty();
  } catch (const archive::ArchiveError& error) {
    // Any archive error while reading refuses the request with the engine's text.
    return Refused(text::Format(u"Die Sicherungsdatei %s kann nicht gelesen werden: %s",
                                {request.archivePath, error.message()}));
  }
  RestoreSession session;
  session.archivePath = request.archivePath;
  session.ZipPassword = request.password;
  // The backup's folder, which SaveBesideBackup later tries first for the log.
  session.BackupPath = std::u16string(archive::FolderPart(request.archivePath));
  ReadBackupFacts(session, comment, platform.system);
  DescribeThisComputer(session, platform, outlook);
  // Profile checks below apply only in Selective mode, that is, when an Outlook version was found
  // on this computer.
  session.mode = outlook.Version > 0 ? RestoreMode::Selective : RestoreMode::WithoutOutlook;
  if (!request.dataFolder.empty()) session.dataFolder = foundation::WithBackslash(request.dataFolder);

  // A profile named in the request overrides the one the backup names.
  const std::u16string profile = request.profile.empty() ? session.BackupedProfile : request.profile;
  if (session.mode == RestoreMode::Selective) {
    if (profile.empty())
      return Refused(u"Die Sicherung nennt kein Profil; geben Sie es mit --profile an.", true);
    // Presence is tested by opening the profile's key for reading below RegTreeToUse.
    const std::u16string key = session.RegTreeToUse + u"\\" + profile;
    const bool exists =
        platform.registry.OpenKey(platform::RegRoot::CurrentUser, key, platform::kKeyRead) != nullptr;
    // An existing profile is left untouched unless replace is given.
    if (exists && !request.replace)
      return Refused(
          text::Format(u"Das Profil \"%s\" ist auf diesem Computer bereits vorhanden. Nichts wurde "
                       u"geändert; mit --replace wird die Sicherung in dieses Profil eingespielt.",
                       {outlook::ProfileDisplayName(profile)}));
    // A missing profile is created together with its global section subkey; failing to create it
    // refuses the request.
    if (!exists &&
        !platform.registry.CreateKey(platform::RegRoot::CurrentUser,
                                     key + u"\\" + outlook::layout::kGlobalSection, platform::kKeyAllAccess))
      return Refused(text::Format(u"Das Profil \"%s\" kann nicht angelegt werden.",
                                  {outlook::ProfileDisplayName(profile)}));
  }
  // Runs in every mode, so the session always carries the target profile's file paths.
  SetTargetProfile(session, platform, profile);
  // On a computer without a profile, Outlook should start with the one brought back.
  if (session.mode == RestoreMode::Selective &&
      outlook::Profiles(platform, session.cur).DefaultProfileName().empty())
    MakeDefaultProfile(session, platform);

  // Without named elements, each status key whose "ZNTPrefs" value is "1" is chosen. "IE" and
  // "OwnFiles" are added only when their inner archives were found.
  if (request.elements.empty()) {
    for (std::u16string_view key : backup::kStatusKeys)
      if (backup::ReadCommentValue(comment, u"ZNTPrefs", key) == u"1") session.elements.emplace(key);
    if (hasFavorites) session.elements.emplace(u"IE");
    if (hasOwnFiles) session.elements.emplace(u"OwnFiles");
  } else {
    for (const auto& key : request.elements) session.elements.insert(Canonical(key));
  }
  // Success: a session, an empty problem and usage false.
  return {std::move(session), {}, false};
}

}  // namespace zn::restore
