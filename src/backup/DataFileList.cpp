/*
 * Builds the data-file list of a mail profile from its data-file paths, sizes and remarks, putting
 * a symbolic link's target in place of the link and flagging old-format files by their PST header.
 * From that list it derives the comment's data-file numbers, ticked files and links.
 */
#include "backup/DataFileList.h"

#include <algorithm>

#include "archive/EntryName.h"
#include "foundation/SizeFormat.h"
#include "outlook/ProfileNames.h"
#include "outlook/PstHeader.h"
#include "text/Case.h"

namespace zn::backup {

namespace {

// At most kPstHeaderBytes from offset 0; a file that cannot be opened or read gives an empty
// string, a short read a shorter one.
std::string PstHead(platform::Platform& platform, std::u16string_view path) {
  uint32_t error = 0;
  auto stream = platform.streams.OpenRead(path, error);
  if (!stream) return {};
  std::string head(outlook::kPstHeaderBytes, '\0');
  size_t got = 0;
  if (stream->ReadAt(0, head.data(), head.size(), got) != 0) return {};
  head.resize(got);
  return head;
}

}  // namespace

std::vector<DataFileEntry> BuildDataFileList(platform::Platform& platform,
                                             const outlook::MailProfile& profile, int outlookVersion,
                                             const LinkResolver& linkTarget) {
  std::vector<DataFileEntry> list;
  for (size_t i = 0; i < profile.FDataFile.size(); ++i) {
    const std::u16string& named = profile.FDataFile[i];
    // Missing files are left out, but index and number stay those of the profile position, so
    // later entries keep their numbers.
    if (!platform.files.FileExists(named)) continue;
    DataFileEntry entry;
    entry.index = i;
    entry.number = CommentDataFileNumber(profile, i);
    entry.path = named;
    if (auto target = linkTarget ? linkTarget(named) : std::nullopt) {
      entry.path = *target;
      entry.linkPath = named;
    }
    // Size and remark lists shorter than the path list give 0 and an empty remark.
    int64_t size = i < profile.FDataFileSize.size() ? profile.FDataFileSize[i] : 0;
    std::u16string remark = i < profile.FDataFileRemarks.size() ? profile.FDataFileRemarks[i] : u"";
    entry.text = remark + u": " + std::u16string(archive::BareName(entry.path)) + u" (" +
                 foundation::FormatSize(size, platform.locale.DecimalSeparator()) + u")";
    // Through the &&, the header is read only from version 11 on.
    entry.ansiFormat = outlookVersion >= 11 &&
                       outlook::FlagsAnsiFormat(PstHead(platform, entry.path), static_cast<uint64_t>(size));
    list.push_back(std::move(entry));
  }
  return list;
}

int CommentDataFileNumber(const outlook::MailProfile& profile, size_t index) {
  // Example: with a default data file, index 0 gives 0 and index 2 gives 2; without one, index 0
  // gives 1, so 0 goes unused.
  return static_cast<int>(profile.FDefaultDataFile ? index : index + 1);
}

std::vector<CommentDataFile> CommentDataFiles(const std::vector<DataFileEntry>& list) {
  std::vector<CommentDataFile> files;
  for (const DataFileEntry& entry : list) {
    if (entry.ticked) files.push_back({entry.number, entry.path});
  }
  return files;
}

bool AllDataFilesTicked(const std::vector<DataFileEntry>& list) {
  return std::all_of(list.begin(), list.end(), [](const DataFileEntry& e) { return e.ticked; });
}

std::vector<CommentLink> CommentLinks(const std::vector<DataFileEntry>& list) {
  std::vector<CommentLink> links;
  for (const DataFileEntry& entry : list) {
    if (entry.ticked && !entry.linkPath.empty()) links.push_back({entry.path, entry.linkPath});
  }
  return links;
}

std::u16string ProfileCaption(std::u16string_view profileName, std::u16string_view defaultProfileName) {
  std::u16string caption = outlook::ProfileDisplayName(profileName);
  // The marker needs a non-empty default name; case is ignored in the comparison.
  if (!defaultProfileName.empty() && text::EqualsNoCase(profileName, defaultProfileName))
    caption += u" (Standard)";
  return caption;
}

}  // namespace zn::backup
