/*
 * Splits the junk-mail list text into its four fields and turns an account field into readable
 * text.
 */
#include "restore/JunkMailLines.h"

#include "foundation/HexText.h"
#include "text/Lines.h"

namespace zn::restore {

std::vector<JunkLine> JunkLines(std::u16string_view text) {
  std::vector<JunkLine> lines;
  for (std::u16string_view line : text::SplitLines(text)) {
    const size_t first = line.find(u'=');
    const size_t last = line.rfind(u'=');
    // name is the second-to-last "=": in "S=u=s@x=V=AB" the account becomes "u=s@x", the value
    // name "V" and the hex "AB"; with fewer than three "=", name falls at or before first.
    const size_t name = last == std::u16string_view::npos || last == 0 ? last : line.rfind(u'=', last - 1);
    if (first == std::u16string_view::npos || name == std::u16string_view::npos || name <= first) continue;
    lines.push_back(
        {std::u16string(line.substr(0, first)), std::u16string(line.substr(first + 1, name - first - 1)),
         std::u16string(line.substr(name + 1, last - name - 1)), std::u16string(line.substr(last + 1))});
  }
  return lines;
}

std::u16string JunkAccountText(std::u16string_view account) {
  if (account.find(u'@') != std::u16string_view::npos) return std::u16string(account);
  try {
    return foundation::HexDecodeUnicode(account);
  } catch (const foundation::HexConversionError&) {
    return std::u16string(account);
  }
}

}  // namespace zn::restore
