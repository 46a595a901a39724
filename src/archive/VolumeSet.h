#pragma once
// The file(s) of an archive being read, seen as one run of bytes: volume 0 first, the archive
// file itself (the last volume) at the end. A position inside volume d becomes d's start plus
// the offset. A volume that cannot be opened (a missing middle volume) stays in the run without
// bytes: only what needs it fails, with its name. Reads are safe from several threads.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive/ArchiveError.h"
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
  // Throws Corrupt when the position lies outside the archive, and the volume's own failure when
  // it could not be opened.
  uint64_t Global(uint32_t disk, uint64_t offset) const;
  // The same without throwing.
  std::optional<uint64_t> Position(uint32_t disk, uint64_t offset) const;
  // Exactly size bytes at a position of the run; throws Corrupt past the end and the failure of
  // a volume that could not be opened when the bytes run into it.
  void Read(uint64_t at, void* buffer, size_t size) const;
  std::string ReadString(uint64_t at, size_t size) const;

  // Why each volume that could not be opened is missing (VolumeMissing, AccessDenied, ...).
  std::vector<ArchiveError> Unavailable() const;
  // A volume that could not be opened and that the bytes [from, to) run through, if any.
  const ArchiveError* UnavailableWithin(uint64_t from, uint64_t to) const;
  // The volume(s) holding the bytes [from, to) for a message: "x.zentrova002" or
  // "x.zentrova002 bis x.zentrova004"; empty for an archive of one file.
  std::u16string NamesOf(uint64_t from, uint64_t to) const;
  // The file of volume disk for a message; empty for an archive of one file or no such volume.
  std::u16string NameOf(uint32_t disk) const;

 private:
  size_t DiskAt(uint64_t at) const;

  ArchivePorts ports_;
  std::u16string path_;
  std::vector<std::unique_ptr<platform::FileStream>> files_;  // null for a volume not opened
  std::vector<std::optional<ArchiveError>> failures_;         // why it was not opened
  std::vector<std::u16string> names_;
  std::vector<uint64_t> sizes_;
  std::vector<uint64_t> starts_;
};

}  // namespace zn::archive
