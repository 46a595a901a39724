#pragma once
// The list of the user's own files a backup holds: the entry "ZNTFILES.TMP", one stored name a
// line. Names of a backup taken from a shadow copy are cut to their part below the Documents folder.

#include <optional>
#include <string>
#include <vector>

#include "archive/ZipReader.h"
#include "platform/CodePage.h"

namespace zn::app::viewer {

enum class OwnFilesRead { None, Read, Encrypted };

struct OwnFiles {
  OwnFilesRead outcome = OwnFilesRead::None;
  std::vector<std::u16string> names;
};

// A name of the list as it is shown: one of a shadow copy cut to its part below the backed-up
// Documents folder (comment: the archive comment converted from the code page).
std::u16string ShownOwnFileName(std::u16string_view stored, std::u16string_view comment);

// comment: the archive comment converted from the code page. Encrypted when the list is
// encrypted and the reader's password does not open it. Other read errors throw ArchiveError.
OwnFiles ReadOwnFiles(archive::ZipReader& reader, std::u16string_view comment,
                      const platform::CodePage& codePage);

}  // namespace zn::app::viewer
