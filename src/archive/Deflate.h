#pragma once
// zlib's raw inflate, streaming, and its CRC-32. (Compression is our own: BlockDeflater.)

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zn::archive {

inline constexpr size_t kDeflateWindow = 32768;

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
