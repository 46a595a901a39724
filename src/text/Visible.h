#pragma once
// Text from outside (archive entry names, comments, lines of a file) made safe to show on a
// console or in a message: control characters and the invisible direction marks that could
// hide or reorder what is shown become visible as "<U+001B>", and long text is cut.

#include <cstddef>
#include <string>
#include <string_view>

namespace zn::text {

// How much of an outside text a message quotes.
inline constexpr size_t kQuoteLimit = 200;
// How much of a name or path: well beyond a Windows path, so that only names made to flood a
// message are cut.
inline constexpr size_t kNameQuoteLimit = 1024;

// Escapes C0 and C1 control characters (ESC, BEL, CR, NUL, ...), DEL, the bidirectional marks
// and overrides (U+202E, ...) and the line and paragraph separators. Once the result reaches
// limit characters the rest is left out and "..." added.
std::u16string Visible(std::u16string_view text, size_t limit = kQuoteLimit);

}  // namespace zn::text
