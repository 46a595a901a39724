/*
 * Opens the volumes of an archive being read and maps (disk, offset) pairs and global positions
 * onto them. The constructor opens only the archive file; UseVolumes, once the number of volumes
 * is known, opens the others and rebuilds all per-volume vectors together, keeping the same index
 * for each volume in every vector. Read walks the start table to find the volume behind a position
 * and throws the stored failure of any volume that could not be opened.
 */
#include "archive/VolumeSet.h"

#include <algorithm>

#include "archive/VolumeNames.h"

namespace zn::archive {

namespace {

constexpr uint32_t kMaxVolumes = 65535;

std::unique_ptr<platform::FileStream> OpenVolume(platform::FileStreams& streams, const std::u16string& name,
                                                 uint64_t& size) {
  uint32_t rc = 0;
  auto file = streams.OpenRead(name, rc);
  // A failure to open the file throws at once, so the archive file itself must be readable;
  // UseVolumes catches this for the earlier volumes.
  if (!file) Fail(CodeOfSystemError(rc, ErrorCode::ReadFailed), name, rc);
  auto known = file->Size();
  if (!known) Fail(ErrorCode::ReadFailed, name);
  size = *known;
  return file;
}

}  // namespace

VolumeSet::VolumeSet(ArchivePorts ports, std::u16string archivePath)
    : ports_(ports), path_(std::move(archivePath)) {
  uint64_t size = 0;
  files_.push_back(OpenVolume(ports_.streams, path_, size));
  failures_.emplace_back();
  names_.push_back(path_);
  sizes_.push_back(size);
  starts_.push_back(0);
}

void VolumeSet::UseVolumes(uint32_t count) {
  // A count of 0 or 1, or the count already in use, leaves the set as it is.
  if (count <= 1 || count == files_.size()) return;
  if (count > kMaxVolumes) Fail(ErrorCode::Corrupt, path_);
  std::vector<std::unique_ptr<platform::FileStream>> files;
  std::vector<std::optional<ArchiveError>> failures;
  std::vector<std::u16string> names;
  std::vector<uint64_t> sizes, starts;
  uint64_t start = 0;
  // Volume file n (from 1) becomes disk n-1; the archive file that is already open becomes the
  // last disk.
  for (uint32_t n = 1; n < count; ++n) {
    uint64_t size = 0;
    names.push_back(VolumeName(path_, n));
    try {
      files.push_back(OpenVolume(ports_.streams, names.back(), size));
      failures.emplace_back();
    } catch (const ArchiveError& e) {
      files.push_back(nullptr);
      bool missing = e.code() == ErrorCode::NotFound;
      failures.emplace_back(
          ArchiveError(missing ? ErrorCode::VolumeMissing : e.code(), {}, e.nativeError(), names.back()));
    }
    sizes.push_back(size);
    starts.push_back(start);
    start += size;
  }
  // The new vectors replace the old ones only at the end, so a throw while they are built leaves
  // the previous state untouched.
  files.push_back(std::move(files_.back()));
  failures.emplace_back();
  names.push_back(path_);
  sizes.push_back(sizes_.back());
  starts.push_back(start);
  files_ = std::move(files);
  failures_ = std::move(failures);
  names_ = std::move(names);
  sizes_ = std::move(sizes);
  starts_ = std::move(starts);
}

std::optional<uint64_t> VolumeSet::Position(uint32_t disk, uint64_t offset) const {
  // An offset equal to the volume's size is accepted: it names the end of that volume.
  if (disk >= files_.size() || failures_[disk] || offset > sizes_[disk]) return std::nullopt;
  return starts_[disk] + offset;
}

uint64_t VolumeSet::Global(uint32_t disk, uint64_t offset) const {
  // The volume's own failure wins over Corrupt, so the message names the missing file.
  if (disk < files_.size() && failures_[disk]) throw *failures_[disk];
  auto at = Position(disk, offset);
  if (!at) Fail(ErrorCode::Corrupt, path_);
  return *at;
}

// A volume that could not be opened has no bytes and shares its start with the next one; a
// position there belongs to the next volume that has bytes.
size_t VolumeSet::DiskAt(uint64_t at) const {
  // Gives the last volume whose start is at or before the position; with starts [0, 100, 100] and
  // position 100 the result is disk 2. Since the first start is 0, the result is never below 0.
  return static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin()) - 1;
}

void VolumeSet::Read(uint64_t at, void* buffer, size_t size) const {
  auto out = static_cast<char*>(buffer);
  // Written as size > TotalSize() - at so that a huge size cannot overflow the sum.
  if (at > TotalSize() || size > TotalSize() - at) Fail(ErrorCode::Corrupt, path_);
  size_t disk = DiskAt(at);
  while (size > 0) {
    // Steps past used-up volumes; landing on a volume that could not be opened throws its failure.
    while (at - starts_[disk] >= sizes_[disk]) {
      ++disk;
      if (failures_[disk]) throw *failures_[disk];
    }
    uint64_t offset = at - starts_[disk];
    size_t now = static_cast<size_t>(std::min<uint64_t>(size, sizes_[disk] - offset));
    size_t got = 0;
    uint32_t rc = files_[disk]->ReadAt(offset, out, now, got);
    if (rc != 0) Fail(CodeOfSystemError(rc, ErrorCode::ReadFailed), names_[disk], rc);
    // Reading nothing from a volume whose size promises more bytes means the file is shorter than
    // it was, which would otherwise loop forever.
    if (got == 0) Fail(ErrorCode::Corrupt, names_[disk]);
    out += got;
    at += got;
    size -= got;
  }
}

std::string VolumeSet::ReadString(uint64_t at, size_t size) const {
  std::string bytes(size, '\0');
  Read(at, bytes.data(), size);
  return bytes;
}

std::vector<ArchiveError> VolumeSet::Unavailable() const {
  std::vector<ArchiveError> missing;
  for (const auto& failure : failures_) {
    if (failure) missing.push_back(*failure);
  }
  return missing;
}

const ArchiveError* VolumeSet::UnavailableWithin(uint64_t from, uint64_t to) const {
  for (size_t d = 0; d < files_.size(); ++d) {
    // Only volumes starting strictly inside the range count, because a position at a failed
    // volume's start belongs to the next volume.
    if (failures_[d] && from < starts_[d] && starts_[d] < to) return &*failures_[d];
  }
  return nullptr;
}

std::u16string VolumeSet::NamesOf(uint64_t from, uint64_t to) const {
  if (files_.size() == 1) return {};
  size_t first = DiskAt(std::min(from, TotalSize()));
  // The last byte of [from, to) sits at to - 1; an empty range names only the volume at from.
  size_t last = to > from ? DiskAt(std::min(to - 1, TotalSize())) : first;
  if (first == last) return names_[first];
  return names_[first] + u" bis " + names_[last];
}

std::u16string VolumeSet::NameOf(uint32_t disk) const {
  return files_.size() == 1 || disk >= files_.size() ? std::u16string() : names_[disk];
}

}  // namespace zn::archive
