/*
 * Rebuilds a profile's data-file lists from its registry sections in a fixed order: the stores of
 * the store list, then the AutoArchive file, then the offline files when asked, and finally one
 * size and one format flag per collected path. DataFileList wraps the profile so that a path and
 * its display name are appended together and each path appears once, compared without case. The
 * first reader to add a path decides its remark.
 */
#include "outlook/DataFiles.h"

#include <algorithm>
#include <utility>

#include "foundation/FileProbes.h"
#include "foundation/RegistryHelpers.h"
#include "outlook/Messages.h"
#include "outlook/ProfileLayout.h"
#include "outlook/ProfileSections.h"
#include "outlook/UidLists.h"
#include "text/Case.h"

namespace zn::outlook {

namespace {

class DataFileList {
 public:
  explicit DataFileList(MailProfile& profile) : profile_(profile) {}

  bool Has(std::u16string_view path) const {
    return std::any_of(profile_.FDataFile.begin(), profile_.FDataFile.end(),
                       [&](const std::u16string& listed) { return text::EqualsNoCase(listed, path); });
  }
  // Appends a path that is not empty and not listed yet; true when it was appended.
  bool Add(std::u16string_view path, std::u16string_view remark) {
    // Empty paths and paths already listed in any letter case are rejected. This keeps FDataFile
    // and FDataFileRemarks the same length and free of duplicates.
    if (path.empty() || Has(path)) return false;
    profile_.FDataFile.emplace_back(path);
    profile_.FDataFileRemarks.emplace_back(remark);
    return true;
  }
  // The file just added is the default store's: it goes first.
  void LastIsDefault() {
    // Swaps rather than inserts: with files A, B, C and C as the default, the order becomes C, B,
    // A.
    std::swap(profile_.FDataFile.front(), profile_.FDataFile.back());
    std::swap(profile_.FDataFileRemarks.front(), profile_.FDataFileRemarks.back());
    profile_.FDefaultDataFile = true;
  }

 private:
  MailProfile& profile_;
};

// Returns the fallback only for empty text; nested calls form a chain of preferred sources.
std::u16string Or(std::u16string text, std::u16string_view fallback) {
  return text.empty() ? std::u16string(fallback) : text;
}

void ReadStores(ProfileSections& sections, UidLists& lists, std::u16string_view profileKey,
                DataFileList& files) {
  // Walks the store list in its stored order. The path comes from kPstPath, or else kPstPath8. The
  // name comes from either display-name value, or else the generic offline-files text.
  for (const auto& uid : lists.UidList(profileKey, layout::kStoreProviders)) {
    std::u16string section = KeyPath(profileKey, uid);
    std::u16string path =
        Or(sections.Text(section, layout::kPstPath), sections.Text(section, layout::kPstPath8));
    std::u16string name =
        Or(Or(sections.Text(section, layout::kDisplayName), sections.Text(section, layout::kDisplayName8)),
           messages::kOfflineFiles);
    // Only a store that brought its own file can be the default data file.
    if (files.Add(path, name) && sections.IsDefaultStore(section)) files.LastIsDefault();
  }
}

void ReadAutoArchive(ProfileSections& sections, std::u16string_view profileKey, MailProfile& profile,
                     DataFileList& files) {
  std::u16string path =
      sections.Text(KeyPath(profileKey, layout::kAutoArchiveSection), layout::kAutoArchivePath);
  if (path.empty()) return;
  // FArchivPST is set even when the same path was already added as a store. In that case Add skips
  // it and the store's remark stays.
  profile.FArchivPST = path;
  files.Add(path, messages::kArchiveFolder);
}

void ReadOfflineFiles(platform::Platform& platform, ProfileSections& sections, std::u16string_view profileKey,
                      MailProfile& profile, DataFileList& files) {
  auto key = platform.registry.OpenKey(platform::RegRoot::CurrentUser, profileKey, platform::kKeyRead);
  // Looks at every subkey of the profile, not just the store list, so OST paths of any section are
  // found.
  for (const auto& uid : key ? key->SubKeyNames() : std::vector<std::u16string>{}) {
    std::u16string section = KeyPath(profileKey, uid);
    std::u16string path8 = sections.Text(section, layout::kOfflineStorePath8);
    // A section whose kOfflineStorePath8 is already listed is skipped entirely, including its
    // kOfflineStorePath.
    if (files.Has(path8)) continue;
    files.Add(path8, Or(sections.Text(section, layout::kDisplayName8), messages::kOfflineFiles));
    std::u16string path = sections.Text(section, layout::kOfflineStorePath);
    files.Add(path, Or(sections.Text(section, layout::kDisplayName), messages::kOfflineFiles));
  }
  // Copied because Add appends to FDataFile, which would invalidate iterators over the profile's
  // own list. Files added in this loop are not themselves checked for an .ost twin.
  std::vector<std::u16string> listed = profile.FDataFile;
  for (const auto& path : listed) {
    if (!text::EndsWithNoCase(path, u".pst")) continue;
    // Replaces the last four characters, so "D:\Mail\a.PST" becomes "D:\Mail\a.ost", which is
    // added only if that file exists.
    std::u16string ost = path.substr(0, path.size() - 4) + u".ost";
    if (platform.files.FileExists(ost)) files.Add(ost, messages::kOfflineFiles);
  }
}

}  // namespace

void ReadDataFiles(platform::Platform& platform, MailProfile& profile, std::u16string_view root,
                   bool withOfflineFiles) {
  std::u16string profileKey = KeyPath(root, profile.ProfilName);
  // Without a global section, the profile's fields are left untouched, including the old lists.
  if (!platform.registry.OpenKey(platform::RegRoot::CurrentUser, KeyPath(profileKey, layout::kGlobalSection),
                                 platform::kKeyRead)) {
    return;
  }
  foundation::RegistryHelpers reg(platform.registry, platform.system);
  ProfileSections sections(reg);
  UidLists lists(reg);
  // The lists are cleared together so that the parallel vectors restart in step.
  profile.FDataFile.clear();
  profile.FDefaultDataFile = false;
  profile.FDataFileRemarks.clear();
  profile.FDataFileSize.clear();
  profile.FAnsiFormat.clear();
  DataFileList files(profile);
  ReadStores(sections, lists, profileKey, files);
  ReadAutoArchive(sections, profileKey, profile, files);
  if (withOfflineFiles) ReadOfflineFiles(platform, sections, profileKey, profile, files);
  // Sizes and format flags are appended after all readers ran, one per path, so all four lists end
  // equal in length. FAnsiFormat starts false for every file.
  for (const auto& path : profile.FDataFile) {
    profile.FDataFileSize.push_back(static_cast<int64_t>(foundation::FileSizeOf(platform.files, path)));
    profile.FAnsiFormat.push_back(false);
  }
}

}  // namespace zn::outlook
