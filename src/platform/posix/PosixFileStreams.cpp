/*
 * Provides file streams over POSIX descriptors and reports errno failures as the Windows codes
 * that WindowsError gives. Open, shared by the three public calls, which differ only in their open
 * flags, turns a path into a descriptor and hands it to PosixFileStream, which closes it when
 * destroyed. Reads and writes pass explicit offsets to pread and pwrite, so no shared file
 * position is kept.
 */
#include "platform/posix/PosixFileStreams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/PosixPath.h"

namespace zn::platform {

namespace {

// FILETIME (100 ns since 1601) to the Unix epoch.
constexpr uint64_t kUnixEpochFileTime = 116444736000000000ull;

class PosixFileStream : public FileStream {
 public:
  explicit PosixFileStream(int fd) : fd_(fd) {}
  ~PosixFileStream() override { close(fd_); }

  uint32_t ReadAt(uint64_t offset, void* buffer, size_t size, size_t& got) override {
    // A short read counts as success with got below size, and at end of file got is 0. Only EINTR
    // is retried.
    got = 0;
    for (;;) {
      ssize_t n = pread(fd_, buffer, size, static_cast<off_t>(offset));
      if (n >= 0) {
        got = static_cast<size_t>(n);
        return 0;
      }
      if (errno != EINTR) return WindowsError(errno);
    }
  }

  uint32_t WriteAt(uint64_t offset, const void* data, size_t size) override {
    const char* p = static_cast<const char*>(data);
    // pwrite may write less than asked, so the loop carries on from where it stopped until every
    // byte is written.
    while (size > 0) {
      ssize_t n = pwrite(fd_, p, size, static_cast<off_t>(offset));
      if (n < 0) {
        if (errno == EINTR) continue;
        return WindowsError(errno);
      }
      p += n;
      offset += static_cast<uint64_t>(n);
      size -= static_cast<size_t>(n);
    }
    return 0;
  }

  std::optional<uint64_t> Size() override {
    struct stat st;
    if (fstat(fd_, &st) != 0) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
  }

  uint32_t Resize(uint64_t size) override {
    return ftruncate(fd_, static_cast<off_t>(size)) == 0 ? 0 : WindowsError(errno);
  }

  uint32_t SetLastWrite(uint64_t fileTime) override {
    // Times before 1970 are ignored and report success. For kUnixEpochFileTime + 15000000, since
    // is 15000000, which gives 1 second and 5000000 * 100 = 500000000 nanoseconds.
    if (fileTime < kUnixEpochFileTime) return 0;
    uint64_t since = fileTime - kUnixEpochFileTime;
    struct timespec times[2];
    // UTIME_OMIT leaves the access time as it is, so only the modification time is set.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(since / 10000000);
    times[1].tv_nsec = static_cast<long>(since % 10000000) * 100;
    return futimens(fd_, times) == 0 ? 0 : WindowsError(errno);
  }

 private:
  int fd_;
};

std::unique_ptr<FileStream> Open(std::u16string_view path, int flags, uint32_t& error) {
  // O_CLOEXEC keeps the descriptor out of programs started later, and the mode applies only when
  // O_CREAT creates the file.
  int fd = open(PosixPath(path).c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = WindowsError(errno);
    return nullptr;
  }
  struct stat st;
  // Opening a folder read-only succeeds on POSIX, so a folder is closed here and reported as error
  // 5.
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    error = 5;
    return nullptr;
  }
  error = 0;
  return std::make_unique<PosixFileStream>(fd);
}

}  // namespace

std::unique_ptr<FileStream> PosixFileStreams::OpenRead(std::u16string_view path, uint32_t& error) {
  return Open(path, O_RDONLY, error);
}

std::unique_ptr<FileStream> PosixFileStreams::Create(std::u16string_view path, uint32_t& error) {
  return Open(path, O_RDWR | O_CREAT | O_TRUNC, error);
}

std::unique_ptr<FileStream> PosixFileStreams::OpenUpdate(std::u16string_view path, uint32_t& error) {
  return Open(path, O_RDWR, error);
}

}  // namespace zn::platform
