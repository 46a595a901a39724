#pragma once
// FileStreams over Win32 file handles (positioned reads and writes).

#include "platform/FileStreams.h"

namespace zn::platform {

class Win32FileStreams : public FileStreams {
 public:
  std::unique_ptr<FileStream> OpenRead(std::u16string_view path, uint32_t& error) override;
  std::unique_ptr<FileStream> Create(std::u16string_view path, uint32_t& error) override;
  std::unique_ptr<FileStream> OpenUpdate(std::u16string_view path, uint32_t& error) override;
};

}  // namespace zn::platform
