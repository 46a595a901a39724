#pragma once
// Independent parts of a large deflate stream. The writer starts a new part every few MiB by
// compressing the part's first block without the preceding 32 KiB as dictionary; since every
// block ends byte-aligned, each part can then be inflated on its own from its first byte. The
// table (uncompressed part size and compressed size of every part) travels in our own extra
// field of the central directory; other readers see one ordinary deflate stream.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zn::archive {

struct SegmentTable {
  uint64_t segmentSize = 0;  // uncompressed bytes per part; the last part may be shorter
  std::vector<uint64_t> compressedSizes;

  std::string Encode() const;
  // The table of an entry, or nullopt when the field does not fit the entry's sizes.
  static std::optional<SegmentTable> Decode(std::string_view field, uint64_t size, uint64_t compressedSize);
};

// Collects the table while blocks of blockSize bytes are compressed; keeps at most maxSegments
// parts by joining neighbours (the field must stay small).
class SegmentRecorder {
 public:
  SegmentRecorder(uint64_t blockSize, uint64_t blocksPerSegment, size_t maxSegments);
  // Whether the block must be compressed without dictionary.
  bool StartsSegment(uint64_t blockIndex) const { return blockIndex % blocksPerSegment_ == 0; }
  // Blocks must be added in order.
  void Add(uint64_t blockIndex, uint64_t compressedSize);
  SegmentTable Table() const;

 private:
  uint64_t blockSize_;
  uint64_t blocksPerSegment_;
  size_t maxSegments_;
  std::vector<uint64_t> sizes_;
};

}  // namespace zn::archive
