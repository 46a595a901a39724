#pragma once
// The version resource of program files.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zn::platform {

struct FileVersion {
  uint16_t major = 0, minor = 0, build = 0, revision = 0;
};

class VersionResources {
 public:
  virtual ~VersionResources() = default;
  // The fixed file version of the file; nullopt when it has no version resource.
  virtual std::optional<FileVersion> FixedFileVersion(std::u16string_view path) = 0;
};

}  // namespace zn::platform
