#pragma once
// The file(s) of an archive being read, seen as one run of bytes: volume 0 first, the archive
// file itself (the last volume) at the end. A position inside volume d becomes d's start plus
// the offset. Reads are safe from several threads.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "archive/ArchivePorts.h"

namespace zn::archive {

class VolumeSet {
 public:
  // Opens the archive file (the last volume).
  VolumeSet(ArchivePorts ports, std::u16string archivePath);
  // Opens the volumes before the last one: count is the number of all volumes.
  void UseVolumes(uint32_t count);

  uint32_t count() const { return static_cast<uint32_t>(files_.size()); }
  uint64_t LastVolumeSize() const { return sizes_.back(); }
  uint64_t TotalSize() const { return starts_.back() + sizes_.back(); }
  // Start of the last volume in the run.
  uint64_t LastVolumeStart() const { return starts_.back(); }
  // Throws Corrupt when the position lies outside the archive.
  uint64_t Global(uint32_t disk, uint64_t offset) const;
  // Exactly size bytes at a position of the run; throws Corrupt past the end.
  void Read(uint64_t at, void* buffer, size_t size) const;
  std::string ReadString(uint64_t at, size_t size) const;

 private:
  ArchivePorts ports_;
  std::u16string path_;
  std::vector<std::unique_ptr<platform::FileStream>> files_;
  std::vector<std::u16string> names_;
  std::vector<uint64_t> sizes_;
  std::vector<uint64_t> starts_;
};

}  // namespace zn::archive
