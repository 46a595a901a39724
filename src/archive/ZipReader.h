#pragma once
// Reads an existing archive (also Zip64 and split sets): the entries and the comment, find by
// mask, read an entry into memory, test every entry, extract below a base folder. Failures of
// single entries go through ArchiveEvents::OnFileFailure; everything else throws ArchiveError.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ArchiveEvents.h"
#include "archive/ArchivePorts.h"
#include "archive/EntryInfo.h"

namespace zn::archive {

class EntryDecoder;
class VolumeSet;
class WorkerPool;

enum class PasswordStatus {
  Fits,     // the password opens the first encrypted entry, or nothing is encrypted
  Missing,  // entries are encrypted and no password is set
  Wrong,
};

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

// A file already extracted in the same run is never replaced by a later entry of the same name
// (letter case ignored, as on Windows): that entry fails with DuplicateName.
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
  // The volumes of a split set that could not be opened (VolumeMissing, AccessDenied, ...): the
  // entries and the comment are still read, entries that need such a volume fail.
  std::vector<ArchiveError> UnavailableVolumes() const;

  // Bytes in the code page the archive was written with.
  void SetPassword(std::string password);
  const std::string& Password() const { return password_; }
  // Whether the password fits, by the verifier of the first encrypted entry that can be read.
  // Once it fits, a later entry whose verifier disagrees is damaged (Corrupt), not a reason to
  // refuse the password.
  PasswordStatus CheckPasswordStatus();
  bool CheckPassword() { return CheckPasswordStatus() == PasswordStatus::Fits; }

  // Indexes of the entries matching the mask: a mask with a folder part is matched against the
  // whole name, one without against the bare name (recursive) or the top-level entries.
  std::vector<size_t> Find(std::u16string_view mask, bool recursive = true) const;
  std::vector<size_t> FindAll(const std::vector<std::u16string>& masks, bool recursive = true) const;

  // The entry's bytes, verified; entries above limit bytes throw InvalidArgument.
  std::string ReadToMemory(size_t index, uint64_t limit = 256u << 20);
  OperationResult Test(const std::vector<std::u16string>& masks = {u"*.*"});
  OperationResult Extract(const ExtractOptions& options);

 private:
  void FindLimits(uint64_t centralStart);
  EntryDecoder OpenDecoder(size_t index);
  template <typename Work>
  void EachWithAnswers(const std::vector<size_t>& indexes, OperationResult& result, Work&& work);
  void ExtractOne(size_t index, const ExtractOptions& options, OperationResult& result);
  void PrepareFolder(const std::u16string& folder);
  void WriteFile(const EntryInfo& entry, EntryDecoder& decoder, const std::u16string& target);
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
  // Where each entry must end: the start of the next local header or of the central directory.
  std::vector<uint64_t> limits_;
  std::string comment_;
  std::string password_;
  std::optional<PasswordStatus> passwordStatus_;
  std::optional<size_t> passwordEntry_;  // the entry the password was checked with
  Progress progress_;
  // Of the running extraction: the files written (upper case) and the folders cleaned up.
  std::set<std::u16string> extracted_;
  std::set<std::u16string> preparedFolders_;
};

}  // namespace zn::archive
