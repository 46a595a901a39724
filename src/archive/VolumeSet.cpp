#include "archive/VolumeSet.h"

#include <algorithm>

#include "archive/ArchiveError.h"
#include "archive/VolumeNames.h"

namespace zn::archive {

namespace {

constexpr uint32_t kMaxVolumes = 65535;

std::unique_ptr<platform::FileStream> OpenVolume(platform::FileStreams& streams, const std::u16string& name,
                                                 uint64_t& size) {
  uint32_t rc = 0;
  auto file = streams.OpenRead(name, rc);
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
  names_.push_back(path_);
  sizes_.push_back(size);
  starts_.push_back(0);
}

void VolumeSet::UseVolumes(uint32_t count) {
  if (count <= 1 || count == files_.size()) return;
  if (count > kMaxVolumes) Fail(ErrorCode::Corrupt, path_);
  std::vector<std::unique_ptr<platform::FileStream>> files;
  std::vector<std::u16string> names;
  std::vector<uint64_t> sizes, starts;
  uint64_t start = 0;
  for (uint32_t n = 1; n < count; ++n) {
    uint64_t size = 0;
    names.push_back(VolumeName(path_, n));
    files.push_back(OpenVolume(ports_.streams, names.back(), size));
    sizes.push_back(size);
    starts.push_back(start);
    start += size;
  }
  files.push_back(std::move(files_.back()));
  names.push_back(path_);
  sizes.push_back(sizes_.back());
  starts.push_back(start);
  files_ = std::move(files);
  names_ = std::move(names);
  sizes_ = std::move(sizes);
  starts_ = std::move(starts);
}

uint64_t VolumeSet::Global(uint32_t disk, uint64_t offset) const {
  if (disk >= files_.size() || offset > sizes_[disk]) Fail(ErrorCode::Corrupt, path_);
  return starts_[disk] + offset;
}

void VolumeSet::Read(uint64_t at, void* buffer, size_t size) const {
  auto out = static_cast<char*>(buffer);
  if (at > TotalSize() || size > TotalSize() - at) Fail(ErrorCode::Corrupt, path_);
  size_t disk =
      static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin()) - 1;
  while (size > 0) {
    while (at - starts_[disk] >= sizes_[disk]) ++disk;
    uint64_t offset = at - starts_[disk];
    size_t now = static_cast<size_t>(std::min<uint64_t>(size, sizes_[disk] - offset));
    size_t got = 0;
    uint32_t rc = files_[disk]->ReadAt(offset, out, now, got);
    if (rc != 0) Fail(CodeOfSystemError(rc, ErrorCode::ReadFailed), names_[disk], rc);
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

}  // namespace zn::archive
