#pragma once
// Reads a registry file, REGEDIT4 (8-bit, system code page) or Version 5.00 (UTF-16LE), and hands
// its keys and values on in file order.

#include <string_view>

#include "platform/CodePage.h"
#include "platform/Registry.h"

namespace zn::foundation {

class RegFileSink {
 public:
  virtual ~RegFileSink() = default;
  virtual void Key(platform::RegRoot root, std::u16string_view path) = 0;
  // A value of the key handed on last.
  virtual void Value(std::u16string_view name, const platform::RegValue& value) = 0;
};

// Raises ERegistryException for a missing header and at the first line it cannot read; what the
// sink received before stays. fileName only names the text in the messages.
void ParseRegFile(std::string_view bytes, std::u16string_view fileName, const platform::CodePage& codePage,
                  RegFileSink& sink);
// The same over the file's text (DecodeRegFileBytes); the code page widens REGEDIT4's 8-bit text data.
void ParseRegText(std::u16string_view text, std::u16string_view fileName, const platform::CodePage& codePage,
                  RegFileSink& sink);

}  // namespace zn::foundation
