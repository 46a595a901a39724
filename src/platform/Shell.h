#pragma once
// The Windows shell: shortcuts, the recycle bin and change notifications.

#include <optional>
#include <string>
#include <string_view>

namespace zn::platform {

struct Shortcut {
  std::u16string target;
  std::u16string arguments;
  std::u16string workingFolder;
  std::u16string description;
  std::u16string iconFile;
  int iconIndex = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Writes a shell link file; false when a shell call fails.
  virtual bool SaveShortcut(const Shortcut& link, std::u16string_view path) = 0;
  virtual std::optional<Shortcut> LoadShortcut(std::u16string_view path) = 0;
  virtual bool DeleteToRecycleBin(std::u16string_view path) = 0;
  // Tells the shell that file associations changed (SHCNE_ASSOCCHANGED).
  virtual void NotifyAssociationsChanged() = 0;
};

}  // namespace zn::platform
