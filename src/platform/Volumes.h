#pragma once
// Drives and volumes: free space, names, file systems, network drive connections.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zn::platform {

struct VolumeInfo {
  std::u16string label;
  std::u16string fileSystem;  // "NTFS", "FAT32", ...
};

enum class DriveKind { Unknown, NoRootDir, Removable, Fixed, Remote, CdRom, RamDisk };

class Volumes {
 public:
  virtual ~Volumes() = default;
  // Bytes available to the caller on the drive of the path; 0 on failure.
  virtual uint64_t FreeBytes(std::u16string_view path) = 0;
  // The volume of a root ("C:\" or "\\server\share\"), without the system's error dialogs.
  virtual std::optional<VolumeInfo> Information(std::u16string_view root) = 0;
  virtual DriveKind Kind(std::u16string_view root) = 0;
  // Roots of all logical drives, "C:\" ...
  virtual std::vector<std::u16string> Drives() = 0;
  // Reconnects a remembered network drive without user interaction.
  virtual bool ConnectNetworkDrive(std::u16string_view localName, std::u16string_view remotePath) = 0;
};

}  // namespace zn::platform
