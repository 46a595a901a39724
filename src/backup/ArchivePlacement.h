#pragma once
// Putting a finished archive into its folder: moved from the temp folder into the backup folder,
// or copied into the second backup folder, with all its volumes.

#include <cstdint>
#include <string_view>

#include "backup/AfterRunContext.h"

namespace zn::backup {

// Bytes of the archive and its volumes "<archive>001", "<archive>002", ...
uint64_t ArchiveSetSize(platform::FileSystem& files, std::u16string_view archivePath);

// Moves (or copies) the archive at source with its volumes into targetFolder (trailing
// backslash). Nothing happens when the archive is there already. On failure or cancel the
// archive stays where it was, the report says where, the run is not okay and false comes back.
bool PlaceArchive(AfterRunContext& run, std::u16string_view source, std::u16string_view targetFolder,
                  bool copy);

}  // namespace zn::backup
