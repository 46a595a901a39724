/*
 * Windows implementation of Volumes; each override wraps one Win32 call, with the details in the
 * matching source file.
 */
#pragma once
#include "platform/Volumes.h"

namespace zn::platform {

class Win32Volumes : public Volumes {
 public:
  uint64_t FreeBytes(std::u16string_view path) override;
  std::optional<VolumeInfo> Information(std::u16string_view root) override;
  DriveKind Kind(std::u16string_view root) override;
  std::vector<std::u16string> Drives() override;
  bool ConnectNetworkDrive(std::u16string_view localName, std::u16string_view remotePath) override;
};

}  // namespace zn::platform
