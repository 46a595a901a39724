#pragma once
// The one-line progress of a long archive operation on the console: the current file, the
// percentage, the speed and the time left ("Büro.pst  45 %  120,5 MB/s  noch 0:42").

#include <cstdint>
#include <string>
#include <string_view>

namespace zn::foundation {

// name is cut from the front to its last maxName characters; the speed and the time left appear
// once a second has passed.
std::u16string ProgressText(std::u16string_view name, uint64_t done, uint64_t total, double elapsedSeconds,
                            char16_t decimalSeparator, size_t maxName = 40);

}  // namespace zn::foundation
