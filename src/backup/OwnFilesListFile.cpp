/*
 * Converts the stored own-file names to and from the bytes of the list entry, one name per CR LF
 * line. It uses the same INI-file encoding as the remembered own-files list.
 */
#include "backup/OwnFilesListFile.h"

#include "foundation/IniFileBytes.h"
#include "text/Lines.h"

namespace zn::backup {

std::string OwnFilesListBytes(const std::vector<std::u16string>& names, const platform::CodePage& codePage) {
  std::u16string text;
  for (const auto& name : names) text += name + u"\r\n";
  return foundation::EncodeIniFile(text, foundation::IniEncoding::Ansi, codePage);
}

std::vector<std::u16string> OwnFilesListNames(std::string_view bytes, const platform::CodePage& codePage) {
  const std::u16string text = foundation::DecodeIniFile(bytes, codePage).text;
  std::vector<std::u16string> names;
  for (std::u16string_view line : text::SplitLines(text))
    if (!line.empty()) names.emplace_back(line);
  return names;
}

}  // namespace zn::backup
