/*
 * Parses integer text into a range chosen by the caller, and writes integers back as decimal text.
 * ParseBounded does all the parsing for both widths. It reads the sign and any base prefix,
 * accumulates the digits as a negative value with an overflow check before each step, and then
 * negates the value and checks the range.
 */
#include "text/Numbers.h"

#include <limits>

namespace zn::text {

namespace {

int DigitValue(char16_t c, int base) {
  int v = -1;
  if (c >= u'0' && c <= u'9') v = c - u'0';
  else if (c >= u'a' && c <= u'f') v = c - u'a' + 10;
  else if (c >= u'A' && c <= u'F') v = c - u'A' + 10;
  // A digit must be below the base, so 'a' is rejected in decimal text.
  return v < base ? v : -1;
}

std::optional<int64_t> ParseBounded(std::u16string_view s, int64_t min, int64_t max) {
  size_t i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) negative = s[i++] == u'-';
  int base = 10;
  if (i < s.size() && s[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  // A text with no digits after the sign and prefix, such as "-" or "$", is rejected, and so is an
  // empty text.
  if (i == s.size()) return std::nullopt;
  // Accumulate as a negative number so that the minimum value fits.
  int64_t value = 0;
  for (; i < s.size(); ++i) {
    int d = DigitValue(s[i], base);
    if (d < 0) return std::nullopt;
    // value * base - d stays at or above the minimum exactly when value >= (min + d) / base;
    // because value is never positive, the division's truncation toward zero keeps this check
    // exact.
    if (value < (std::numeric_limits<int64_t>::min() + d) / base) return std::nullopt;
    value = value * base - d;
  }
  if (!negative) {
    // The minimum's magnitude has no positive counterpart, so "9223372036854775808" without a
    // minus sign fails here.
    if (value == std::numeric_limits<int64_t>::min()) return std::nullopt;
    value = -value;
  }
  // Only for the 32-bit parser does unsigned hexadecimal up to 0xFFFFFFFF wrap to its two's
  // complement value, so "$80000000" becomes -2147483648; a negative hexadecimal text is not
  // wrapped.
  if (base == 16 && !negative && max == std::numeric_limits<int32_t>::max() && value <= 0xFFFFFFFFll) {
    value = static_cast<int32_t>(static_cast<uint32_t>(value));  // "$FFFFFFFF" is -1 as a 32-bit integer
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int32_t> ParseInt(std::u16string_view s) {
  auto v = ParseBounded(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (!v) return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::optional<int64_t> ParseInt64(std::u16string_view s) {
  return ParseBounded(s, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

std::u16string IntText(int64_t value) {
  std::u16string out;
  // The magnitude is computed in unsigned arithmetic, so the minimum, whose negation would
  // overflow int64, still converts.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  do {
    // Digits come out least significant first, so each one is inserted at the front.
    out.insert(out.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) out.insert(out.begin(), u'-');
  return out;
}

}  // namespace zn::text
