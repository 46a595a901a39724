#pragma once
// Path and file-name helpers.

#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/System.h"

namespace zn::foundation {

// Removes the long-path prefixes ("\\?\", "\\?\UNC\") when asked, then collapses doubled
// backslashes unless the path is a UNC path.
std::u16string StripLongPathPrefix(std::u16string_view path, bool removePrefixes);
// Trims; expands environment variables (the input stays when that fails); adds a trailing
// backslash when asked. An empty path stays empty.
std::u16string ExpandPath(platform::System& system, std::u16string_view path, bool addBackslash);
std::u16string WithBackslash(std::u16string_view path);
std::u16string WithoutBackslash(std::u16string_view path);
// Every " * / : < > ? \ | and control character replaced by "_".
std::u16string SafeFileName(std::u16string_view text);
// The path itself when it does not exist, else base name without trailing digits + separator +
// n + extension for the first free n = 1, 2, ...
std::u16string UniqueFileName(platform::FileSystem& files, std::u16string_view path, std::u16string_view separator);
// The parts between separators; the empty text gives no parts.
std::vector<std::u16string> SplitText(std::u16string_view text, std::u16string_view separator);
// The drive part of a path: "C:" or "\\server\share"; empty when there is none.
std::u16string DrivePart(std::u16string_view path);

}  // namespace zn::foundation
