#pragma once
// UTF-16 text as UTF-8 for failure messages.

#include <string>
#include <string_view>

#include "text/Utf.h"

namespace zn::test {
inline std::string PrintToString(std::u16string_view s) { return zn::text::ToUtf8(s); }
}  // namespace zn::test
