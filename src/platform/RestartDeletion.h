#pragma once
// Files and folders that are in use now and are removed when Windows starts the next time.

#include <string_view>

namespace zn::platform {

class RestartDeletion {
 public:
  virtual ~RestartDeletion() = default;
  // Marks the file or empty folder for deletion at the next restart; false when Windows refuses.
  virtual bool DeleteAtRestart(std::u16string_view path) = 0;
};

}  // namespace zn::platform
