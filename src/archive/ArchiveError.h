#pragma once
// The one exception type of the archive engine: what went wrong (a code the caller can test), the
// German text for the user, the file or entry concerned, for damage in a split set the volume
// file it lies in, and the Windows error number behind it.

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
  NameTooLong,    // a part of the target path is longer than a file system allows
  DuplicateName,  // the target was already extracted from another entry of the same run
  VolumeMissing,  // a volume of a split set the entry needs cannot be found
};

class ArchiveError : public std::runtime_error {
 public:
  ArchiveError(ErrorCode code, std::u16string_view fileName = {}, uint32_t nativeError = 0,
               std::u16string_view volume = {});

  ErrorCode code() const { return code_; }
  // The German text of the code (without the file name).
  const std::u16string& message() const { return message_; }
  const std::u16string& fileName() const { return fileName_; }
  // The volume file of a split set the damage lies in ("x.zentrova002", or "x.zentrova002 bis
  // x.zentrova004"); empty for archives of one file and for other failures.
  const std::u16string& volume() const { return volume_; }
  uint32_t nativeError() const { return nativeError_; }

 private:
  ErrorCode code_;
  std::u16string message_;
  std::u16string fileName_;
  std::u16string volume_;
  uint32_t nativeError_;
};

std::u16string ErrorText(ErrorCode code);
// A temporary file of an interrupted extraction that the engine removed (ArchiveEvents).
std::u16string LeftoverRemovedText(std::u16string_view path);
// The text for the user: the code's text, then in brackets the file or entry and the volume,
// shown with text::Visible (names come from the archive).
std::u16string Describe(const ArchiveError& error);

// The code for a Windows error number of a failed open, read or write.
ErrorCode CodeOfSystemError(uint32_t nativeError, ErrorCode otherwise);

[[noreturn]] void Fail(ErrorCode code, std::u16string_view fileName = {}, uint32_t nativeError = 0,
                       std::u16string_view volume = {});

}  // namespace zn::archive
