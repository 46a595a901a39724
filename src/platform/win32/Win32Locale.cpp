/*
 * Answers locale questions from the user's default locale and the local clock. Locale strings are
 * read into a 100-character buffer and come back empty on failure; times are copied field by field
 * from SYSTEMTIME into DateTime.
 */
#include "platform/win32/Win32Locale.h"

#include <windows.h>

#include "platform/win32/Wide.h"

namespace zn::platform {

namespace {

std::u16string LocaleText(LCTYPE type) {
  wchar_t buffer[100] = {};
  if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 100)) return {};
  return Narrow16(buffer);
}

DateTime FromSystemTime(const SYSTEMTIME& st) {
  return DateTime{st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
}

}  // namespace

char16_t Win32Locale::DecimalSeparator() {
  std::u16string s = LocaleText(LOCALE_SDECIMAL);
  // An empty answer falls back to '.'; only the first character of the separator is used.
  return s.empty() ? u'.' : s[0];
}

std::u16string Win32Locale::ShortDateFormat() { return LocaleText(LOCALE_SSHORTDATE); }

std::optional<DateTime> Win32Locale::LocalTimeOf(uint64_t fileTime) {
  // fileTime is split into its low 32 bits (dwLowDateTime) and its high 32 bits (dwHighDateTime).
  FILETIME utc{static_cast<DWORD>(fileTime), static_cast<DWORD>(fileTime >> 32)};
  FILETIME local;
  SYSTEMTIME st;
  if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &st)) return std::nullopt;
  return FromSystemTime(st);
}

DateTime Win32Locale::Now() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return FromSystemTime(st);
}

}  // namespace zn::platform
