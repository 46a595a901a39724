#pragma once
// zlib's raw deflate in the two shapes the engine needs: whole blocks of a stream compressed one
// by one (each primed with the 32 KiB before it and ended with a sync flush, so that blocks
// compressed on different threads join into one ordinary deflate stream), and a streaming
// inflater.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zn::archive {

inline constexpr size_t kDeflateWindow = 32768;

class BlockDeflater {
 public:
  explicit BlockDeflater(int level);
  ~BlockDeflater();
  BlockDeflater(const BlockDeflater&) = delete;
  BlockDeflater& operator=(const BlockDeflater&) = delete;

  int level() const { return level_; }
  // Appends the compressed block to out. The last block of a stream carries the final-block bit;
  // every other block ends byte-aligned after a sync flush.
  void Compress(const uint8_t* in, size_t size, std::string_view dictionary, bool last, std::vector<uint8_t>& out);

 private:
  z_stream z_{};
  int level_;
};

// The deflater of the calling thread for a level (kept for the thread's lifetime).
BlockDeflater& ThreadDeflater(int level);

class Inflater {
 public:
  Inflater();
  ~Inflater();
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  struct Step {
    size_t used = 0;
    size_t made = 0;
    bool end = false;  // the final block is complete
  };
  // Throws ArchiveError(Corrupt) on invalid data.
  Step Run(const uint8_t* in, size_t size, uint8_t* out, size_t room);
  void Reset();

 private:
  z_stream z_{};
};

uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t size);
uint32_t Crc32Combine(uint32_t first, uint32_t second, uint64_t secondSize);

}  // namespace zn::archive
