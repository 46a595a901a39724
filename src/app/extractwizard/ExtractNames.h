#pragma once
// The names the extracted data files take in the target folder. Every file lands directly in the
// folder under its bare name; a name that would lead out of it is refused, and a name already
// taken gets a free one ("Büro (2).pst") instead of replacing a file.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace zn::app::extractwizard {

// The entry's file name when it names a plain file of the folder; nullopt for "..", a drive, a
// separator or any other part the archive engine would not write.
std::optional<std::u16string> FlatName(std::u16string_view fileName);

// The first of name, "name (2).ext", "name (3).ext", ... that neither exists in the folder (with
// trailing backslash) nor is among taken (upper case).
std::u16string FreeName(platform::FileSystem& files, const std::u16string& folder, const std::u16string& name,
                        const std::set<std::u16string>& taken);

}  // namespace zn::app::extractwizard
