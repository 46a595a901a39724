#pragma once
// Reads an existing archive (also Zip64 and split sets): the entries and the comment, find by
// mask, read an entry into memory, test every entry, extract below a base folder. Failures of
// single entries go through ArchiveEvents::OnFileFailure; everything else throws ArchiveError.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ArchiveEvents.h"
#include "archive/ArchivePorts.h"
#include "archive/EntryInfo.h"

namespace zn::archive {

class VolumeSet;
class WorkerPool;

enum class Overwrite {
  Always,   // replace existing files (read-only ones too)
  Never,    // keep existing files, skip the entry
  IfNewer,  // replace only files older than the entry
};

// Where an entry goes. The engine fills relative (the entry's path below the base folder, or its
// bare name without folder creation); a hook may change it, or set absolute to place the file at
// a full path of its own choosing (the relative part then does not count).
struct ExtractTarget {
  std::u16string relative;
  std::u16string absolute;
};
// Called before each file is written; false skips the entry.
using ExtractNameHook = std::function<bool(const EntryInfo& entry, ExtractTarget& target)>;

struct ExtractOptions {
  std::u16string baseFolder;
  std::vector<std::u16string> masks{u"*.*"};
  // When not empty, exactly these entries (indexes into Entries()); the masks are then not used.
  std::vector<size_t> entries;
  bool recursive = true;
  bool createFolders = true;
  Overwrite overwrite = Overwrite::Always;
  ExtractNameHook nameHook;
};

struct OperationResult {
  size_t done = 0;     // entries extracted or found sound
  size_t skipped = 0;  // left out by the hook, the overwrite mode, or after a failure
  std::vector<ArchiveError> failures;
  bool ok() const { return failures.empty(); }
};

class ZipReader {
 public:
  // threads 0: one per core.
  ZipReader(ArchivePorts ports, std::u16string archivePath, ArchiveEvents* events = nullptr,
            unsigned threads = 0);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  const std::vector<EntryInfo>& Entries() const { return entries_; }
  const std::string& Comment() const { return comment_; }
  uint32_t VolumeCount() const;
  uint64_t ArchiveSize() const;

  // Bytes in the code page the archive was written with.
  void SetPassword(std::string password) { password_ = std::move(password); }
  // Whether the password fits every encrypted entry (by its verifier). True without any.
  bool CheckPassword();

  // Indexes of the entries matching the mask: a mask with a folder part is matched against the
  // whole name, one without against the bare name (recursive) or the top-level entries.
  std::vector<size_t> Find(std::u16string_view mask, bool recursive = true) const;
  std::vector<size_t> FindAll(const std::vector<std::u16string>& masks, bool recursive = true) const;

  // The entry's bytes, verified; entries above limit bytes throw InvalidArgument.
  std::string ReadToMemory(size_t index, uint64_t limit = 256u << 20);
  OperationResult Test(const std::vector<std::u16string>& masks = {u"*.*"});
  OperationResult Extract(const ExtractOptions& options);

 private:
  template <typename Work>
  void EachWithAnswers(const std::vector<size_t>& indexes, OperationResult& result, Work&& work);
  void ExtractOne(const EntryInfo& entry, const ExtractOptions& options, OperationResult& result);
  void WriteFile(const EntryInfo& entry, const std::u16string& target);
  bool Advance(const EntryInfo& entry, uint64_t bytes);
  WorkerPool* Pool();

  ArchivePorts ports_;
  std::u16string path_;
  ArchiveEvents* events_;
  ArchiveEvents noEvents_;
  unsigned threads_;
  std::unique_ptr<VolumeSet> volumes_;
  std::unique_ptr<WorkerPool> pool_;
  std::vector<EntryInfo> entries_;
  std::string comment_;
  std::string password_;
  Progress progress_;
};

}  // namespace zn::archive
