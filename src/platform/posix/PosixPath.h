#pragma once
// Program paths (UTF-16, backslash or slash) as POSIX paths (UTF-8, slash), for the native
// adapters used by tests, fuzzers and benchmarks.

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/Utf.h"

namespace zn::platform {

inline std::string PosixPath(std::u16string_view path) {
  std::string p = text::ToUtf8(path);
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

// errno as the Windows error number the program tells apart.
inline uint32_t WindowsError(int error) {
  switch (error) {
    case 0: return 0;
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EACCES:
    case EPERM:
    case EROFS: return 5;
    case EBUSY: return 32;
    case EEXIST: return 80;
    case ENOSPC: return 112;
    default: return 31;  // ERROR_GEN_FAILURE
  }
}

}  // namespace zn::platform
