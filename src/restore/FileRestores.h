#pragma once
// Restoring the files of one element from the current archive: a single file (or the files of
// one extension) into a target folder, and a folder of the inner archive into a target folder.
// Only entries below the element's folder count (ZipFolder, for layouts above 4), so that an
// element never takes another element's files.

#include <string>
#include <string_view>

#include "restore/RestoreArchive.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

// mask: a name ("OutlPrnt") or an extension mask ("*.htm", which also takes ".html" but never
// "bookmarks.html"; "*.txt" never the junk-sender lists). The files go into the folder of
// targetPath; with rename the one file then takes targetPath's name (an existing file of that
// name is kept with the last character of its extension turned into "_"). Picture 2 and true when
// nothing matches; 1 or 0 after the extraction.
bool RestoreSingleFile(RestoreContext& run, RestoreArchive& archive, std::u16string_view pictureKey,
                       const std::u16string& targetPath, bool rename, std::u16string_view title,
                       std::u16string_view mask);

// The entries below the element's folder go below targetFolder with their sub-paths. Without a
// folder set (flat layouts) nothing is restored. True when nothing was to be done or every file
// came back; errorText is shown and reported when none did.
bool RestoreFolder(RestoreContext& run, RestoreArchive& archive, std::u16string_view pictureKey,
                   const std::u16string& targetFolder, std::u16string_view errorText,
                   std::u16string_view title);

// The name an existing file keeps when a restored one takes its place: the last character of its
// extension replaced by "_" ("x.NK2" -> "x.NK_").
std::u16string KeptName(std::u16string_view path);

}  // namespace zn::restore
