/*
 * Writes an archive to temporary files, one per volume when volumeSize is not 0, and turns them
 * into the final files in Finish. Write spreads bytes over volumes, KeepTogether starts a new
 * volume before a record that must stay whole, Patch and Rewind revisit earlier positions,
 * possibly in closed volumes. disk_, offset_ and closedSizes_ together describe where the next
 * byte goes; failure_ holds the first error, after which Rewind does nothing and Finish throws
 * instead of renaming.
 */
#include "archive/VolumeWriter.h"

#include <numeric>

#include "archive/ArchiveError.h"
#include "archive/VolumeNames.h"
#include "archive/ZipFormat.h"
#include "text/Utf.h"

namespace zn::archive {

namespace {

// Below this a volume could not hold the largest header the writer produces.
constexpr uint64_t kMinVolumeSize = 256 * 1024;

}  // namespace

VolumeWriter::VolumeWriter(ArchivePorts ports, std::u16string archivePath, uint64_t volumeSize)
    : ports_(ports), path_(std::move(archivePath)), volumeSize_(volumeSize) {
  // 0 means one unsplit file and is always allowed.
  if (volumeSize_ != 0 && volumeSize_ < kMinVolumeSize) Fail(ErrorCode::InvalidArgument, path_);
  try {
    OpenVolume(0, true);
    // A split archive starts with kSplitSig; Finish replaces it when only one volume was needed.
    if (split()) {
      std::string marker;
      zip::Bytes(marker).U32(zip::kSplitSig);
      WriteHere(marker.data(), marker.size());
    }
  } catch (...) {
    // A constructor that throws runs no destructor, so the temporary files are removed here.
    Abort();
    throw;
  }
}

VolumeWriter::~VolumeWriter() {
  if (open_) Abort();
}

void VolumeWriter::Broken(uint32_t rc, const std::u16string& file) {
  ArchiveError error(CodeOfSystemError(rc, ErrorCode::WriteFailed), file, rc);
  // Only the first failure is kept; later ones are still thrown.
  if (!failure_) failure_ = error;
  throw error;
}

void VolumeWriter::Check(uint32_t rc, const std::u16string& file) {
  if (rc != 0) Broken(rc, file);
}

std::u16string VolumeWriter::TempName(uint32_t disk) const {
  if (!split()) return path_ + u".part";
  // Disk 0 is ".part001": the number is disk + 1 in at least three digits.
  std::u16string n = text::FromAscii(std::to_string(disk + 1));
  while (n.size() < 3) n.insert(n.begin(), u'0');
  return path_ + u".part" + n;
}

std::u16string VolumeWriter::FinalName(uint32_t disk, uint32_t count) const {
  // Disk 0 of "x.zip" becomes "x.z01"; the last disk takes the archive's own name.
  return disk + 1 == count ? path_ : VolumeName(path_, disk + 1);
}

void VolumeWriter::OpenVolume(uint32_t disk, bool create) {
  // The previous volume is closed before the next one is opened, so only one volume stays open.
  file_.reset();
  uint32_t rc = 0;
  std::u16string name = TempName(disk);
  // Rewind reopens an existing volume with OpenUpdate instead of creating it again.
  file_ = create ? ports_.streams.Create(name, rc) : ports_.streams.OpenUpdate(name, rc);
  if (!file_) Broken(rc, name);
  disk_ = disk;
  offset_ = 0;
}

void VolumeWriter::WriteHere(const void* data, size_t size) {
  Check(file_->WriteAt(offset_, data, size), TempName(disk_));
  offset_ += size;
}

void VolumeWriter::KeepTogether(uint64_t size) {
  // Example: with 1 MiB volumes and 10 bytes left, KeepTogether(30) closes the volume at its
  // current size and opens the next.
  if (!split() || offset_ + size <= volumeSize_) return;
  closedSizes_.push_back(offset_);
  OpenVolume(disk_ + 1, true);
}

void VolumeWriter::Write(const void* data, size_t size) {
  auto p = static_cast<const char*>(data);
  while (size > 0) {
    if (split() && offset_ >= volumeSize_) KeepTogether(1);
    // With 256 KiB volumes at offset 200 KiB, a 100 KiB write puts 56 KiB here and 44 KiB into the
    // next volume.
    size_t now = split() ? static_cast<size_t>(std::min<uint64_t>(size, volumeSize_ - offset_)) : size;
    WriteHere(p, now);
    p += now;
    size -= now;
  }
}

void VolumeWriter::Patch(VolumePos at, const void* data, size_t size) {
  if (at.disk == disk_) {
    Check(file_->WriteAt(at.offset, data, size), TempName(disk_));
    return;
  }
  uint32_t rc = 0;
  // An earlier volume is reopened just for this write and closed again when earlier goes out of
  // scope.
  auto earlier = ports_.streams.OpenUpdate(TempName(at.disk), rc);
  if (!earlier) Broken(rc, TempName(at.disk));
  Check(earlier->WriteAt(at.offset, data, size), TempName(at.disk));
}

void VolumeWriter::Rewind(VolumePos at) {
  if (failure_) return;  // a broken archive is dropped whole
  if (at.disk != disk_) {
    file_.reset();
    // Deletes the volumes after the target one; closedSizes_ then keeps only the sizes of the
    // volumes before it.
    for (uint32_t d = disk_; d > at.disk; --d) ports_.files.RemoveFile(TempName(d));
    closedSizes_.resize(at.disk);
    OpenVolume(at.disk, false);
  }
  Check(file_->Resize(at.offset), TempName(disk_));
  offset_ = at.offset;
}

uint64_t VolumeWriter::BytesWritten() const {
  return std::accumulate(closedSizes_.begin(), closedSizes_.end(), uint64_t{0}) + offset_;
}

uint32_t VolumeWriter::Finish() {
  if (failure_) {
    Abort();
    throw *failure_;
  }
  // Volumes are numbered from 0, so the current disk decides the count.
  uint32_t count = disk_ + 1;
  if (split() && count == 1) {
    std::string marker;
    zip::Bytes(marker).U32(zip::kOneVolumeSig);
    Patch({0, 0}, marker.data(), marker.size());
  }
  file_.reset();
  // If a rename throws, open_ is still true, so the destructor removes the temporary files that
  // were not yet renamed.
  for (uint32_t d = 0; d < count; ++d) {
    if (!ports_.files.Rename(TempName(d), FinalName(d, count), true))
      Fail(ErrorCode::WriteFailed, FinalName(d, count));
  }
  open_ = false;
  return count;
}

void VolumeWriter::Abort() {
  file_.reset();
  for (uint32_t d = 0; d <= disk_; ++d) ports_.files.RemoveFile(TempName(d));
  open_ = false;
}

}  // namespace zn::archive
