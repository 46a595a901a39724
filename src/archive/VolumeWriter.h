#pragma once
// The archive file(s) being written: one file, or volumes of at most volumeSize bytes. Every
// file is written under a temporary name (archive name + ".part", volumes + ".partNNN"), opened
// deny-write, and renamed to its final name by Finish only; Abort (or destruction before Finish)
// deletes them. After any failed write, open or patch the archive counts as broken: Finish then
// refuses to name it (it throws the first failure and deletes the files), whatever the caller
// did in between. A record that must not be split over volumes is announced with KeepTogether.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive/ArchiveError.h"
#include "archive/ArchivePorts.h"

namespace zn::archive {

struct VolumePos {
  uint32_t disk = 0;
  uint64_t offset = 0;
};

class VolumeWriter {
 public:
  // volumeSize 0: one file.
  VolumeWriter(ArchivePorts ports, std::u16string archivePath, uint64_t volumeSize);
  ~VolumeWriter();
  VolumeWriter(const VolumeWriter&) = delete;
  VolumeWriter& operator=(const VolumeWriter&) = delete;

  VolumePos Position() const { return {disk_, offset_}; }
  bool split() const { return volumeSize_ != 0; }
  // Moves on to a new volume when the next size bytes would not fit in the current one.
  void KeepTogether(uint64_t size);
  void Write(const void* data, size_t size);
  // Overwrites bytes written earlier (a header whose sizes became known).
  void Patch(VolumePos at, const void* data, size_t size);
  // Drops everything written after the position (a file that failed half way).
  void Rewind(VolumePos at);
  // Renames the files to their final names; returns the number of volumes.
  uint32_t Finish();
  void Abort();
  uint64_t BytesWritten() const;
  // The first failure to write the archive, if any.
  const std::optional<ArchiveError>& failure() const { return failure_; }

 private:
  // Remembers the failure (the archive is broken from now on) and throws it.
  [[noreturn]] void Broken(uint32_t rc, const std::u16string& file);
  void Check(uint32_t rc, const std::u16string& file);
  std::u16string TempName(uint32_t disk) const;
  std::u16string FinalName(uint32_t disk, uint32_t count) const;
  void OpenVolume(uint32_t disk, bool create);
  void WriteHere(const void* data, size_t size);

  ArchivePorts ports_;
  std::u16string path_;
  uint64_t volumeSize_;
  std::unique_ptr<platform::FileStream> file_;
  uint32_t disk_ = 0;
  uint64_t offset_ = 0;
  std::vector<uint64_t> closedSizes_;  // sizes of the volumes before the current one
  std::optional<ArchiveError> failure_;
  bool open_ = true;
};

}  // namespace zn::archive
