/*
 * Wraps zlib's raw inflate for streaming reads, and its CRC-32 with combining. Inflater owns a
 * z_stream that the constructor sets up and the destructor frees; Reset starts a new stream on the
 * same state.
 */
#include "archive/Deflate.h"

#include <algorithm>
#include <climits>

#include "archive/ArchiveError.h"

// zlib always exports the 64-bit form; its header declares it only where off64_t is configured.
extern "C" uLong ZEXPORT crc32_combine64(uLong crc1, uLong crc2, int64_t length2);

namespace zn::archive {

Inflater::Inflater() {
  // Negative window bits select raw deflate with no zlib header or trailer and a 32 KiB window.
  if (inflateInit2(&z_, -15) != Z_OK) throw std::bad_alloc();
}

Inflater::~Inflater() {
  inflateEnd(&z_);
}

void Inflater::Reset() {
  inflateReset(&z_);
}

Inflater::Step Inflater::Run(const uint8_t* in, size_t size, uint8_t* out, size_t room) {
  z_.next_in = const_cast<Bytef*>(in);
  z_.avail_in = static_cast<uInt>(std::min<size_t>(size, UINT_MAX));
  z_.next_out = out;
  z_.avail_out = static_cast<uInt>(std::min<size_t>(room, UINT_MAX));
  uInt inBefore = z_.avail_in, outBefore = z_.avail_out;
  int rc = inflate(&z_, Z_SYNC_FLUSH);
  // Z_BUF_ERROR only means no progress was possible with this input and room, so it is reported as
  // a step rather than an error.
  if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) Fail(ErrorCode::Corrupt);
  return Step{inBefore - z_.avail_in, outBefore - z_.avail_out, rc == Z_STREAM_END};
}

uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t size) {
  while (size > 0) {
    // Chunks of at most 2^30 bytes keep every length within zlib's uInt.
    uInt now = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
    crc = static_cast<uint32_t>(crc32(crc, data, now));
    data += now;
    size -= now;
  }
  return crc;
}

uint32_t Crc32Combine(uint32_t first, uint32_t second, uint64_t secondSize) {
  return static_cast<uint32_t>(crc32_combine64(first, second, static_cast<int64_t>(secondSize)));
}

}  // namespace zn::archive
