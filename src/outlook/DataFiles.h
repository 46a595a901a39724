#pragma once
// The data files of a mail profile, read from its store sections.

#include <string_view>

#include "outlook/MailProfile.h"
#include "platform/Platform.h"

namespace zn::outlook {

// Fills FDataFile, FDataFileRemarks, FDataFileSize, FAnsiFormat and FArchivPST of the profile
// below root: the stores of the global section (each path once, the default store first), the
// AutoArchive file and, when asked, the offline files (OST paths of any section and an .ost next
// to a listed .pst). A profile without global section is left as it is.
void ReadDataFiles(platform::Platform& platform, MailProfile& profile, std::u16string_view root,
                   bool withOfflineFiles);

}  // namespace zn::outlook
