#pragma once
// The local and central headers the writer produces for one entry.

#include <cstdint>
#include <string>

namespace zn::archive {

struct EntryRecord {
  std::string name;  // header bytes (slashes)
  bool utf8 = false;
  bool encrypted = false;  // WinZip AES-256, AE-2
  uint16_t method = 0;     // the real method: store or deflate
  uint16_t dosTime = 0;
  uint16_t dosDate = 0;
  uint64_t fileTime = 0;  // FILETIME (UTC) for the NTFS time field; 0 = none
  uint32_t crc = 0;
  uint64_t compressedSize = 0;  // including salt, verifier and authentication code
  uint64_t size = 0;
  uint32_t attributes = 0;  // MS-DOS attribute bits
  uint32_t disk = 0;
  uint64_t offset = 0;
  bool zip64Local = false;  // the local header carries a Zip64 field
  std::string segments;     // our segment table field data, empty when none
};

std::string LocalHeader(const EntryRecord& record);
// Where in the local header the CRC and the 32-bit sizes stand, and the Zip64 sizes (if any).
inline constexpr size_t kLocalCrcAt = 14;
size_t LocalZip64SizesAt(const EntryRecord& record);
// The 12 bytes CRC, compressed size, size of the local header.
std::string LocalSizeFields(const EntryRecord& record);
std::string LocalZip64Sizes(const EntryRecord& record);

std::string CentralHeader(const EntryRecord& record);

}  // namespace zn::archive
