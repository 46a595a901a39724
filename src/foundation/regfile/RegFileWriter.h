#pragma once
// Writes registry keys and values as a registry file: REGEDIT4 (8-bit in the system code page) or
// the Version 5.00 form (UTF-16LE).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/regfile/RegFileForm.h"
#include "platform/CodePage.h"

namespace zn::foundation {

class RegFileWriter {
 public:
  // rootName heads every key line: "[HKEY_CURRENT_USER\path]".
  RegFileWriter(std::u16string_view rootName, const platform::CodePage& codePage,
                RegFileForm form = RegFileForm::Regedit4);

  // One value of a key, in walk order. The key line is written when the key path changes; an
  // unnamed value of type 0 without data writes nothing more (that is how empty keys appear).
  // A type the format has no form for raises ERegistryException after the key line.
  void Add(std::u16string_view keyPath, std::u16string_view valueName, uint32_t type,
           std::span<const uint8_t> data);

  // False once a name or text could not be written in the code page without changing it (only
  // REGEDIT4 has that limit).
  bool Lossless() const { return !failure_; }

  // The finished file. Raises ERegistryException when it is not lossless.
  std::string Finish();

 private:
  void AddKeyLine(std::u16string_view keyPath);
  void AddLine(std::u16string_view line);
  void AddHexLines(std::u16string line, std::span<const uint8_t> bytes);
  void AddTextAsHex(std::u16string line, std::u16string_view units);
  std::string TextBytes(std::u16string_view units);
  void NoteUnwritable();

  std::u16string rootName_;
  const platform::CodePage& codePage_;
  RegFileForm form_;
  std::optional<std::u16string> lastKey_;
  std::u16string valueName_;
  std::string out_;
  std::optional<std::u16string> failure_;
};

}  // namespace zn::foundation
