#pragma once
// The text of one pipe message: UTF-16LE code units, no terminator.

#include <optional>
#include <string>
#include <string_view>

namespace zn::livecopy {

std::string EncodeWireText(std::u16string_view text);
// nullopt for an odd number of bytes, which no UTF-16 text has.
std::optional<std::u16string> DecodeWireText(std::string_view bytes);

}  // namespace zn::livecopy
