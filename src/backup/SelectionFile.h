#pragma once
// Where the last selection of a profile is remembered for the next interactive backup: the file
// <AppData>\Zentrova\<base name>.pref in the layout of the task file, of which only the element
// keys are read back.

#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace zn::backup {

// "%s": the selection file's path; the backup goes on.
inline constexpr std::u16string_view kSelectionNotWritten =
    u"Auswahl der gewählten Optionen für die nächste Sicherung konnte nicht nach %s geschrieben werden.";

// <AppData>\Zentrova\ with trailing backslash.
std::u16string RememberFolder(platform::Platform& platform);
std::u16string SelectionFilePath(platform::Platform& platform, std::u16string_view profileName);

}  // namespace zn::backup
