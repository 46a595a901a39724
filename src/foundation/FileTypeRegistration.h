#pragma once
// Registration of a file type with the shell under HKEY_CLASSES_ROOT: the program's own form, and
// the form of the console tool typebind, which also lists the ProgID under OpenWithProgids and
// quotes the program path.

#include <string>

#include "foundation/RegistryHelpers.h"
#include "platform/Shell.h"

namespace zn::foundation {

struct FileType {
  std::u16string extension;  // without the dot
  std::u16string progId;
  std::u16string description;
  std::u16string programPath;
  int iconIndex = 0;
};

// The program's own registration (used on Windows older than Vista, where no elevation is needed).
void RegisterFileType(RegistryHelpers& registry, platform::Shell& shell, const FileType& type, bool doRegister);
// The registration of typebind.
void BindFileType(RegistryHelpers& registry, platform::Shell& shell, const FileType& type, bool doRegister);

}  // namespace zn::foundation
