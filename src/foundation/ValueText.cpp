/*
 * Formats numbers through snprintf and rounds to a given number of decimals.
 */
#include "foundation/ValueText.h"

#include <cmath>
#include <cstdio>

#include "text/Utf.h"

namespace zn::foundation {

std::u16string FormatFixed(double value, int decimals, char16_t decimalSeparator) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  // snprintf always writes '.', which is then swapped for the separator: 1.5 with ',' gives
  // "1,50".
  std::u16string out = text::FromAscii(buffer);
  for (auto& c : out) {
    if (c == u'.') c = decimalSeparator;
  }
  return out;
}

double RoundDecimals(double value, int digits) {
  double scale = std::pow(10.0, digits);
  double scaled = value * scale;
  double whole = std::trunc(scaled);
  // A half that binary floating point cannot hold exactly (2.675 * 100 = 267.4999...) still
  // counts as a half.
  double fraction = std::fabs(scaled - whole);
  if (std::fabs(fraction - 0.5) <= 1e-9 * std::fmax(1.0, std::fabs(scaled))) {
    // Example: -2.5 at 0 digits has whole -2 and fraction 0.5, so it gives -3; 2.675 at 2 digits
    // gives 2.68.
    return (whole + (value < 0 ? -1 : 1)) / scale;
  }
  return std::round(scaled) / scale;
}

std::u16string BoolText(bool flag) { return flag ? u"true" : u"false"; }

}  // namespace zn::foundation
