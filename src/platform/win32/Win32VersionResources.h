/*
 * Windows implementation of VersionResources, reading a file's fixed version through the
 * version-information API.
 */
#pragma once
#include "platform/VersionResources.h"

namespace zn::platform {

class Win32VersionResources : public VersionResources {
 public:
  std::optional<FileVersion> FixedFileVersion(std::u16string_view path) override;
};

}  // namespace zn::platform
