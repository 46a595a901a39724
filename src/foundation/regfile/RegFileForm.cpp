/*
 * Picks the header line for a file form, and turns a file's bytes into UTF-16 text: as UTF-16LE
 * when a byte-order mark opens them, otherwise through the code page.
 */
#include "foundation/regfile/RegFileForm.h"

#include "text/Utf.h"

namespace zn::foundation {

std::u16string_view RegFileHeader(RegFileForm form) {
  return form == RegFileForm::Version5 ? kVersion5Header : kRegedit4Header;
}

std::u16string DecodeRegFileBytes(std::string_view bytes, const platform::CodePage& codePage) {
  if (bytes.starts_with(text::kUtf16LeBom)) return text::FromUtf16Le(bytes.substr(text::kUtf16LeBom.size()));
  return codePage.Decode(bytes);
}

}  // namespace zn::foundation
