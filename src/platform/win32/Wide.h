#pragma once
// UTF-16 text at the Win32 boundary: wchar_t is 16 bits wide with MinGW-w64.

#include <string>
#include <string_view>

static_assert(sizeof(wchar_t) == sizeof(char16_t));

namespace zn::platform {

inline std::wstring Wide(std::u16string_view s) { return std::wstring(s.begin(), s.end()); }
inline std::u16string Narrow16(std::wstring_view s) { return std::u16string(s.begin(), s.end()); }
inline std::u16string Narrow16(const wchar_t* s) { return s ? Narrow16(std::wstring_view(s)) : std::u16string(); }

}  // namespace zn::platform
