#pragma once
// The data-file list of the chosen profile as the data-file card shows it ("ListBoxDatendatei"),
// and what the archive comment records of the ticked entries.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backup/ArchiveMetadata.h"
#include "outlook/MailProfile.h"
#include "platform/Platform.h"

namespace zn::backup {

struct DataFileEntry {
  std::u16string text;      // remark + ": " + file name + " (" + size + ")"
  size_t index = 0;         // position of the path in the profile's FDataFile
  int number = 0;           // its "OutlookPST<n>" (CommentDataFileNumber)
  std::u16string path;      // the file to save: the link's target when the profile names a link
  std::u16string linkPath;  // the path the profile names when it is a symbolic link, else empty
  bool ticked = true;
  bool ansiFormat = false;  // the old 8-bit PST format above 1.5 GiB: drawn in red with a hint
};

// The target of a symbolic link, or nullopt for an ordinary file.
using LinkResolver = std::function<std::optional<std::u16string>(std::u16string_view path)>;

// One ticked entry per data file of the profile that exists, in the profile's order. From Outlook
// 2003 (version 11) on, old-format files above 1.5 GiB are flagged.
std::vector<DataFileEntry> BuildDataFileList(platform::Platform& platform,
                                             const outlook::MailProfile& profile, int outlookVersion,
                                             const LinkResolver& linkTarget = {});

// The n of "OutlookPST<n>" for the profile's data file at this position of FDataFile: 0 is the
// default store's file and no other; the others keep their place, whether files before them exist
// or not, so that a restore never takes another file for the default one.
int CommentDataFileNumber(const outlook::MailProfile& profile, size_t index);
// "OutlookPST<n>" of the comment for the ticked entries.
std::vector<CommentDataFile> CommentDataFiles(const std::vector<DataFileEntry>& list);
// "allDatafiles": every entry ticked (also for an empty list).
bool AllDataFilesTicked(const std::vector<DataFileEntry>& list);
// "mLinkFile<n>": the ticked entries that are symbolic links, n from 0.
std::vector<CommentLink> CommentLinks(const std::vector<DataFileEntry>& list);

// A profile as the profile list shows it: the decoded name, " (Standard)" for the default one.
std::u16string ProfileCaption(std::u16string_view profileName, std::u16string_view defaultProfileName);

}  // namespace zn::backup
