#pragma once
// The temporary files an extraction writes before it renames them over their targets:
// "~zn" + eight hexadecimal digits + ".zntmp" in the target's folder. The name is short, so that a
// target whose name has the full 255 characters still gets one, and of a form no user gives a
// file, so that the leftovers of an interrupted extraction can be removed without touching
// anything else.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace zn::archive {

// The temporary name in the folder (given with or without a trailing separator; empty: the
// current folder).
std::u16string ExtractTempName(std::u16string_view folder, uint32_t number);
// Whether a bare file name has exactly the form of our temporary names.
bool IsExtractTempName(std::u16string_view name);
// Removes every file of that form in the folder and tells each one removed. A file that cannot be
// removed (another extraction is still writing it) stays.
void RemoveExtractLeftovers(platform::FileSystem& files, std::u16string_view folder,
                            const std::function<void(std::u16string_view path)>& removed);

}  // namespace zn::archive
