/*
 * Declares the Win32 shell class for saving and loading shortcuts, deleting to the recycle bin and
 * announcing changed file associations.
 */
#pragma once
#include "platform/Shell.h"

namespace zn::platform {

class Win32Shell : public Shell {
 public:
  bool SaveShortcut(const Shortcut& link, std::u16string_view path) override;
  std::optional<Shortcut> LoadShortcut(std::u16string_view path) override;
  bool DeleteToRecycleBin(std::u16string_view path) override;
  void NotifyAssociationsChanged() override;
};

}  // namespace zn::platform
