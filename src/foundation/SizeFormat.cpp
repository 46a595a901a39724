/*
 * Turns byte counts into text in binary units (1024 per step), with two decimals written by
 * FormatFixed and the caller's decimal separator.
 */
#include "foundation/SizeFormat.h"

#include "foundation/ValueText.h"
#include "text/Numbers.h"

namespace zn::foundation {

namespace {

constexpr double kKB = 1024.0;
constexpr double kMB = 1024.0 * 1024.0;
constexpr double kGB = 1024.0 * 1024.0 * 1024.0;

std::u16string Bytes(int64_t bytes) { return text::IntText(bytes) + u" Bytes"; }

std::u16string InUnit(int64_t bytes, double divisor, const char16_t* unit, char16_t decimal) {
  return FormatFixed(static_cast<double>(bytes) / divisor, 2, decimal) + unit;
}

}  // namespace

std::u16string FormatSize(int64_t bytes, char16_t decimal) {
  // Each bound is the next unit's size: 1023 gives "1023 Bytes" and 1536 gives "1,50 KB" with ','.
  if (bytes < 1024) return Bytes(bytes);
  if (bytes < 1048576) return InUnit(bytes, kKB, u" KB", decimal);
  if (bytes < 1073741824) return InUnit(bytes, kMB, u" MB", decimal);
  return InUnit(bytes, kGB, u" GB", decimal);
}

std::optional<std::u16string> FormatSizeInUnit(char16_t unit, int64_t bytes, char16_t decimal) {
  switch (unit) {
    case u'B': return Bytes(bytes);
    case u'K': return InUnit(bytes, kKB, u" KB", decimal);
    case u'M': return InUnit(bytes, kMB, u" MB", decimal);
    case u'G': return InUnit(bytes, kGB, u" GB", decimal);
    default: return std::nullopt;
  }
}

std::u16string FormatSizeCompact(int64_t bytes, char16_t decimal) {
  static constexpr const char16_t* kUnits[] = {u" Bytes", u" kB", u" MB", u" GB"};
  std::u16string text = text::IntText(bytes);
  double value = static_cast<double>(bytes);
  size_t level = 0;
  // The loop runs only while the quotient is above 1, so 1024 stays "1024 Bytes". For 1536 one
  // pass gives "1,50" at level 1; the value truncates to 1, the loop stops and the result is "1,50
  // kB".
  while (value / 1024 > 1) {
    text = FormatFixed(value / 1024, 2, decimal);
    ++level;
    value = static_cast<double>(static_cast<int64_t>(value / 1024));
  }
  return level < std::size(kUnits) ? text + kUnits[level] : text;
}

}  // namespace zn::foundation
