#pragma once
// The junk-mail lists and options of a backup ("JUNK.PUID") written back into the sections of the
// target profile's accounts of the same address (one common section before Outlook 2010). When no
// account of the backup is found here, the lists are offered as files Outlook can import.

#include <string_view>

#include "restore/RestoreArchive.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

// The status key of the junk-mail line.
inline constexpr std::u16string_view kJunkPicture = u"OptJunk";

// Reads "JUNK.PUID" of the archive in use (the inner settings archive) into memory. Only values of
// the junk-mail properties are written. Picture "OptJunk" 1 when values went into the profile, else
// 0.
void RestoreJunkMailSettings(RestoreContext& run, RestoreArchive& archive);

}  // namespace zn::restore
