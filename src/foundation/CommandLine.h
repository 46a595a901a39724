#pragma once
#include <string>
#include <string_view>

namespace zn::foundation {

// The arguments part of a raw command line: without the program path (a quoted path up to its
// closing quote, an unquoted one up to the first blank) and without leading blanks.
std::u16string CommandLineTail(std::u16string_view commandLine);

}  // namespace zn::foundation
