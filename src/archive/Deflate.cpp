#include "archive/Deflate.h"

#include <climits>
#include <memory>
#include <stdexcept>

#include "archive/ArchiveError.h"

// zlib always exports the 64-bit form; its header declares it only where off64_t is configured.
extern "C" uLong ZEXPORT crc32_combine64(uLong crc1, uLong crc2, int64_t length2);

namespace zn::archive {

BlockDeflater::BlockDeflater(int level) : level_(level) {
  if (deflateInit2(&z_, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
}

BlockDeflater::~BlockDeflater() { deflateEnd(&z_); }

void BlockDeflater::Compress(const uint8_t* in, size_t size, std::string_view dictionary, bool last,
                             std::vector<uint8_t>& out) {
  deflateReset(&z_);
  if (!dictionary.empty()) {
    deflateSetDictionary(&z_, reinterpret_cast<const Bytef*>(dictionary.data()), static_cast<uInt>(dictionary.size()));
  }
  z_.next_in = const_cast<Bytef*>(in);
  z_.avail_in = static_cast<uInt>(size);
  size_t start = out.size();
  out.resize(start + deflateBound(&z_, static_cast<uLong>(size)) + 16);
  int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
  for (;;) {
    z_.next_out = out.data() + start + z_.total_out;
    z_.avail_out = static_cast<uInt>(out.size() - start - z_.total_out);
    int rc = deflate(&z_, flush);
    bool done = last ? rc == Z_STREAM_END : (z_.avail_in == 0 && z_.avail_out != 0);
    if (done) break;
    if (rc != Z_OK && rc != Z_BUF_ERROR) throw std::runtime_error("deflate failed");
    out.resize(out.size() + 65536);
  }
  out.resize(start + z_.total_out);
}

BlockDeflater& ThreadDeflater(int level) {
  thread_local std::unique_ptr<BlockDeflater> deflater;
  if (!deflater || deflater->level() != level) deflater = std::make_unique<BlockDeflater>(level);
  return *deflater;
}

Inflater::Inflater() {
  if (inflateInit2(&z_, -15) != Z_OK) throw std::bad_alloc();
}

Inflater::~Inflater() { inflateEnd(&z_); }

void Inflater::Reset() { inflateReset(&z_); }

Inflater::Step Inflater::Run(const uint8_t* in, size_t size, uint8_t* out, size_t room) {
  z_.next_in = const_cast<Bytef*>(in);
  z_.avail_in = static_cast<uInt>(std::min<size_t>(size, UINT_MAX));
  z_.next_out = out;
  z_.avail_out = static_cast<uInt>(std::min<size_t>(room, UINT_MAX));
  uInt inBefore = z_.avail_in, outBefore = z_.avail_out;
  int rc = inflate(&z_, Z_SYNC_FLUSH);
  if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) Fail(ErrorCode::Corrupt);
  return Step{inBefore - z_.avail_in, outBefore - z_.avail_out, rc == Z_STREAM_END};
}

uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t size) {
  while (size > 0) {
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
