/*
 * Declares the Win32 class that marks a path for deletion at the next restart.
 */
#pragma once
#include "platform/RestartDeletion.h"

namespace zn::platform {

class Win32RestartDeletion : public RestartDeletion {
 public:
  bool DeleteAtRestart(std::u16string_view path) override;
};

}  // namespace zn::platform
