/*
 * Reads the fixed four-part file version from a file's version resource. The size query, the block
 * read and the root query of VS_FIXEDFILEINFO each turn a failure into nullopt, so callers get
 * either a full version or none.
 */
#include "platform/win32/Win32VersionResources.h"

#include <windows.h>

#include <vector>

#include "platform/win32/Wide.h"

namespace zn::platform {

std::optional<FileVersion> Win32VersionResources::FixedFileVersion(std::u16string_view path) {
  std::wstring file = Wide(path);
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
  if (size == 0) return std::nullopt;
  std::vector<uint8_t> block(size);
  if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) return std::nullopt;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixedSize = 0;
  if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize) ||
      fixedSize < sizeof(VS_FIXEDFILEINFO) || fixed->dwSignature != VS_FFI_SIGNATURE) {
    return std::nullopt;
  }
  // Each 32-bit half splits into two 16-bit parts, high word first: dwFileVersionMS 0x00050002
  // with LS 0x00030004 gives 5.2.3.4.
  return FileVersion{HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                     HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
}

}  // namespace zn::platform
