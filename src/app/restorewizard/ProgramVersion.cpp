/*
 * Parses a version text digit by digit, allowing one point or comma before the decimals and
 * rejecting any other character.
 */
#include "app/restorewizard/ProgramVersion.h"

namespace zn::app::restorewizard {

std::optional<double> ProgramVersionNumber(std::u16string_view text) {
  if (text.empty()) return std::nullopt;
  double whole = 0, fraction = 0, scale = 1;
  bool point = false, digits = false;
  for (char16_t c : text) {
    if (c == u'.' || c == u',') {
      if (point) return std::nullopt;
      point = true;
    } else if (c >= u'0' && c <= u'9') {
      digits = true;
      if (point) {
        scale /= 10;
        // For "11.20" this gives 11 + 0.2 + 0.0 = 11.2.
        fraction += (c - u'0') * scale;
      } else {
        whole = whole * 10 + (c - u'0');
      }
    } else {
      return std::nullopt;
    }
  }
  // A lone separator such as "," has no digits and fails here.
  if (!digits) return std::nullopt;
  return whole + fraction;
}

}  // namespace zn::app::restorewizard
