#pragma once
// Large files read and written piece by piece at given offsets. Errors come back as Windows
// error numbers (0 = success), see FileSystem.h.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace zn::platform {

class FileStream {
 public:
  virtual ~FileStream() = default;
  // Reads up to size bytes at offset; got is 0 at the end of the file. Several threads may read
  // at once.
  virtual uint32_t ReadAt(uint64_t offset, void* buffer, size_t size, size_t& got) = 0;
  // Writes all bytes at offset. Several threads may write different ranges at once.
  virtual uint32_t WriteAt(uint64_t offset, const void* data, size_t size) = 0;
  virtual std::optional<uint64_t> Size() = 0;
  // Cuts (or extends) the file to size bytes.
  virtual uint32_t Resize(uint64_t size) = 0;
  // Sets the last-write time (FILETIME, UTC).
  virtual uint32_t SetLastWrite(uint64_t fileTime) = 0;
};

class FileStreams {
 public:
  virtual ~FileStreams() = default;
  // An existing file for reading. Others may read it; the open fails while another program may
  // write to it, and nobody may start writing while it is open.
  virtual std::unique_ptr<FileStream> OpenRead(std::u16string_view path, uint32_t& error) = 0;
  // Creates or replaces a file for writing; others may read it but not write (deny-write).
  virtual std::unique_ptr<FileStream> Create(std::u16string_view path, uint32_t& error) = 0;
  // An existing file for reading and writing, deny-write.
  virtual std::unique_ptr<FileStream> OpenUpdate(std::u16string_view path, uint32_t& error) = 0;
};

}  // namespace zn::platform
