#pragma once
// Points a profile at a data file's new place: every value in the sections below a key that
// holds the old path - as UTF-16 or 8-bit bytes inside binary data, or as text - is rewritten to
// hold the new path in the same form.

#include <string_view>

#include "platform/Registry.h"

namespace zn::outlook {

// key is below HKEY_CURRENT_USER; its own values are not examined, those of all sections below it
// (recursively) are. Binary data must hold the old path in the same letter case to be rewritten;
// a text value must hold it once in the same case, and then every occurrence in any case is
// replaced. Values keep their registry type. The number of values rewritten.
size_t ChangePSTinRegistryV5(platform::Registry& registry, std::u16string_view key,
                             std::u16string_view oldPath, std::u16string_view newPath);

}  // namespace zn::outlook
