#pragma once
// The browser step of a restore: Firefox (a backed-up profile paired with one of this computer),
// Edge, Opera, Vivaldi, Chrome and Brave from their folders of the settings archive.

#include "restore/RestoreArchive.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

void RestoreBrowserElements(RestoreContext& run, RestoreArchive& archive);

}  // namespace zn::restore
