/*
 * Turns Windows file times (100-nanosecond ticks since 1601) and the current clock into local
 * calendar fields through localtime_r; the milliseconds field is always zero.
 */
#include "platform/posix/PosixLocale.h"

#include <ctime>

namespace zn::platform {

namespace {

constexpr uint64_t kUnixEpochFileTime = 116444736000000000ull;

DateTime FromTm(const std::tm& tm) {
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0};
}

}  // namespace

std::optional<DateTime> PosixLocale::LocalTimeOf(uint64_t fileTime) {
  // Times before 1970 give no date rather than wrapping the unsigned subtraction.
  if (fileTime < kUnixEpochFileTime) return std::nullopt;
  std::time_t t = static_cast<std::time_t>((fileTime - kUnixEpochFileTime) / 10000000);
  std::tm tm;
  if (!localtime_r(&t, &tm)) return std::nullopt;
  return FromTm(tm);
}

DateTime PosixLocale::Now() {
  std::time_t t = std::time(nullptr);
  std::tm tm;
  localtime_r(&t, &tm);
  return FromTm(tm);
}

}  // namespace zn::platform
