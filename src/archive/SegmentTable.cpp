/*
 * Encodes and checks the table of independently inflatable parts of a deflate stream, and collects
 * it while the writer compresses. SegmentRecorder is fed each compressed block in order and groups
 * blocks into parts; Table hands the result to Encode, whose bytes go into the central header.
 * Decode reverses Encode and rejects any table whose count or sizes disagree with the entry's own
 * sizes.
 */
#include "archive/SegmentTable.h"

#include "archive/ZipFormat.h"

namespace zn::archive {

namespace {

constexpr uint8_t kVersion = 1;

// Seven bits per byte, lowest first, high bit set when more bytes follow: 300 becomes 0xAC 0x02.
void PutVarint(std::string& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<char>((v & 0x7F) | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}

std::optional<uint64_t> GetVarint(zip::Fields& f) {
  uint64_t v = 0;
  // At most ten bytes are read; a tenth byte that still asks for more makes the value invalid.
  for (int shift = 0; shift < 64; shift += 7) {
    uint8_t b = f.U8();
    if (!f.ok()) return std::nullopt;
    v |= static_cast<uint64_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) return v;
  }
  return std::nullopt;
}

}  // namespace

std::string SegmentTable::Encode() const {
  std::string out;
  uint8_t shift = 0;
  while ((uint64_t{1} << shift) < segmentSize) ++shift;
  zip::Bytes(out).U8(kVersion).U8(shift).U32(static_cast<uint32_t>(compressedSizes.size()));
  for (uint64_t size : compressedSizes) PutVarint(out, size);
  return out;
}

std::optional<SegmentTable> SegmentTable::Decode(std::string_view field, uint64_t size,
                                                 uint64_t compressedSize) {
  zip::Fields f(field);
  uint8_t version = f.U8();
  uint8_t shift = f.U8();
  uint32_t count = f.U32();
  // Shifts from 12 to 40 allow parts from 4 KiB to 1 TiB.
  if (!f.ok() || version != kVersion || shift < 12 || shift > 40) return std::nullopt;
  SegmentTable table;
  table.segmentSize = uint64_t{1} << shift;
  // The count must equal the number of parts the size needs (10 MiB in 4 MiB parts: 3); a single
  // part is refused, and since each varint takes at least one byte, a count larger than the
  // remaining bytes is rejected before looping.
  if (count < 2 || (size + table.segmentSize - 1) / table.segmentSize != count || count > f.left())
    return std::nullopt;
  uint64_t sum = 0;
  for (uint32_t i = 0; i < count; ++i) {
    auto part = GetVarint(f);
    // Comparing against compressedSize - sum avoids overflowing the sum; zero-length parts are
    // invalid.
    if (!part || *part == 0 || *part > compressedSize - sum) return std::nullopt;
    sum += *part;
    table.compressedSizes.push_back(*part);
  }
  if (sum != compressedSize || f.left() != 0) return std::nullopt;
  return table;
}

SegmentRecorder::SegmentRecorder(uint64_t blockSize, uint64_t blocksPerSegment, size_t maxSegments)
    : blockSize_(blockSize), blocksPerSegment_(blocksPerSegment), maxSegments_(maxSegments) {}

void SegmentRecorder::Add(uint64_t blockIndex, uint64_t compressedSize) {
  if (StartsSegment(blockIndex)) {
    sizes_.push_back(compressedSize);
  } else {
    sizes_.back() += compressedSize;
  }
  if (sizes_.size() <= maxSegments_) return;
  // Neighbours are joined in pairs: with maxSegments 4, a fifth part gives [a+b, c+d, e]. The
  // blocks per part double, so every earlier start at an even index is still a multiple, and the
  // block that opened e (index 4k with k blocks per part) still starts a part under 2k.
  std::vector<uint64_t> joined;
  for (size_t i = 0; i < sizes_.size(); i += 2)
    joined.push_back(sizes_[i] + (i + 1 < sizes_.size() ? sizes_[i + 1] : 0));
  sizes_ = std::move(joined);
  blocksPerSegment_ *= 2;
}

SegmentTable SegmentRecorder::Table() const {
  SegmentTable table;
  table.segmentSize = blockSize_ * blocksPerSegment_;
  table.compressedSizes = sizes_;
  return table;
}

}  // namespace zn::archive
