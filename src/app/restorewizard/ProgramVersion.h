#pragma once
// The version of the program that made a backup, as its comment writes it ("11.20").

#include <optional>
#include <string_view>

namespace zn::app::restorewizard {

// The number, with a point or comma before the decimals; nullopt when the text is no number.
std::optional<double> ProgramVersionNumber(std::u16string_view text);

}  // namespace zn::app::restorewizard
