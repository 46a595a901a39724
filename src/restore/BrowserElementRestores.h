#pragma once
// The browser step of a restore: Firefox (a backed-up profile paired with one of this computer),
// Edge, Opera, Vivaldi, Chrome and Brave from their folders of the settings archive.

#include <string>
#include <string_view>

#include "restore/RestoreArchive.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

void RestoreBrowserElements(RestoreContext& run, RestoreArchive& archive);

// "Schließen Sie bitte den Browser "<browser>"!..." - a browser whose data would be replaced runs.
std::u16string BrowserStillOpenText(std::u16string_view browser);

}  // namespace zn::restore
