#pragma once
// The lines of "JUNK.PUID" in the inner settings archive: "<section UID>=<account>=<value
// name>=<hex>", the account being the hex of a binary address (UTF-16LE with its NUL), the text of
// a string one, or empty (Outlook before 2010: one set for all accounts).

#include <string>
#include <string_view>
#include <vector>

namespace zn::restore {

struct JunkLine {
  std::u16string section;
  std::u16string account;
  std::u16string valueName;
  std::u16string hex;  // the value's bytes
};

// Lines with fewer than three "=" are left out. An address may hold "=" itself: the section ends at
// the first "=", the value name and the bytes follow the last two.
std::vector<JunkLine> JunkLines(std::u16string_view text);

// An account as text: as it stands when it holds "@" (a text address), else decoded from the hex
// of its UTF-16LE bytes (trimmed); as it stands when it is no such hex.
std::u16string JunkAccountText(std::u16string_view account);

}  // namespace zn::restore
