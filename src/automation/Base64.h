#pragma once
// Base64 with the standard alphabet and "=" padding (RFC 4648).

#include <optional>
#include <string>
#include <string_view>

namespace zn::automation {

std::u16string Base64Encode(std::string_view bytes);
// nullopt for text that is not exactly that form: a character outside the alphabet, a length
// that is not a multiple of four, padding anywhere but at the end, or unused bits that are set.
std::optional<std::string> Base64Decode(std::u16string_view text);

}  // namespace zn::automation
