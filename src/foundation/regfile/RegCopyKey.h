#pragma once
// The registry helper that copies or moves one subkey between two keys of the same root, with
// TExRegistry doing the copying. Like the other registry helpers it never raises.

#include <string_view>

#include "platform/CodePage.h"
#include "platform/Registry.h"

namespace zn::foundation {

enum RegCopyResult : int {
  kRegCopyDone = 0,
  kRegCopySourceMissing = 1,
  kRegCopySourceNotOpened = 2,
  kRegCopyDestinationMissing = 3,
  kRegCopyDestinationNotOpened = 4,
  // The copy started but could not be completed; what was copied stays.
  kRegCopyFailed = 5,
};

// Copies sourcePath\keyName to destinationPath\keyName below the root (a RootCode: 1 HKCU,
// 2 HKLM, 3 HKCR); with deleteSource the source goes once copied.
int RegCopyKey(platform::Registry& registry, const platform::CodePage& codePage, int root,
               std::u16string_view sourcePath, std::u16string_view destinationPath, bool deleteSource,
               std::u16string_view keyName);

}  // namespace zn::foundation
