#pragma once
#include <string>
#include <string_view>

namespace zn::foundation {

// Replaces the characters that have an HTML 4 named entity among quot, amp, lt, gt and the
// Latin-1 letters and signs U+00A0..U+00FF by that entity; "&nbsp;" only with escapeSpace.
std::u16string EscapeHtmlText(std::u16string_view text, bool escapeSpace);

}  // namespace zn::foundation
