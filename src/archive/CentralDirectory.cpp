/*
 * Locates the end record in the tail of the last volume, overrides its fields from a Zip64 end
 * record when a locator precedes it, opens the volumes it names, and parses each central record
 * into an EntryInfo. FindEnd, ApplyZip64 and ReadCentralDirectory run in that order. ParseCentral
 * and ApplyExtras turn one record's fixed fields and extras into sizes, offsets, AES parameters,
 * file time and segment table. A missing end record throws NotAnArchive; any field that does not
 * fit throws Corrupt.
 */
#include "archive/CentralDirectory.h"

#include <algorithm>

#include "archive/ArchiveError.h"
#include "archive/WinZipAes.h"
#include "archive/ZipFormat.h"

namespace zn::archive {

namespace {

struct EndRecord {
  uint32_t thisDisk = 0;
  uint32_t cdDisk = 0;
  uint64_t entries = 0;
  uint64_t cdSize = 0;
  uint64_t cdOffset = 0;
  std::string comment;
  uint64_t at = 0;  // position of the end record in the last volume
};

// Searches only the last kEndSize + kMax16 bytes, since the comment that follows the fixed record
// is at most kMax16 bytes long. A signature whose comment ends exactly at the end of the volume
// wins at once. Failing that, the candidate nearest the end whose comment still fits inside the
// tail is used.
std::optional<EndRecord> FindEnd(const VolumeSet& volumes) {
  uint64_t size = volumes.LastVolumeSize();
  size_t tailSize = static_cast<size_t>(std::min<uint64_t>(size, zip::kEndSize + zip::kMax16));
  if (tailSize < zip::kEndSize) return std::nullopt;
  uint64_t tailStart = volumes.LastVolumeStart() + size - tailSize;
  std::string tail = volumes.ReadString(tailStart, tailSize);
  std::optional<size_t> best;
  // p starts at the last offset where a whole fixed record fits and counts down. The
  // post-decrement test ends the loop after p = 0 without wrapping.
  for (size_t p = tailSize - zip::kEndSize + 1; p-- > 0;) {
    zip::Fields f(std::string_view(tail).substr(p));
    if (f.U32() != zip::kEndSig) continue;
    f.Skip(16);
    size_t commentSize = f.U16();
    if (p + zip::kEndSize + commentSize == tailSize) {
      best = p;
      break;
    }
    if (!best && p + zip::kEndSize + commentSize <= tailSize) best = p;
  }
  if (!best) return std::nullopt;
  zip::Fields f(std::string_view(tail).substr(*best));
  EndRecord end;
  f.U32();
  end.thisDisk = f.U16();
  end.cdDisk = f.U16();
  f.U16();
  end.entries = f.U16();
  end.cdSize = f.U32();
  end.cdOffset = f.U32();
  end.comment = std::string(f.Take(f.U16()));
  // at is an offset within the last volume, not a global one; ApplyZip64 adds LastVolumeStart to
  // it.
  end.at = size - tailSize + *best;
  return end;
}

// Replaces the 16/32-bit fields by the Zip64 end record when a locator stands before the end.
void ApplyZip64(VolumeSet& volumes, EndRecord& end) {
  // The locator lies directly before the end record, so an end record closer to the start of the
  // volume than the locator's size means there is no locator.
  if (end.at < zip::kZip64LocatorSize) return;
  std::string locator =
      volumes.ReadString(volumes.LastVolumeStart() + end.at - zip::kZip64LocatorSize, zip::kZip64LocatorSize);
  zip::Fields l(locator);
  if (l.U32() != zip::kZip64LocatorSig) return;
  uint32_t endDisk = l.U32();
  uint64_t endOffset = l.U64();
  uint32_t disks = l.U32();
  if (disks == 0 || endDisk >= disks) Fail(ErrorCode::Corrupt);
  // Opens as many volumes as the locator counts, so that Global can map the Zip64 record's disk
  // and offset.
  volumes.UseVolumes(disks);
  std::string record = volumes.ReadString(volumes.Global(endDisk, endOffset), zip::kZip64EndSize);
  zip::Fields r(record);
  if (r.U32() != zip::kZip64EndSig) Fail(ErrorCode::Corrupt);
  r.Skip(12);
  end.thisDisk = r.U32();
  end.cdDisk = r.U32();
  r.U64();
  end.entries = r.U64();
  end.cdSize = r.U64();
  end.cdOffset = r.U64();
  // The Zip64 end record must sit on the last of the disks the locator counted.
  if (end.thisDisk + 1 != disks) Fail(ErrorCode::Corrupt);
}

// Zip64 values are present only for fields whose 32- or 16-bit value is the all-ones marker, in
// the order size, compressed size, offset, disk. Each read therefore depends on its own marker.
void ApplyExtras(EntryInfo& e, std::string_view extra, uint32_t size32, uint32_t csize32, uint32_t offset32,
                 uint16_t disk16) {
  zip::ExtraField z64 = zip::FindExtra(extra, zip::kExtraZip64);
  if (z64.found) {
    zip::Fields f(z64.data);
    if (size32 == zip::kMax32) e.size = f.U64();
    if (csize32 == zip::kMax32) e.compressedSize = f.U64();
    if (offset32 == zip::kMax32) e.localOffset = f.U64();
    if (disk16 == zip::kMax16) e.disk = f.U32();
    if (!f.ok()) Fail(ErrorCode::Corrupt);
  }
  zip::ExtraField aes = zip::FindExtra(extra, zip::kExtraAes);
  if (aes.found && e.methodField == zip::kMethodAes) {
    zip::Fields f(aes.data);
    e.aesVersion = f.U16();
    uint16_t vendor = f.U16();
    e.aesStrength = f.U8();
    e.method = f.U16();
    if (!f.ok() || vendor != 0x4541 || AesKeySize(e.aesStrength) == 0 ||
        (e.aesVersion != 1 && e.aesVersion != 2)) {
      // A failed AES check leaves aesStrength at 0 instead of throwing.
      e.aesStrength = 0;
    }
  }
  zip::ExtraField ntfs = zip::FindExtra(extra, zip::kExtraNtfs);
  if (ntfs.found) {
    zip::Fields f(ntfs.data);
    // Skips 4 bytes, then walks tag/size attributes; only the first 8 bytes of tag 1 are kept, as
    // fileTime.
    f.U32();
    while (f.left() >= 4) {
      uint16_t tag = f.U16();
      std::string_view data = f.Take(f.U16());
      if (tag == 1 && data.size() >= 8) e.fileTime = zip::Fields(data).U64();
    }
  }
}

EntryInfo ParseCentral(zip::Fields& f) {
  if (f.U32() != zip::kCentralSig) Fail(ErrorCode::Corrupt);
  EntryInfo e;
  f.U16();  // made by
  f.U16();  // needed
  e.flags = f.U16();
  e.methodField = f.U16();
  e.method = e.methodField;
  e.dosTime = f.U16();
  e.dosDate = f.U16();
  e.crc = f.U32();
  uint32_t csize32 = f.U32();
  uint32_t size32 = f.U32();
  uint16_t nameSize = f.U16();
  uint16_t extraSize = f.U16();
  uint16_t commentSize = f.U16();
  uint16_t disk16 = f.U16();
  f.U16();  // internal attributes
  e.attributes = f.U32();
  uint32_t offset32 = f.U32();
  std::string_view name = f.Take(nameSize);
  std::string_view extra = f.Take(extraSize);
  f.Skip(commentSize);
  if (!f.ok()) Fail(ErrorCode::Corrupt);
  // These start as the fixed-width values, and ApplyExtras replaces only those holding the marker.
  e.size = size32;
  e.compressedSize = csize32;
  e.localOffset = offset32;
  e.disk = disk16;
  ApplyExtras(e, extra, size32, csize32, offset32, disk16);
  e.encrypted = (e.flags & zip::kFlagEncrypted) != 0;
  e.headerName = name;
  e.name = FromHeaderName(name, (e.flags & zip::kFlagUtf8) != 0, extra);
  // Decided from the converted name, not the raw header bytes.
  e.folder = !e.name.empty() && e.name.back() == u'\\';
  zip::ExtraField segments = zip::FindExtra(extra, zip::kExtraSegments);
  if (segments.found && e.method == zip::kMethodDeflate) {
    // The segment table describes the deflate data only, so the AES overhead is subtracted first.
    // A compressed size smaller than that overhead leaves the entry without segments.
    uint64_t overhead = e.aesStrength ? AesOverhead(e.aesStrength) : 0;
    if (e.compressedSize >= overhead) {
      e.segments = SegmentTable::Decode(segments.data, e.size, e.compressedSize - overhead);
    }
  }
  return e;
}

}  // namespace

CentralDirectory ReadCentralDirectory(VolumeSet& volumes) {
  std::optional<EndRecord> end = FindEnd(volumes);
  if (!end) Fail(ErrorCode::NotAnArchive);
  ApplyZip64(volumes, *end);
  volumes.UseVolumes(end->thisDisk + 1);
  // Every volume up to the end record's disk must be present.
  if (volumes.count() != end->thisDisk + 1) Fail(ErrorCode::Corrupt);
  uint64_t start = volumes.Global(end->cdDisk, end->cdOffset);
  // The directory must fit in the volumes after start, and it cannot hold more records than cdSize
  // / kCentralHeaderSize + 1.
  if (end->cdSize > volumes.TotalSize() - start || end->entries > end->cdSize / zip::kCentralHeaderSize + 1) {
    Fail(ErrorCode::Corrupt);
  }
  CentralDirectory cd;
  cd.comment = std::move(end->comment);
  cd.start = start;
  constexpr size_t kChunk = 1 << 20;
  std::string buffer;
  size_t used = 0;
  uint64_t pos = start, stop = start + end->cdSize;
  while (cd.entries.size() < end->entries) {
    // Keep at least one whole record (at most 46 + 3 * 65535 bytes) in the buffer.
    if (buffer.size() - used < zip::kCentralHeaderSize + 3 * size_t{zip::kMax16} && pos < stop) {
      // Bytes already parsed are dropped before the refill, so the buffer stays near one chunk
      // plus one record.
      buffer.erase(0, used);
      used = 0;
      size_t more = static_cast<size_t>(std::min<uint64_t>(kChunk, stop - pos));
      buffer += volumes.ReadString(pos, more);
      pos += more;
    }
    zip::Fields f(std::string_view(buffer).substr(used));
    cd.entries.push_back(ParseCentral(f));
    // f.pos() is how much ParseCentral consumed, so used now points at the next record.
    used += f.pos();
  }
  return cd;
}

}  // namespace zn::archive
