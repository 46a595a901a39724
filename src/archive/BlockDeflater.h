#pragma once
// Our deflate compressor. It compresses one block of a stream at a time, primed with the 32 KiB
// before it and ended with a sync flush, so that blocks compressed on different threads join into
// one ordinary deflate stream. Matches are found through hash chains over the block and its
// dictionary, lazily from level 4 on, with zlib's search limits per level; three-byte matches from
// level 6 on.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "archive/DeflateBlockWriter.h"

namespace zn::archive {

class BlockDeflater {
 public:
  explicit BlockDeflater(int level);  // 1..9

  void SetLevel(int level);
  // Appends the compressed block to out. The last block of a stream carries the final-block bit;
  // every other block ends byte-aligned after a sync flush.
  void Compress(const uint8_t* in, size_t size, std::string_view dictionary, bool last,
                std::vector<uint8_t>& out);

 private:
  struct Found {
    unsigned length = 0;
    unsigned distance = 0;
  };
  uint32_t Insert(uint32_t pos);
  Found LongestMatch(uint32_t pos, uint32_t candidate, unsigned better, unsigned chain) const;
  Found ShortMatch(uint32_t pos) const;
  void Greedy(uint32_t start, uint32_t end);
  void Lazy(uint32_t start, uint32_t end);
  void Emitted(uint32_t upTo);

  int level_;
  unsigned good_, lazy_, nice_, chain_;
  std::vector<uint8_t> window_;  // dictionary, then the block, then padding for word reads
  std::vector<uint32_t> head_;   // newest position per hash
  bool shortMatches_ = false;
  std::vector<uint32_t> shortHead_;   // newest position per hash of three bytes
  uint32_t lastShort_ = 0;            // what shortHead_ held for the position inserted last
  std::array<uint32_t, 32768> prev_;  // the position before, per position modulo 32 KiB
  unsigned hashShift_ = 0;
  uint32_t blockStart_ = 0;  // first position not yet written as a deflate block
  DeflateBlockWriter writer_;
};

// Deflaters kept between blocks and entries for the threads of one writer: a deflater holds a few
// megabytes of tables and buffers, and fresh ones cost a page fault per page. (Not thread_local:
// objects with destructors in thread-local storage are freed in the wrong order by MinGW's
// runtime at thread exit, which corrupts the heap.)
class DeflaterPool {
 public:
  std::unique_ptr<BlockDeflater> Take(int level);
  void Give(std::unique_ptr<BlockDeflater> deflater);

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<BlockDeflater>> spare_;
};

}  // namespace zn::archive
