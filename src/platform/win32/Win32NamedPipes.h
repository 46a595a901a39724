/*
 * Win32 adapter for NamedPipes: client connections to local pipes and the image path of a process.
 */
#pragma once
#include "platform/NamedPipes.h"

namespace zn::platform {

class Win32NamedPipes : public NamedPipes {
 public:
  std::unique_ptr<PipeConnection> Connect(std::u16string_view name, uint32_t timeoutMs) override;
  std::u16string ProcessImagePath(uint32_t processId) override;
};

}  // namespace zn::platform
