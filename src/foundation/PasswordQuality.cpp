/*
 * Recommends a password length from the character classes in use, where a wider mix asks for fewer
 * characters, and rates a length against that target as a traffic-light colour.
 */
#include "foundation/PasswordQuality.h"

namespace zn::foundation {

int PasswordQualityTarget(std::u16string_view password) {
  bool lower = false, upper = false, digit = false, other = false;
  for (char16_t c : password) {
    if (c >= u'a' && c <= u'z') lower = true;
    else if (c >= u'A' && c <= u'Z') upper = true;
    else if (c >= u'0' && c <= u'9') digit = true;
    else other = true;
  }
  // Lower case plus digits give 36 and a target of 14, and all four classes give 92 and 10. Digits
  // alone (10) or an empty password (0) fall in no band and get 20.
  int sum = (lower ? 26 : 0) + (upper ? 26 : 0) + (digit ? 10 : 0) + (other ? 30 : 0);
  if (sum >= 26 && sum <= 30) return 15;
  if (sum >= 31 && sum <= 40) return 14;
  if (sum >= 41 && sum <= 50) return 13;
  if (sum >= 51 && sum <= 65) return 12;
  if (sum >= 66 && sum <= 90) return 11;
  if (sum >= 91 && sum <= 99) return 10;
  return 20;
}

QualityColour PasswordQualityColour(size_t length, int target) {
  double position = static_cast<double>(length < static_cast<size_t>(target) ? length : target);
  double ratio = position / target;
  if (ratio < 0.5) return QualityColour::Red;
  if (ratio < 0.9) return QualityColour::Yellow;
  return QualityColour::Green;
}

}  // namespace zn::foundation
