#pragma once
// The one exception type of the archive engine: what went wrong (a code the caller can test), the
// German text for the user, the file or entry concerned and the Windows error number behind it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zn::archive {

enum class ErrorCode {
  ReadFailed = 1,  // the archive or a source file cannot be read
  WriteFailed,     // the archive or a target file cannot be written
  DiskFull,
  NotFound,  // a source file or volume is missing
  AccessDenied,
  FileInUse,     // another program holds the file
  NotAnArchive,  // no end record: not a ZIP archive or cut off
  Corrupt,       // headers or data do not fit together
  Unsupported,   // compression or encryption method this engine does not read
  PasswordMissing,
  WrongPassword,
  AuthenticationFailed,  // AES authentication code does not match
  CrcMismatch,
  UnsafeName,  // the entry would land outside the base folder
  Cancelled,
  CryptoFailed,  // the system's cryptography is not available
  InvalidArgument,
  SourceChanged,  // a file grew past the size its header was prepared for
};

class ArchiveError : public std::runtime_error {
 public:
  ArchiveError(ErrorCode code, std::u16string_view fileName = {}, uint32_t nativeError = 0);

  ErrorCode code() const { return code_; }
  // The German text of the code (without the file name).
  const std::u16string& message() const { return message_; }
  const std::u16string& fileName() const { return fileName_; }
  uint32_t nativeError() const { return nativeError_; }

 private:
  ErrorCode code_;
  std::u16string message_;
  std::u16string fileName_;
  uint32_t nativeError_;
};

std::u16string ErrorText(ErrorCode code);

// The code for a Windows error number of a failed open, read or write.
ErrorCode CodeOfSystemError(uint32_t nativeError, ErrorCode otherwise);

[[noreturn]] void Fail(ErrorCode code, std::u16string_view fileName = {}, uint32_t nativeError = 0);

}  // namespace zn::archive
