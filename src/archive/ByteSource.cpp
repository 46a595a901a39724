/*
 * Supplies entry bytes from a memory view or from a file, advancing a private position after each
 * read so that successive calls continue where the last one stopped.
 */
#include "archive/ByteSource.h"

#include <algorithm>
#include <cstring>

#include "archive/ArchiveError.h"

namespace zn::archive {

size_t MemorySource::Read(uint8_t* buffer, size_t size) {
  size_t now = std::min(size, bytes_.size() - pos_);
  std::memcpy(buffer, bytes_.data() + pos_, now);
  pos_ += now;
  return now;
}

FileSource::FileSource(std::unique_ptr<platform::FileStream> file, std::u16string path)
    : file_(std::move(file)), path_(std::move(path)), size_(file_->Size()) {}

size_t FileSource::Read(uint8_t* buffer, size_t size) {
  size_t got = 0;
  uint32_t rc = file_->ReadAt(pos_, buffer, size, got);
  // A nonzero status becomes an ArchiveError naming this path.
  if (rc != 0) Fail(CodeOfSystemError(rc, ErrorCode::ReadFailed), path_, rc);
  pos_ += got;
  return got;
}

}  // namespace zn::archive
