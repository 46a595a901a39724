#pragma once
// The entry "ZNTFILES.TMP" of a backup (kOwnFilesListEntry): the stored names of the user's own files, one a
// line. Written in the ANSI code page while it holds every name, otherwise as UTF-16LE with a byte-order
// mark: a name with '?' in place of a character would read back as a wildcard.

#include <string>
#include <string_view>
#include <vector>

#include "backup/BackupArchive.h"
#include "platform/CodePage.h"

namespace zn::backup {

std::string OwnFilesListBytes(const std::vector<std::u16string>& names, const platform::CodePage& codePage);
// Either form; empty lines are left out.
std::vector<std::u16string> OwnFilesListNames(std::string_view bytes, const platform::CodePage& codePage);

}  // namespace zn::backup
