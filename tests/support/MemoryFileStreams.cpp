/*
 * Opens files of a MemoryFileSystem as streams that read and write its entries in place. Open
 * decides under the file system's lock whether the path may be opened, creating or truncating the
 * file for Create. It then constructs a stream that registers itself as a reader or writer in the
 * file system's stream counts. Those counts last until the stream is destroyed, and later opens
 * and whole-file operations consult them to detect sharing violations.
 */
#include "support/MemoryFileStreams.h"

#include <cstring>

namespace zn::test {

// One open file. Its bytes stay in the file system and are looked up on every call, under the
// file system's lock.
class MemoryFileStream : public platform::FileStream {
 public:
  // Takes no lock: a stream is only constructed inside Open, which already holds the recursive
  // mutex, so the permission check and this registration happen as one step.
  MemoryFileStream(MemoryFileSystem& files, std::u16string key, bool writes)
      : files_(files), key_(std::move(key)), writes_(writes) {
    auto& open = files_.streams_[key_];
    ++(writes_ ? open.writers : open.readers);
  }

  ~MemoryFileStream() override {
    std::lock_guard lock(files_.mutex_);
    auto it = files_.streams_.find(key_);
    --(writes_ ? it->second.writers : it->second.readers);
    // Removing the entry once both counts reach zero keeps StreamOpen, which only tests for
    // presence, in step with the real state.
    if (it->second.readers == 0 && it->second.writers == 0) files_.streams_.erase(it);
  }

  uint32_t ReadAt(uint64_t offset, void* buffer, size_t size, size_t& got) override {
    std::lock_guard lock(files_.mutex_);
    const std::string& bytes = Entry().bytes;
    // Clamps to the bytes present: with 10 bytes, offset 6 and size 8 give got 4, and an offset at
    // or past the end gives 0 while still reporting success.
    got = offset >= bytes.size() ? 0 : static_cast<size_t>(std::min<uint64_t>(size, bytes.size() - offset));
    if (got) std::memcpy(buffer, bytes.data() + offset, got);
    return 0;
  }

  uint32_t WriteAt(uint64_t offset, const void* data, size_t size) override {
    if (!writes_) return platform::kErrorAccessDenied;
    std::lock_guard lock(files_.mutex_);
    std::string& bytes = Entry().bytes;
    // Only bytes past the current end count against the drive: writing 10 bytes at offset 8 of a
    // 10-byte file grows it by 8. A gap before the offset is filled with zero bytes by resize.
    const uint64_t growth = offset + size > bytes.size() ? offset + size - bytes.size() : 0;
    if (!files_.Fits(key_, growth)) return platform::kErrorDiskFull;
    if (bytes.size() < offset + size) bytes.resize(offset + size);
    if (size) std::memcpy(bytes.data() + offset, data, size);
    return 0;
  }

  std::optional<uint64_t> Size() override {
    std::lock_guard lock(files_.mutex_);
    return Entry().bytes.size();
  }

  uint32_t Resize(uint64_t size) override {
    if (!writes_) return platform::kErrorAccessDenied;
    std::lock_guard lock(files_.mutex_);
    Entry().bytes.resize(size);
    return 0;
  }

  uint32_t SetLastWrite(uint64_t fileTime) override {
    if (!writes_) return platform::kErrorAccessDenied;
    std::lock_guard lock(files_.mutex_);
    Entry().lastWrite = fileTime;
    return 0;
  }

 private:
  // An open file cannot be removed or renamed, so it is always there.
  MemoryFileSystem::File& Entry() { return files_.files_.at(key_); }

  MemoryFileSystem& files_;
  const std::u16string key_;
  const bool writes_;
};

std::unique_ptr<platform::FileStream> MemoryFileStreams::OpenRead(std::u16string_view path, uint32_t& error) {
  return Open(path, Mode::Read, error);
}

std::unique_ptr<platform::FileStream> MemoryFileStreams::Create(std::u16string_view path, uint32_t& error) {
  return Open(path, Mode::Create, error);
}

std::unique_ptr<platform::FileStream> MemoryFileStreams::OpenUpdate(std::u16string_view path,
                                                                    uint32_t& error) {
  return Open(path, Mode::Update, error);
}

uint32_t MemoryFileStreams::Refusal(std::u16string_view path, Mode mode) const {
  const std::u16string key = MemoryFileSystem::Key(path);
  if (files_.folders_.count(key)) return platform::kErrorAccessDenied;
  if (!files_.folders_.count(MemoryFileSystem::Parent(path))) return platform::kErrorPathNotFound;
  auto it = files_.files_.find(key);
  if (it == files_.files_.end()) {
    if (mode != Mode::Create) return platform::kErrorFileNotFound;
    return files_.WriteDenied(path) ? platform::kErrorAccessDenied : 0;
  }
  // A file held open refuses every mode, reading included. Otherwise a reader only has to wait for
  // writers, while Create and Update also need write permission and no stream open at all.
  if (files_.heldOpen_.count(key)) return platform::kErrorSharingViolation;
  if (mode == Mode::Read) return files_.StreamWriting(key) ? platform::kErrorSharingViolation : 0;
  if (files_.WriteDenied(path) || (it->second.attributes & platform::kAttrReadOnly)) {
    return platform::kErrorAccessDenied;
  }
  return files_.StreamOpen(key) ? platform::kErrorSharingViolation : 0;
}

std::unique_ptr<platform::FileStream> MemoryFileStreams::Open(std::u16string_view path, Mode mode,
                                                              uint32_t& error) {
  std::lock_guard lock(files_.mutex_);
  error = Refusal(path, mode);
  if (error) return nullptr;
  const std::u16string key = MemoryFileSystem::Key(path);
  if (mode == Mode::Create) {
    auto [it, created] = files_.files_.try_emplace(
        key, MemoryFileSystem::File{std::u16string(path), "", platform::kAttrArchive});
    // An existing file keeps its attributes and last-write time but loses its bytes.
    if (!created) it->second.bytes.clear();
  }
  return std::make_unique<MemoryFileStream>(files_, key, mode != Mode::Read);
}

}  // namespace zn::test
