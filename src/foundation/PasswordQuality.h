#pragma once
#include <string_view>

namespace zn::foundation {

// The recommended length of an archive password, from the character classes it uses.
int PasswordQualityTarget(std::u16string_view password);

enum class QualityColour { Red, Yellow, Green };
// The colour of the quality bar: length against target (length capped at the target).
QualityColour PasswordQualityColour(size_t length, int target);

}  // namespace zn::foundation
