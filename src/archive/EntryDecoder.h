#pragma once
// Reads the data of one entry back: decrypts, inflates, and checks sizes, CRC-32 (not for AE-2,
// which stores none) and the AES authentication code. A failed check throws even after bytes
// were handed out; the caller must drop them. Entries with a segment table are inflated on all
// cores when the output can be written out of order (a file or nothing).

#include <cstdint>
#include <functional>
#include <string>

#include "archive/ArchivePorts.h"
#include "archive/EntryInfo.h"
#include "archive/VolumeSet.h"
#include "archive/WinZipAes.h"

namespace zn::archive {

class WorkerPool;

// Receives the entry's bytes at their offset in the entry; may be called from worker threads.
using PlacedSink = std::function<void(uint64_t offset, const uint8_t* data, size_t size)>;
// Receives the number of bytes produced since the last call; false stops (throws Cancelled).
using DecodeProgress = std::function<bool(uint64_t bytes)>;

class EntryDecoder {
 public:
  EntryDecoder(ArchivePorts ports, const VolumeSet& volumes, const EntryInfo& entry,
               const std::string& password);
  // The password's verifier check for encrypted entries; throws WrongPassword or PasswordMissing.
  void Open();
  // In order, on the calling thread.
  void Decode(const PlacedSink& sink, const DecodeProgress& progress);
  // On the pool when the entry has a segment table, else as Decode.
  void DecodeParallel(WorkerPool* pool, const PlacedSink& sink, const DecodeProgress& progress);

 private:
  void Locate();
  void CheckMac(const std::array<uint8_t, 20>& computed) const;
  void CheckResult(uint64_t produced, uint32_t crc) const;
  uint32_t DecodeSegment(size_t index, uint64_t from, const PlacedSink& sink, std::atomic<uint64_t>& produced,
                         const std::atomic<bool>& stop) const;
  std::array<uint8_t, 20> MacOfPayload(const std::function<bool()>& tick) const;

  ArchivePorts ports_;
  const VolumeSet& volumes_;
  const EntryInfo& entry_;
  const std::string& password_;
  uint64_t payloadStart_ = 0;
  uint64_t payloadSize_ = 0;
  std::string storedMac_;
  AesKeys keys_;
  bool opened_ = false;
};

}  // namespace zn::archive
