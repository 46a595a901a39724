#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Shell.h"

namespace zn::foundation {

class EShortcutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ShortcutRequest {
  std::u16string target;
  std::u16string arguments;  // stored in quotation marks when given
  std::u16string workingFolder;
  int iconIndex = 0;
  std::u16string iconFile;  // relative names are taken from the target's folder
  std::u16string folder;    // where the shortcut file goes
  std::u16string description;
  std::u16string name;      // ".lnk" is added unless present
};

// Writes the shell link and returns its path; throws EShortcutError when the shell fails.
std::u16string CreateShortcut(platform::Shell& shell, const ShortcutRequest& request);

}  // namespace zn::foundation
