#pragma once
// Numbers and flags as text.

#include <cstdint>
#include <string>

namespace zn::foundation {

// The value with a fixed number of decimals and the given decimal separator ("1,50").
std::u16string FormatFixed(double value, int decimals, char16_t decimalSeparator);
// Rounds to that many decimals; an exact half rounds away from zero.
double RoundDecimals(double value, int digits);
std::u16string BoolText(bool flag);

}  // namespace zn::foundation
