#pragma once
// One entry of an archive as the central directory describes it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "archive/EntryName.h"
#include "archive/SegmentTable.h"

namespace zn::archive {

struct EntryInfo {
  std::u16string name;  // backslashes; folders end with one
  uint64_t size = 0;
  uint64_t compressedSize = 0;
  uint32_t crc = 0;
  bool encrypted = false;
  bool folder = false;
  uint16_t method = 0;  // the real method (for AES entries the one inside)
  uint16_t dosTime = 0;
  uint16_t dosDate = 0;
  uint64_t fileTime = 0;    // FILETIME (UTC) of the NTFS field; 0 when absent
  uint32_t attributes = 0;  // MS-DOS attribute bits

  std::u16string_view FileName() const { return BareName(name); }
  std::u16string_view StoredPath() const { return FolderPart(name); }

  // Where and how the data is stored.
  std::string headerName;  // the name's bytes as the central header holds them
  uint16_t flags = 0;
  uint16_t methodField = 0;
  uint32_t disk = 0;
  uint64_t localOffset = 0;
  int aesStrength = 0;  // 0: not AES
  int aesVersion = 0;   // 1 (AE-1, CRC kept) or 2 (AE-2, CRC 0)
  std::optional<SegmentTable> segments;
};

}  // namespace zn::archive
