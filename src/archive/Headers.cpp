/*
 * Builds the byte images of a ZIP local header and central directory header from one EntryRecord.
 * Each header is a fixed part followed by an extra-field block assembled by small helpers: Zip64
 * sizes, WinZip AES data, NTFS times, the Info-ZIP Unicode path and, in the central header only,
 * the segment table. The local header writes placeholder CRC and sizes that the writer later
 * overwrites in place, using kLocalCrcAt, LocalZip64SizesAt and LocalSizeFields, once compression
 * has finished.
 */
#include "archive/Headers.h"

#include <zlib.h>

#include "archive/WinZipAes.h"
#include "archive/ZipFormat.h"

namespace zn::archive {

namespace {

using zip::Bytes;

uint16_t Flags(const EntryRecord& r) {
  return static_cast<uint16_t>((r.encrypted ? zip::kFlagEncrypted : 0) | (r.utf8 ? zip::kFlagUtf8 : 0));
}

// An encrypted entry shows the AES method in the header; its real method (store or deflate)
// travels in the last two bytes of the AES extra field.
uint16_t MethodField(const EntryRecord& r) {
  return r.encrypted ? zip::kMethodAes : r.method;
}

// zip64Local forces Zip64 for the version-needed field even when every value still fits into 32
// bits.
bool NeedsZip64(const EntryRecord& r) {
  return r.zip64Local || r.size >= zip::kMax32 || r.compressedSize >= zip::kMax32 ||
         r.offset >= zip::kMax32 || r.disk >= zip::kMax16;
}

uint16_t VersionNeeded(const EntryRecord& r) {
  if (r.encrypted) return zip::kNeedAes;
  return NeedsZip64(r) ? zip::kNeedZip64 : zip::kNeedDefault;
}

// kMax32 is the value that tells a reader to take the real number from the Zip64 extra field.
uint32_t Clamp32(uint64_t v) {
  return v >= zip::kMax32 ? zip::kMax32 : static_cast<uint32_t>(v);
}

void AesField(std::string& extra, const EntryRecord& r) {
  if (!r.encrypted) return;
  // Data size 7 covers vendor version 2 (AE-2), the vendor id "AE", the key strength and the real
  // method.
  Bytes(extra).U16(zip::kExtraAes).U16(7).U16(2).U8('A').U8('E').U8(kAes256).U16(r.method);
}

void NtfsField(std::string& extra, const EntryRecord& r) {
  if (r.fileTime == 0) return;
  // Data size 32 is 4 reserved bytes plus tag 1 with its size 24 and three 8-byte times; the same
  // time fills the modification, access and creation slots.
  Bytes(extra)
      .U16(zip::kExtraNtfs)
      .U16(32)
      .U32(0)
      .U16(1)
      .U16(24)
      .U64(r.fileTime)
      .U64(r.fileTime)
      .U64(r.fileTime);
}

// The name once more in the Info-ZIP Unicode path field: readers that look for it (and compare
// local and central names after reading the extra fields) then treat both headers alike.
void UnicodePathField(std::string& extra, const EntryRecord& r) {
  if (!r.utf8) return;
  // The field's CRC is taken over the same name bytes that the header's name field holds, so a
  // reader finds them equal and keeps the name.
  uint32_t crc = static_cast<uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(r.name.data()), static_cast<uInt>(r.name.size())));
  // Data size is 1 version byte plus 4 CRC bytes plus the name.
  Bytes(extra)
      .U16(zip::kExtraUnicodePath)
      .U16(static_cast<uint16_t>(5 + r.name.size()))
      .U8(1)
      .U32(crc)
      .Raw(r.name);
}

// AE-2 stores no CRC (the authentication code covers the data), so encrypted entries always show 0
// here.
uint32_t LocalCrc(const EntryRecord& r) {
  return r.encrypted ? 0 : r.crc;
}

}  // namespace

size_t LocalZip64SizesAt(const EntryRecord& record) {
  // This offset holds only because LocalHeader puts the Zip64 field first in the extra block:
  // fixed header, then name, then the field's 2-byte id and 2-byte size.
  return zip::kLocalHeaderSize + record.name.size() + 4;
}

std::string LocalSizeFields(const EntryRecord& r) {
  std::string out;
  // With zip64Local both 32-bit sizes are kMax32 and the real ones go into the Zip64 field;
  // otherwise the casts keep only the low 32 bits, so zip64Local must be set whenever a size may
  // reach kMax32.
  if (r.zip64Local) {
    Bytes(out).U32(LocalCrc(r)).U32(zip::kMax32).U32(zip::kMax32);
  } else {
    Bytes(out)
        .U32(LocalCrc(r))
        .U32(static_cast<uint32_t>(r.compressedSize))
        .U32(static_cast<uint32_t>(r.size));
  }
  return out;
}

std::string LocalZip64Sizes(const EntryRecord& r) {
  std::string out;
  // Uncompressed size comes before compressed size, as the Zip64 field requires; the 16 bytes
  // match the data size written in LocalHeader.
  Bytes(out).U64(r.size).U64(r.compressedSize);
  return out;
}

std::string LocalHeader(const EntryRecord& r) {
  std::string extra;
  // The local header decides on Zip64 only through zip64Local, unlike the central header, which
  // decides value by value, because its sizes are not yet known when it is written.
  if (r.zip64Local) Bytes(extra).U16(zip::kExtraZip64).U16(16).Raw(LocalZip64Sizes(r));
  AesField(extra, r);
  NtfsField(extra, r);
  UnicodePathField(extra, r);
  std::string out;
  // The CRC begins at byte 14 (4 signature, 2 version, 2 flags, 2 method, 2 time, 2 date), which
  // is kLocalCrcAt.
  Bytes(out)
      .U32(zip::kLocalSig)
      .U16(VersionNeeded(r))
      .U16(Flags(r))
      .U16(MethodField(r))
      .U16(r.dosTime)
      .U16(r.dosDate)
      .Raw(LocalSizeFields(r))
      .U16(static_cast<uint16_t>(r.name.size()))
      .U16(static_cast<uint16_t>(extra.size()))
      .Raw(r.name)
      .Raw(extra);
  return out;
}

std::string CentralHeader(const EntryRecord& r) {
  // Only values that do not fit go into the Zip64 field, in the order size, compressed size,
  // offset, disk; a reader takes them in that order for the fields showing the maximum.
  std::string zip64;
  if (r.size >= zip::kMax32) Bytes(zip64).U64(r.size);
  if (r.compressedSize >= zip::kMax32) Bytes(zip64).U64(r.compressedSize);
  if (r.offset >= zip::kMax32) Bytes(zip64).U64(r.offset);
  if (r.disk >= zip::kMax16) Bytes(zip64).U32(r.disk);
  std::string extra;
  if (!zip64.empty()) Bytes(extra).U16(zip::kExtraZip64).U16(static_cast<uint16_t>(zip64.size())).Raw(zip64);
  AesField(extra, r);
  NtfsField(extra, r);
  UnicodePathField(extra, r);
  if (!r.segments.empty()) {
    // The field's size is only 16 bits wide, so the encoded table must stay below 65536 bytes.
    Bytes(extra).U16(zip::kExtraSegments).U16(static_cast<uint16_t>(r.segments.size())).Raw(r.segments);
  }
  std::string out;
  Bytes(out)
      .U32(zip::kCentralSig)
      .U16(zip::kVersionMadeBy)
      .U16(VersionNeeded(r))
      .U16(Flags(r))
      .U16(MethodField(r))
      .U16(r.dosTime)
      .U16(r.dosDate)
      .U32(LocalCrc(r))
      .U32(Clamp32(r.compressedSize))
      .U32(Clamp32(r.size))
      .U16(static_cast<uint16_t>(r.name.size()))
      .U16(static_cast<uint16_t>(extra.size()))
      .U16(0)
      .U16(r.disk >= zip::kMax16 ? zip::kMax16 : static_cast<uint16_t>(r.disk))
      .U16(0)
      .U32(r.attributes)
      .U32(Clamp32(r.offset))
      .Raw(r.name)
      .Raw(extra);
  return out;
}

}  // namespace zn::archive
