#pragma once
// Whether a folder the user named can take the program's files: its drive is there, it exists
// (or is created on request) and the program may write to it.

#include <functional>
#include <string_view>

#include "platform/Platform.h"

namespace zn::app {

inline constexpr char16_t kNoWriteAccess[] =
    u"Die Software kann in den angegebenen Ordner \"%s\" aufgrund eingeschränkter Zugriffsrechte nicht "
    u"schreiben.\r\nGeben Sie daher bitte einen anderen Ordner an!";

// The process may write to the folder by its access rights, or a probe file proves it can.
bool CanWriteTo(platform::Platform& platform, std::u16string_view folder);

// focusField: puts the focus on the edit that named the folder; may be empty. Showmsg: report a
// missing drive or missing rights. CheckDirExists false: a folder that does not exist is accepted
// as long as its drive is there.
bool CheckIfFolderExist(platform::Platform& platform, std::u16string_view Verzeichnis,
                        const std::function<void()>& focusField, bool Showmsg, bool CheckDirExists);

}  // namespace zn::app
