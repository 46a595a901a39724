#pragma once
// FileStreams over a MemoryFileSystem: a file created or changed through a stream is the file
// the file system shows, and back. Sharing follows the Win32 adapter: every stream lets others
// read but not write, so a reader keeps writers out and a writer keeps other streams out; files
// another program holds open (HoldOpen) cannot be opened at all.

#include "platform/FileStreams.h"
#include "support/MemoryFileSystem.h"

namespace zn::test {

class MemoryFileStreams : public platform::FileStreams {
 public:
  explicit MemoryFileStreams(MemoryFileSystem& files) : files_(files) {}

  std::unique_ptr<platform::FileStream> OpenRead(std::u16string_view path, uint32_t& error) override;
  std::unique_ptr<platform::FileStream> Create(std::u16string_view path, uint32_t& error) override;
  std::unique_ptr<platform::FileStream> OpenUpdate(std::u16string_view path, uint32_t& error) override;

 private:
  enum class Mode { Read, Create, Update };
  std::unique_ptr<platform::FileStream> Open(std::u16string_view path, Mode mode, uint32_t& error);
  // The Windows error of opening the file that way; 0 when it may be opened.
  uint32_t Refusal(std::u16string_view path, Mode mode) const;

  MemoryFileSystem& files_;
};

}  // namespace zn::test
