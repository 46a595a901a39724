/*
 * Opens files for reading, creating or updating, and wraps each handle in a stream that reads and
 * writes at explicit offsets, so calls share no file position. The stream owns its handle and
 * closes it when destroyed. Every open lets others read the file but not write or delete it.
 * Errors come back as Win32 error numbers, with 0 for success.
 */
#include "platform/win32/Win32FileStreams.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/Wide.h"

namespace zn::platform {

namespace {

// Splits the 64-bit offset into the OVERLAPPED halves; on a synchronous handle this makes ReadFile
// and WriteFile positioned.
OVERLAPPED At(uint64_t offset) {
  OVERLAPPED o = {};
  o.Offset = static_cast<DWORD>(offset);
  o.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return o;
}

class Win32FileStream : public FileStream {
 public:
  explicit Win32FileStream(HANDLE h) : h_(h) {}
  ~Win32FileStream() override { CloseHandle(h_); }

  uint32_t ReadAt(uint64_t offset, void* buffer, size_t size, size_t& got) override {
    got = 0;
    OVERLAPPED o = At(offset);
    DWORD n = 0;
    // One call reads at most 1 GiB, so larger requests come back short.
    DWORD want = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
    if (!ReadFile(h_, buffer, want, &n, &o)) {
      DWORD rc = GetLastError();
      // Reading at or past the end is not an error: it returns 0 with got 0.
      return rc == ERROR_HANDLE_EOF ? 0 : rc;
    }
    got = n;
    return 0;
  }

  uint32_t WriteAt(uint64_t offset, const void* data, size_t size) override {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
      OVERLAPPED o = At(offset);
      DWORD n = 0;
      DWORD want = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
      if (!WriteFile(h_, p, want, &n, &o)) return GetLastError();
      // A write that makes no progress would loop forever, so it ends as a write fault.
      if (n == 0) return ERROR_WRITE_FAULT;
      p += n;
      offset += n;
      size -= n;
    }
    return 0;
  }

  std::optional<uint64_t> Size() override {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(h_, &size)) return std::nullopt;
    return static_cast<uint64_t>(size.QuadPart);
  }

  uint32_t Resize(uint64_t size) override {
    FILE_END_OF_FILE_INFO info;
    info.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    // Sets the end of the file directly, growing or truncating it.
    return SetFileInformationByHandle(h_, FileEndOfFileInfo, &info, sizeof info) ? 0 : GetLastError();
  }

  uint32_t SetLastWrite(uint64_t fileTime) override {
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(fileTime);
    ft.dwHighDateTime = static_cast<DWORD>(fileTime >> 32);
    return SetFileTime(h_, nullptr, nullptr, &ft) ? 0 : GetLastError();
  }

 private:
  HANDLE h_;
};

std::unique_ptr<FileStream> Open(std::u16string_view path, DWORD access, DWORD disposition, DWORD flags,
                                 uint32_t& error) {
  HANDLE h = CreateFileW(Wide(path).c_str(), access, FILE_SHARE_READ, nullptr, disposition, flags, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    error = GetLastError();
    return nullptr;
  }
  error = 0;
  return std::make_unique<Win32FileStream>(h);
}

}  // namespace

std::unique_ptr<FileStream> Win32FileStreams::OpenRead(std::u16string_view path, uint32_t& error) {
  return Open(path, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, error);
}

std::unique_ptr<FileStream> Win32FileStreams::Create(std::u16string_view path, uint32_t& error) {
  return Open(path, GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, error);
}

std::unique_ptr<FileStream> Win32FileStreams::OpenUpdate(std::u16string_view path, uint32_t& error) {
  return Open(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, error);
}

}  // namespace zn::platform
