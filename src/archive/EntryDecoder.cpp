/*
 * Reads back one entry's data. Open runs Locate, which checks the local header against the central
 * directory entry and fixes the payload range; for AES it then reads the salt, verifier and stored
 * MAC and trims them off that range. Decode reads the payload in chunks, decrypts them, feeds them
 * to an Unpacker whose output goes to the sink with a running CRC, and checks MAC, size and CRC at
 * the end. DecodeParallel inflates segment-table pieces on pool workers and falls back to Decode
 * when they show damage. Failures pass through Damaged or ReadFailure, which attach the entry name
 * and volume names.
 */
#include "archive/EntryDecoder.h"

#include <chrono>
#include <exception>
#include <future>
#include <limits>
#include <mutex>
#include <vector>

#include "archive/ArchiveError.h"
#include "archive/Deflate.h"
#include "archive/WorkerPool.h"
#include "archive/ZipFormat.h"

namespace zn::archive {

namespace {

// Size of each read from the volume set and of the Unpacker's output buffer.
constexpr size_t kChunk = 256 * 1024;

// Only stored and deflated data can be decoded; Open refuses other methods as Unsupported.
bool KnownMethod(uint16_t method) {
  return method == zip::kMethodStore || method == zip::kMethodDeflate;
}

// Damage of the data, as opposed to a failure to read or write it.
bool IsDamage(ErrorCode code) {
  // DecodeParallel retries sequentially only on these codes, and ReadFailure turns only these into
  // damage that names the volumes of the byte range.
  return code == ErrorCode::Corrupt || code == ErrorCode::CrcMismatch;
}

// Adds without wrapping: a compressedSize near 2^64 gives the maximum, which the later bounds
// check in Locate rejects, instead of an end that wrapped below the start.
uint64_t SaturatedSum(uint64_t a, uint64_t b) {
  return b > std::numeric_limits<uint64_t>::max() - a ? std::numeric_limits<uint64_t>::max() : a + b;
}

}  // namespace

// Inflates or copies the bytes of one stretch of the stream, handing the output on. Its own
// failures (invalid deflate data, more output than the entry declares) throw Corrupt without a
// name; the decoder names them.
class Unpacker {
 public:
  // limit is the most output the stretch may yield; the output buffer holds one chunk.
  Unpacker(bool deflated, uint64_t limit) : deflated_(deflated), limit_(limit), out_(kChunk) {}

  // Stored input passes straight through. Deflated input is inflated in rounds until all input is
  // taken and a round leaves the output buffer not full, so no output stays pending inside the
  // inflater; a full buffer means another round, even with no input left.
  template <typename Emit>
  void Feed(const uint8_t* in, size_t size, Emit&& emit) {
    if (!deflated_) {
      Count(size);
      emit(in, size);
      return;
    }
    size_t used = 0;
    for (;;) {
      Inflater::Step step = inflater_.Run(in + used, size - used, out_.data(), out_.size());
      used += step.used;
      Count(step.made);
      if (step.made) emit(out_.data(), step.made);
      // The final block was reached; any input after it in this call stays unused.
      if (step.end) {
        ended_ = true;
        return;
      }
      if (used == size && step.made < out_.size()) return;
      // Input remains yet the round took and made nothing, so the stream cannot continue.
      if (step.used == 0 && step.made == 0) Fail(ErrorCode::Corrupt);
    }
  }

  // Stored data has no end mark; deflate data ends with its final block.
  bool ended() const { return !deflated_ || ended_; }
  // Stored data always wants input; deflated data stops wanting it after its final block, so
  // Decode skips feeding later chunks while still reading them for the MAC.
  bool WantsInput() const { return !deflated_ || !ended_; }
  uint64_t produced() const { return produced_; }

 private:
  // Runs before emit, so the piece that carries the total past the limit is never handed on.
  void Count(size_t made) {
    produced_ += made;
    if (produced_ > limit_) Fail(ErrorCode::Corrupt);
  }
  bool deflated_;
  uint64_t limit_;
  std::vector<uint8_t> out_;
  Inflater inflater_;
  uint64_t produced_ = 0;
  bool ended_ = false;
};

// Keeps references to the volume set, entry and password, which must outlive the decoder; nothing
// is read until Open.
EntryDecoder::EntryDecoder(ArchivePorts ports, const VolumeSet& volumes, const EntryInfo& entry,
                           const std::string& password, uint64_t limit)
    : ports_(ports), volumes_(volumes), entry_(entry), password_(password), limit_(limit) {}

// Maps the byte range [from, to) to the names of the volumes it spans and throws with the entry's
// name.
void EntryDecoder::Damaged(ErrorCode code, uint64_t from, uint64_t to) const {
  Fail(code, entry_.name, 0, volumes_.NamesOf(from, to));
}

// Damage codes get the range's volume names; an error that names a volume is thrown again with the
// entry's name added; any other error is rethrown as it came.
void EntryDecoder::ReadFailure(const ArchiveError& error, uint64_t from, uint64_t to) const {
  if (IsDamage(error.code())) Damaged(error.code(), from, to);
  // A volume that could not be opened: the entry and the volume.
  if (!error.volume().empty()) Fail(error.code(), entry_.name, error.nativeError(), error.volume());
  throw error;
}

// Every read of the entry goes through here, so read errors carry the entry's name.
void EntryDecoder::ReadBytes(uint64_t at, uint8_t* buffer, size_t size) const {
  try {
    volumes_.Read(at, buffer, size);
  } catch (const ArchiveError& e) {
    ReadFailure(e, at, at + size);
  }
}

std::string EntryDecoder::ReadString(uint64_t at, size_t size) const {
  std::string bytes(size, '\0');
  ReadBytes(at, reinterpret_cast<uint8_t*>(bytes.data()), size);
  return bytes;
}

// Errors that already name a file or volume come from the sink through emit and pass unchanged;
// the Unpacker's unnamed failures become damage of the input bytes [at, at + size).
template <typename Emit>
void EntryDecoder::Feed(Unpacker& unpacker, const uint8_t* in, size_t size, uint64_t at, Emit&& emit) const {
  try {
    unpacker.Feed(in, size, emit);
  } catch (const ArchiveError& e) {
    // Failures of the sink name their own file.
    if (!e.fileName().empty() || !e.volume().empty()) throw;
    Damaged(e.code(), at, at + size);
  }
}

// Finds the local header in the global byte space of the volume set, reads its fixed part plus a
// name of the central header's length, and compares signature, encryption bit, method field and
// name; the data begins after the local extra field, whose size only the local header gives.
void EntryDecoder::Locate() {
  uint64_t local = 0;
  try {
    // A disk and offset outside the set is damage of the entry and names that disk's volume; other
    // errors, such as a volume that cannot be opened, go through ReadFailure.
    local = volumes_.Global(entry_.disk, entry_.localOffset);
  } catch (const ArchiveError& e) {
    if (!IsDamage(e.code())) ReadFailure(e, 0, 0);
    Fail(ErrorCode::Corrupt, entry_.name, 0, volumes_.NameOf(entry_.disk));
  }
  const uint64_t nameEnd = local + zip::kLocalHeaderSize + entry_.headerName.size();
  std::string header = ReadString(local, static_cast<size_t>(nameEnd - local));
  zip::Fields f(header);
  uint32_t signature = f.U32();
  f.U16();
  uint16_t flags = f.U16();
  uint16_t method = f.U16();
  // Skips the 16 bytes of time, date, CRC and both sizes; only the central header's values are
  // used.
  f.Skip(16);
  uint64_t nameSize = f.U16();
  uint64_t extraSize = f.U16();
  if (signature != zip::kLocalSig || (flags & zip::kFlagEncrypted) != (entry_.flags & zip::kFlagEncrypted) ||
      method != entry_.methodField || nameSize != entry_.headerName.size() ||
      header.substr(zip::kLocalHeaderSize) != entry_.headerName) {
    Damaged(ErrorCode::Corrupt, local, nameEnd);
  }
  uint64_t data = nameEnd + extraSize;
  uint64_t end = SaturatedSum(data, entry_.compressedSize);
  // Every volume the header and data touch must be available before decoding starts, so a missing
  // volume is told before any output.
  if (const ArchiveError* missing = volumes_.UnavailableWithin(local, end)) ReadFailure(*missing, local, end);
  // The data must end before the next entry begins: entries that share their bytes with others
  // (an archive made to inflate one large entry again and again) are refused before any inflating.
  if (end > volumes_.TotalSize() || end > limit_) Damaged(ErrorCode::Corrupt, local, nameEnd);
  // For encrypted entries this range still holds the AES salt, verifier and MAC; Open trims it.
  payloadStart_ = data;
  payloadSize_ = entry_.compressedSize;
}

// A second call returns at once, so Decode and DecodeParallel may call it after a caller already
// opened the entry to test the password.
void EntryDecoder::Open(bool passwordKnown) {
  if (opened_) return;
  // Strong encryption, encryption other than AES (strength 0) and unknown methods are refused
  // before any byte is read.
  if ((entry_.flags & zip::kFlagStrongEncryption) || (entry_.encrypted && entry_.aesStrength == 0) ||
      !KnownMethod(entry_.method)) {
    Fail(ErrorCode::Unsupported, entry_.name);
  }
  Locate();
  if (entry_.encrypted) {
    if (password_.empty()) Fail(ErrorCode::PasswordMissing, entry_.name);
    size_t overhead = AesOverhead(entry_.aesStrength);
    if (payloadSize_ < overhead) Damaged(ErrorCode::Corrupt, payloadStart_, payloadStart_ + payloadSize_);
    size_t headerSize = AesSaltSize(entry_.aesStrength) + kAesVerifierSize;
    try {
      keys_ = OpenAes(ports_.crypto, password_, entry_.aesStrength, ReadString(payloadStart_, headerSize));
    } catch (const ArchiveError& e) {
      // Failures other than WrongPassword, and any that already name a file, pass unchanged.
      if (e.code() != ErrorCode::WrongPassword || !e.fileName().empty()) throw;
      if (passwordKnown) Damaged(ErrorCode::Corrupt, payloadStart_, payloadStart_ + headerSize);
      Fail(e.code(), entry_.name);
    }
    // The stored MAC is the last kAesMacSize bytes of the payload, read before the range is
    // trimmed.
    storedMac_ = ReadString(payloadStart_ + payloadSize_ - kAesMacSize, kAesMacSize);
    payloadStart_ += headerSize;
    payloadSize_ -= overhead;
  }
  opened_ = true;
}

void EntryDecoder::CheckMac(const std::array<uint8_t, 20>& computed) const {
  if (!SameMac(computed, storedMac_))
    Damaged(ErrorCode::AuthenticationFailed, payloadStart_, payloadStart_ + payloadSize_);
}

// Size is checked before CRC, so truncated output reports Corrupt rather than a CRC mismatch.
void EntryDecoder::CheckResult(uint64_t produced, uint32_t crc) const {
  if (produced != entry_.size) Damaged(ErrorCode::Corrupt, payloadStart_, payloadStart_ + payloadSize_);
  bool crcKept = !entry_.encrypted || entry_.aesVersion == 1;
  if (crcKept && crc != entry_.crc)
    Damaged(ErrorCode::CrcMismatch, payloadStart_, payloadStart_ + payloadSize_);
}

// The MAC covers the encrypted bytes, so it is updated before decryption; the CTR offset is the
// position in the payload, so each chunk decrypts independently of how reading is split.
void EntryDecoder::Decode(const PlacedSink& sink, const DecodeProgress& progress) {
  Open();
  std::unique_ptr<AesCtr> ctr;
  std::unique_ptr<platform::HmacSha1> mac;
  if (entry_.encrypted) {
    ctr = std::make_unique<AesCtr>(ports_.crypto, keys_.encryption);
    mac = NewEntryMac(ports_.crypto, keys_);
  }
  Unpacker unpacker(entry_.method == zip::kMethodDeflate, entry_.size);
  std::vector<uint8_t> in(kChunk);
  uint32_t crc = 0;
  // produced() already counts this piece, since Count runs before emit, so the piece starts at
  // produced minus size: after 300 bytes, a 100-byte piece makes produced 400 and lands at 300.
  auto emit = [&](const uint8_t* data, size_t size) {
    crc = Crc32(crc, data, size);
    sink(unpacker.produced() - size, data, size);
  };
  // All payload bytes are read even after the deflate stream ended, because the MAC must cover
  // them all.
  for (uint64_t pos = 0; pos < payloadSize_;) {
    size_t n = static_cast<size_t>(std::min<uint64_t>(kChunk, payloadSize_ - pos));
    ReadBytes(payloadStart_ + pos, in.data(), n);
    if (ctr) {
      mac->Update(in.data(), n);
      ctr->Apply(in.data(), n, pos);
    }
    uint64_t before = unpacker.produced();
    if (unpacker.WantsInput()) Feed(unpacker, in.data(), n, payloadStart_ + pos, emit);
    pos += n;
    if (!progress(unpacker.produced() - before)) Fail(ErrorCode::Cancelled);
  }
  // One more call with no input lets the inflater report an end it reached with the last byte.
  if (!unpacker.ended()) Feed(unpacker, in.data(), 0, payloadStart_ + payloadSize_, emit);
  // The MAC is checked before the stream's end, so altered encrypted data reports
  // AuthenticationFailed rather than Corrupt.
  if (mac) CheckMac(mac->Finish());
  if (!unpacker.ended()) Damaged(ErrorCode::Corrupt, payloadStart_, payloadStart_ + payloadSize_);
  CheckResult(unpacker.produced(), crc);
}

// Inflates one segment as its own deflate stream, its compressed bytes starting at from within the
// payload. Its output belongs at index times segmentSize, and only the last segment may carry the
// final block. Returns the segment's CRC, or 0 when stop was set.
uint32_t EntryDecoder::DecodeSegment(size_t index, uint64_t from, const PlacedSink& sink,
                                     std::atomic<uint64_t>& produced, const std::atomic<bool>& stop) const {
  const SegmentTable& table = *entry_.segments;
  uint64_t outStart = index * table.segmentSize;
  // Example: segmentSize 1 MiB, size 2.5 MiB, index 2 gives outStart 2 MiB and expected 0.5 MiB.
  uint64_t expected = std::min(table.segmentSize, entry_.size - outStart);
  bool last = index + 1 == table.compressedSizes.size();
  std::unique_ptr<AesCtr> ctr;
  // Decryption offsets are from + pos, positions in the whole payload, so a worker needs none of
  // the bytes before its segment.
  if (entry_.encrypted) ctr = std::make_unique<AesCtr>(ports_.crypto, keys_.encryption);
  Unpacker unpacker(true, expected);
  std::vector<uint8_t> in(kChunk);
  uint32_t crc = 0;
  uint64_t size = table.compressedSizes[index];
  uint64_t start = payloadStart_ + from;
  for (uint64_t pos = 0; pos < size && !stop;) {
    size_t n = static_cast<size_t>(std::min<uint64_t>(kChunk, size - pos));
    ReadBytes(start + pos, in.data(), n);
    if (ctr) ctr->Apply(in.data(), n, from + pos);
    // Input left after the final block means the table gave this segment too many bytes.
    if (!unpacker.WantsInput()) Damaged(ErrorCode::Corrupt, start + pos, start + pos + n);
    Feed(unpacker, in.data(), n, start + pos, [&](const uint8_t* data, size_t made) {
      crc = Crc32(crc, data, made);
      sink(outStart + unpacker.produced() - made, data, made);
      produced += made;
    });
    pos += n;
  }
  // Stopped by another worker's failure or a cancel; DecodeSegments throws before it uses this
  // result.
  if (stop) return 0;
  if (unpacker.produced() != expected || unpacker.ended() != last)
    Damaged(ErrorCode::Corrupt, start, start + size);
  return crc;
}

// Reads the whole payload a second time on the calling thread while the workers inflate; a false
// tick stops reading early, and that partial MAC is never checked because cancellation throws
// first.
std::array<uint8_t, 20> EntryDecoder::MacOfPayload(const std::function<bool()>& tick) const {
  auto mac = NewEntryMac(ports_.crypto, keys_);
  std::vector<uint8_t> in(kChunk);
  for (uint64_t pos = 0; pos < payloadSize_;) {
    size_t n = static_cast<size_t>(std::min<uint64_t>(kChunk, payloadSize_ - pos));
    ReadBytes(payloadStart_ + pos, in.data(), n);
    mac->Update(in.data(), n);
    pos += n;
    if (!tick()) break;
  }
  return mac->Finish();
}

void EntryDecoder::DecodeParallel(WorkerPool* pool, const PlacedSink& sink, const DecodeProgress& progress) {
  Open();
  // Needs a segment table and at least two workers; otherwise one sequential pass.
  if (!pool || pool->size() < 2 || !entry_.segments) return Decode(sink, progress);
  // Counts progress told during the parallel try, so the fallback below does not tell it again.
  uint64_t reported = 0;
  try {
    DecodeSegments(*pool, sink, [&](uint64_t n) {
      reported += n;
      return progress(n);
    });
    return;
  } catch (const ArchiveError& e) {
    if (!IsDamage(e.code())) throw;
  }
  // The table (our own field, which other readers skip) does not fit the data: the stream itself
  // decides, inflated once from its start. Progress already told is not told twice.
  Decode(sink, [&](uint64_t n) {
    // Example: with 600 KiB told before the damage, 256 KiB chunks are told as 0, 0, then 168 KiB,
    // and all later chunks in full.
    uint64_t told = std::min(reported, n);
    reported -= told;
    return progress(n - told);
  });
}

// Workers claim segment indices until none is left or stop is set; the first exception is kept and
// stops the rest. Meanwhile the calling thread computes the MAC, then polls every 50 ms to forward
// progress. After all workers finish it checks cancel, MAC, worker failure, and finally the
// combined CRC and total size.
void EntryDecoder::DecodeSegments(WorkerPool& pool, const PlacedSink& sink, const DecodeProgress& progress) {
  const SegmentTable& table = *entry_.segments;
  size_t count = table.compressedSizes.size();
  std::vector<uint64_t> starts(count);
  // starts[i] sums the compressed sizes before segment i: sizes 10, 20, 30 give 0, 10, 30.
  for (size_t i = 1; i < count; ++i) starts[i] = starts[i - 1] + table.compressedSizes[i - 1];
  std::vector<uint32_t> crcs(count);
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  std::atomic<uint64_t> produced{0};
  std::mutex failureLock;
  std::exception_ptr failure;
  std::vector<std::future<void>> workers;
  // No more workers than segments.
  for (unsigned w = 0; w < std::min<size_t>(pool.size(), count); ++w) {
    workers.push_back(pool.Submit([&] {
      // Claiming indices with an atomic increment inflates each segment once.
      for (size_t i; !stop && (i = next++) < count;) {
        try {
          crcs[i] = DecodeSegment(i, starts[i], sink, produced, stop);
        } catch (...) {
          std::lock_guard lock(failureLock);
          // Only the first failure is kept; later ones are dropped.
          if (!failure) failure = std::current_exception();
          stop = true;
        }
      }
    }));
  }
  uint64_t reported = 0;
  bool cancelled = false;
  // Tells the bytes produced since the last tick, possibly 0; a false from progress sets stop
  // once, and later ticks only move reported.
  auto tick = [&] {
    uint64_t now = produced.load();
    if (!cancelled && !progress(now - reported)) {
      cancelled = true;
      stop = true;
    }
    reported = now;
    return !cancelled;
  };
  std::array<uint8_t, 20> mac{};
  try {
    if (entry_.encrypted) mac = MacOfPayload(tick);
  } catch (...) {
    stop = true;
    for (auto& worker : workers) worker.wait();
    throw;
  }
  // All workers must finish before any return or throw, for the same reason.
  for (auto& worker : workers) {
    while (worker.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) tick();
  }
  // The last tick tells whatever the final polls missed.
  tick();
  if (cancelled) Fail(ErrorCode::Cancelled);
  // Checked before a worker's failure, so altered encrypted data reports AuthenticationFailed
  // rather than the damage it caused.
  if (entry_.encrypted) CheckMac(mac);
  if (failure) std::rethrow_exception(failure);
  uint32_t crc = 0;
  for (size_t i = 0; i < count; ++i) {
    // Each segment's CRC is joined with its output length, the last one shorter, giving the CRC of
    // the whole output.
    crc = Crc32Combine(crc, crcs[i], std::min(table.segmentSize, entry_.size - i * table.segmentSize));
  }
  CheckResult(produced.load(), crc);
}

}  // namespace zn::archive
