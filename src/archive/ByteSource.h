#pragma once
// Where the bytes of a new entry come from: memory or a file read piece by piece.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileStreams.h"

namespace zn::archive {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to size bytes; 0 at the end. Throws ArchiveError on a read failure.
  virtual size_t Read(uint8_t* buffer, size_t size) = 0;
  // The expected total, when known in advance.
  virtual std::optional<uint64_t> SizeHint() const = 0;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  size_t Read(uint8_t* buffer, size_t size) override;
  std::optional<uint64_t> SizeHint() const override { return bytes_.size(); }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
};

class FileSource : public ByteSource {
 public:
  FileSource(std::unique_ptr<platform::FileStream> file, std::u16string path);
  size_t Read(uint8_t* buffer, size_t size) override;
  std::optional<uint64_t> SizeHint() const override { return size_; }

 private:
  std::unique_ptr<platform::FileStream> file_;
  std::u16string path_;
  std::optional<uint64_t> size_;
  uint64_t pos_ = 0;
};

}  // namespace zn::archive
