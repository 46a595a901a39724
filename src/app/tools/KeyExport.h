#pragma once
// A registry key of HKEY_CURRENT_USER saved as a registry file before a tool deletes or changes
// it. The file counts as saved only when it was read back and holds exactly what the key holds
// now, and every subkey could be read: only then may the key go.

#include <string_view>

#include "app/tools/ToolContext.h"

namespace zn::app::tools {

enum class KeyExport {
  Saved,      // the file holds the whole key
  NoKey,      // the key cannot be opened for reading; no file was written
  Failed,     // writing failed or the file does not hold the whole key; no file is left
  StaleFile,  // an older file of that name could not be deleted
};

// REGEDIT4, or Version 5.00 when a name or text lies outside the ANSI code page.
KeyExport ExportKeyToFile(const ToolContext& context, std::u16string_view key, std::u16string_view path);

}  // namespace zn::app::tools
