// Our deflate compressor over arbitrary bytes: the first byte picks the level, the second where
// the input is cut into two blocks (the second primed with the first, as the parallel writer does);
// zlib's inflate must give back exactly the input.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "archive/BlockDeflater.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int level = 1 + data[0] % 9;
  const uint8_t* input = data + 2;
  const size_t length = size - 2;
  const size_t cut = length * data[1] / 255;

  zn::archive::BlockDeflater deflater(level);
  std::vector<uint8_t> stream;
  deflater.Compress(input, cut, {}, false, stream);
  const size_t keep = std::min<size_t>(cut, 32768);
  deflater.Compress(input + cut, length - cut,
                    std::string_view(reinterpret_cast<const char*>(input + cut - keep), keep), true, stream);

  std::vector<uint8_t> back(length + 1);
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) std::abort();
  z.next_in = stream.data();
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = back.data();
  z.avail_out = static_cast<uInt>(back.size());
  const int rc = inflate(&z, Z_FINISH);
  const bool same = rc == Z_STREAM_END && z.avail_in == 0 && z.total_out == length &&
                    std::equal(input, input + length, back.begin());
  inflateEnd(&z);
  if (!same) std::abort();
  return 0;
}
