#pragma once
// Value names and string data in double quotes, as REGEDIT4 text carries them. A backslash
// escapes a backslash or a double quote; \r and \n stand for a carriage return and a line feed,
// so that every text fits on one line.

#include <optional>
#include <string>
#include <string_view>

namespace zn::foundation {

std::u16string QuoteRegText(std::u16string_view text);

enum class QuotedKind {
  Name,  // a backslash before any other character stays (single backslashes in hand-made files)
  Data,  // a backslash takes any other character literally
};

// Reads the quoted text that opens at text[pos]; afterwards pos is behind the closing quote.
// nullopt when the closing quote is missing.
std::optional<std::u16string> UnquoteRegText(std::u16string_view text, size_t& pos, QuotedKind kind);

}  // namespace zn::foundation
