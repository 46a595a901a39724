#pragma once
// Reads the data of one entry back: checks that its local header stands where the central
// directory says, with the same name, and ends before the next entry; decrypts, inflates, and
// checks sizes, CRC-32 (not for AE-2, which stores none) and the AES authentication code. A failed
// check throws even after bytes were handed out; the caller must drop them. Damage names the
// entry and, in a split set, the volume(s) it lies in. Entries with a segment table are inflated
// on all cores when the output can be written out of order (a file or nothing); when the table
// does not fit the data, one sequential inflate decides.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "archive/ArchivePorts.h"
#include "archive/EntryInfo.h"
#include "archive/VolumeSet.h"
#include "archive/WinZipAes.h"

namespace zn::archive {

class Unpacker;
class WorkerPool;

// Receives the entry's bytes at their offset in the entry; may be called from worker threads.
using PlacedSink = std::function<void(uint64_t offset, const uint8_t* data, size_t size)>;
// Receives the number of bytes produced since the last call; false stops (throws Cancelled).
using DecodeProgress = std::function<bool(uint64_t bytes)>;

class EntryDecoder {
 public:
  // limit: where the next entry's local header (or the central directory) begins in the volume
  // set; the entry's header and data must end there at the latest.
  EntryDecoder(ArchivePorts ports, const VolumeSet& volumes, const EntryInfo& entry,
               const std::string& password, uint64_t limit);
  // Locates the data and checks the password's verifier of an encrypted entry: throws
  // PasswordMissing or WrongPassword; with passwordKnown (the password fitted another entry of the
  // archive) a verifier that disagrees means a damaged salt or verifier and throws Corrupt.
  void Open(bool passwordKnown = false);
  // In order, on the calling thread.
  void Decode(const PlacedSink& sink, const DecodeProgress& progress);
  // On the pool when the entry has a segment table, else as Decode.
  void DecodeParallel(WorkerPool* pool, const PlacedSink& sink, const DecodeProgress& progress);

 private:
  void Locate();
  // Damage found in the bytes [from, to) of the volume set: names the entry and the volume(s).
  [[noreturn]] void Damaged(ErrorCode code, uint64_t from, uint64_t to) const;
  // A failure of the volume set while reading [from, to), told for this entry.
  [[noreturn]] void ReadFailure(const ArchiveError& error, uint64_t from, uint64_t to) const;
  void ReadBytes(uint64_t at, uint8_t* buffer, size_t size) const;
  std::string ReadString(uint64_t at, size_t size) const;
  template <typename Emit>
  void Feed(Unpacker& unpacker, const uint8_t* in, size_t size, uint64_t at, Emit&& emit) const;
  void CheckMac(const std::array<uint8_t, 20>& computed) const;
  void CheckResult(uint64_t produced, uint32_t crc) const;
  void DecodeSegments(WorkerPool& pool, const PlacedSink& sink, const DecodeProgress& progress);
  uint32_t DecodeSegment(size_t index, uint64_t from, const PlacedSink& sink, std::atomic<uint64_t>& produced,
                         const std::atomic<bool>& stop) const;
  std::array<uint8_t, 20> MacOfPayload(const std::function<bool()>& tick) const;

  ArchivePorts ports_;
  const VolumeSet& volumes_;
  const EntryInfo& entry_;
  const std::string& password_;
  uint64_t limit_;
  uint64_t payloadStart_ = 0;
  uint64_t payloadSize_ = 0;
  std::string storedMac_;
  AesKeys keys_;
  bool opened_ = false;
};

}  // namespace zn::archive
