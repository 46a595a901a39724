#pragma once
// Reading one small entry of an archive into memory instead of extracting it into the temp folder:
// lists the restore only reads (junk-mail lists, the account passwords) never lie on disk.

#include <optional>
#include <string>
#include <string_view>

#include "archive/ZipReader.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

// Larger entries are no lists of ours.
inline constexpr uint64_t kListEntryLimit = 16u << 20;

// The verified bytes of the first entry of that file name (in any folder); nullopt when the
// archive has none. One that cannot be read is shown and reported ("Datei(en) %s konnte(n) nicht
// wiederhergestellt werden!") and gives nullopt with failed set.
std::optional<std::string> EntryBytes(RestoreContext& run, archive::ZipReader& reader,
                                      std::u16string_view name, bool& failed);

}  // namespace zn::restore
