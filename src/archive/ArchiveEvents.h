#pragma once
// What an archive operation tells its caller while it runs, and how the caller answers. Every
// event comes on the thread that called the operation (worker threads never call out).

#include <cstdint>
#include <string_view>

#include "archive/ArchiveError.h"

namespace zn::archive {

struct Progress {
  std::u16string_view name;  // the entry being worked on
  uint64_t entryDone = 0;
  uint64_t entrySize = 0;
  uint64_t done = 0;  // bytes of the whole operation (uncompressed)
  uint64_t total = 0;
  double Percent() const {
    return total == 0 ? 100.0 : 100.0 * static_cast<double>(done) / static_cast<double>(total);
  }
};

enum class FailureAnswer { Retry, Skip, Abort };

class ArchiveEvents {
 public:
  virtual ~ArchiveEvents() = default;
  // Before a file is stored, extracted or tested.
  virtual void OnFileStart(std::u16string_view /*name*/, uint64_t /*size*/) {}
  // At least once per MiB and at the end of every file; false stops the operation, which then
  // throws ArchiveError(Cancelled).
  virtual bool OnProgress(const Progress&) { return true; }
  // A file could not be stored, extracted or tested. Retry tries it again, Skip goes on with the
  // next file, Abort ends the operation with this error. A failure to write the archive itself
  // (disk full, a volume that cannot be written) is told here too but always ends the operation,
  // whatever the answer: the archive is then dropped and never gets its name.
  virtual FailureAnswer OnFileFailure(const ArchiveError&) { return FailureAnswer::Abort; }
  // Before the first file is extracted into a folder, the engine removes what an interrupted
  // extraction (a killed process) left there under the engine's own temporary names; each file
  // removed is told here.
  virtual void OnLeftoverRemoved(std::u16string_view /*path*/) {}
  // After a file was stored, extracted or tested successfully.
  virtual void OnFileDone(std::u16string_view /*name*/) {}
};

}  // namespace zn::archive
