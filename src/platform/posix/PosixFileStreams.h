#pragma once
// FileStreams over POSIX file descriptors (native builds only).

#include "platform/FileStreams.h"

namespace zn::platform {

class PosixFileStreams : public FileStreams {
 public:
  std::unique_ptr<FileStream> OpenRead(std::u16string_view path, uint32_t& error) override;
  std::unique_ptr<FileStream> Create(std::u16string_view path, uint32_t& error) override;
  std::unique_ptr<FileStream> OpenUpdate(std::u16string_view path, uint32_t& error) override;
};

}  // namespace zn::platform
