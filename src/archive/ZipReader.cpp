/*
 * Opens an archive through a VolumeSet, reads its central directory, and works out how far each
 * entry's data may reach. It then serves lookups, in-memory reads, tests and extraction. Every
 * read goes through OpenDecoder, which consults a cached password check made on a single encrypted
 * entry. Test and Extract run their per-entry work in EachWithAnswers, which keeps progress and
 * turns entry failures into retry, skip or abort answers. Extraction writes through a temporary
 * name, and extracted_ and preparedFolders_ hold per-run state that Extract clears first.
 */
#include "archive/ZipReader.h"

#include <algorithm>

#include "archive/CentralDirectory.h"
#include "archive/EntryDecoder.h"
#include "archive/ExtractTemp.h"
#include "archive/FileSelection.h"
#include "archive/VolumeSet.h"
#include "archive/WorkerPool.h"
#include "platform/portable/Wildcard.h"
#include "text/Case.h"

namespace zn::archive {

namespace {

constexpr uint32_t kDosAttributes = 0x27;
constexpr uint32_t kKeptAttributes = 0x07;  // read-only, hidden, system: worth putting back

bool HasFolderPart(std::u16string_view mask) {
  return mask.find_first_of(u"\\/") != std::u16string_view::npos;
}

}  // namespace

ZipReader::ZipReader(ArchivePorts ports, std::u16string archivePath, ArchiveEvents* events, unsigned threads)
    : ports_(ports), path_(std::move(archivePath)), events_(events ? events : &noEvents_), threads_(threads) {
  volumes_ = std::make_unique<VolumeSet>(ports_, path_);
  try {
    CentralDirectory cd = ReadCentralDirectory(*volumes_);
    entries_ = std::move(cd.entries);
    comment_ = std::move(cd.comment);
    FindLimits(cd.start);
  } catch (const ArchiveError& e) {
    // An error naming neither a file nor a volume is raised again with the archive's path, keeping
    // its code and native error; other errors pass through unchanged.
    if (e.fileName().empty() && e.volume().empty()) Fail(e.code(), path_, e.nativeError());
    throw;
  }
}

ZipReader::~ZipReader() = default;

uint32_t ZipReader::VolumeCount() const {
  return volumes_->count();
}
uint64_t ZipReader::ArchiveSize() const {
  return volumes_->TotalSize();
}
std::vector<ArchiveError> ZipReader::UnavailableVolumes() const {
  return volumes_->Unavailable();
}

// Each entry may use the bytes up to the next local header in the archive, the last one up to the
// central directory. Of entries that claim the same local header only the first in the central
// directory gets room; the others end where they begin and are refused as damaged.
void ZipReader::FindLimits(uint64_t centralStart) {
  std::vector<std::pair<uint64_t, size_t>> starts;
  for (size_t i = 0; i < entries_.size(); ++i) {
    // Entries whose position cannot be resolved are left out here and keep limit 0.
    if (auto at = volumes_->Position(entries_[i].disk, entries_[i].localOffset)) starts.emplace_back(*at, i);
  }
  std::sort(starts.begin(), starts.end(), [](const auto& a, const auto& b) {
    // Equal positions put the higher index first, so the lowest index ends up last in its group
    // and alone gets the next distinct position. For example, entries 0 and 1 at 100 and entry 2
    // at 500 sort as (100,1), (100,0), (500,2). That gives limits 100 and 500, and for entry 2 the
    // total size cut to the central directory start.
    return a.first != b.first ? a.first < b.first : a.second > b.second;
  });
  limits_.assign(entries_.size(), 0);
  for (size_t k = 0; k < starts.size(); ++k) {
    uint64_t at = starts[k].first;
    uint64_t limit = k + 1 < starts.size() ? starts[k + 1].first : volumes_->TotalSize();
    // Only entries that start before the central directory are cut at its start.
    if (at < centralStart) limit = std::min(limit, centralStart);
    limits_[starts[k].second] = limit;
  }
}

WorkerPool* ZipReader::Pool() {
  // The pool is built on first use, so listing or reading the directory alone starts no threads.
  if (!pool_) pool_ = std::make_unique<WorkerPool>(threads_ ? threads_ : WorkerPool::DefaultThreads());
  return pool_.get();
}

void ZipReader::SetPassword(std::string password) {
  password_ = std::move(password);
  // Both caches belong to the old password and are dropped.
  passwordStatus_.reset();
  passwordEntry_.reset();
}

PasswordStatus ZipReader::CheckPasswordStatus() {
  if (passwordStatus_) return *passwordStatus_;
  PasswordStatus status = PasswordStatus::Fits;
  // The first encrypted entry that either opens or reports WrongPassword settles the result. If
  // every encrypted entry fails for other reasons, the result stays Fits and no entry is recorded.
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].encrypted) continue;
    if (password_.empty()) {
      status = PasswordStatus::Missing;
      break;
    }
    try {
      EntryDecoder(ports_, *volumes_, entries_[i], password_, limits_[i]).Open();
      passwordEntry_ = i;
      break;
    } catch (const ArchiveError& e) {
      if (e.code() == ErrorCode::WrongPassword) {
        status = PasswordStatus::Wrong;
        break;
      }
      // Damaged, not supported or in a missing volume: this entry cannot tell, the next one does.
    }
  }
  passwordStatus_ = status;
  return status;
}

EntryDecoder ZipReader::OpenDecoder(size_t index) {
  EntryDecoder decoder(ports_, *volumes_, entries_[index], password_, limits_[index]);
  // This is true only when the password was already confirmed on a different entry. The entry used
  // for the check, and every entry when no check succeeded, is opened without that knowledge.
  bool known = entries_[index].encrypted && CheckPasswordStatus() == PasswordStatus::Fits && passwordEntry_ &&
               *passwordEntry_ != index;
  decoder.Open(known);
  return decoder;
}

std::vector<size_t> ZipReader::Find(std::u16string_view mask, bool recursive) const {
  std::vector<size_t> found;
  bool whole = HasFolderPart(mask);
  for (size_t i = 0; i < entries_.size(); ++i) {
    const EntryInfo& e = entries_[i];
    bool match = whole ? platform::WildcardMatch(e.name, mask, recursive)
                       : (recursive || e.StoredPath().empty()) && platform::WildcardMatch(e.FileName(), mask);
    if (match) found.push_back(i);
  }
  return found;
}

std::vector<size_t> ZipReader::FindAll(const std::vector<std::u16string>& masks, bool recursive) const {
  // A flag per entry merges the masks' results, so an entry matched twice appears once and the
  // result stays in archive order.
  std::vector<bool> chosen(entries_.size());
  for (const auto& mask : masks) {
    for (size_t i : Find(mask, recursive)) chosen[i] = true;
  }
  std::vector<size_t> found;
  for (size_t i = 0; i < chosen.size(); ++i) {
    if (chosen[i]) found.push_back(i);
  }
  return found;
}

bool ZipReader::Advance(const EntryInfo& entry, uint64_t bytes) {
  progress_.name = entry.name;
  progress_.entrySize = entry.size;
  progress_.entryDone += bytes;
  progress_.done += bytes;
  return events_->OnProgress(progress_);
}

std::string ZipReader::ReadToMemory(size_t index, uint64_t limit) {
  const EntryInfo& entry = entries_.at(index);
  // The check comes before reserving, so a large declared size is refused without allocating; the
  // default limit is 256 MiB.
  if (entry.size > limit) Fail(ErrorCode::InvalidArgument, entry.name);
  std::string bytes;
  bytes.reserve(static_cast<size_t>(entry.size));
  progress_ = Progress{};
  progress_.total = entry.size;
  // The sink ignores the offset and appends in the order the decoder calls it.
  OpenDecoder(index).Decode([&](uint64_t, const uint8_t* data,
                                size_t size) { bytes.append(reinterpret_cast<const char*>(data), size); },
                            [&](uint64_t n) { return Advance(entry, n); });
  return bytes;
}

template <typename Work>
void ZipReader::EachWithAnswers(const std::vector<size_t>& indexes, OperationResult& result, Work&& work) {
  progress_ = Progress{};
  for (size_t i : indexes) progress_.total += entries_[i].size;
  for (size_t i : indexes) {
    const EntryInfo& entry = entries_[i];
    uint64_t doneBefore = progress_.done;
    for (;;) {
      // A retry restarts the entry's progress from where the entry began.
      progress_.done = doneBefore;
      progress_.entryDone = 0;
      try {
        events_->OnFileStart(entry.name, entry.size);
        work(i);
        events_->OnFileDone(entry.name);
        break;
      } catch (const ArchiveError& error) {
        // Cancellation always ends the run and is never offered to the events as a failure.
        if (error.code() == ErrorCode::Cancelled) throw;
        FailureAnswer answer = events_->OnFileFailure(error);
        if (answer == FailureAnswer::Retry) continue;
        if (answer == FailureAnswer::Abort) throw;
        // Any answer other than Retry or Abort records the failure and moves on.
        result.failures.push_back(error);
        break;
      }
    }
    // Progress advances by the declared size whether the entry succeeded or failed.
    progress_.done = doneBefore + entry.size;
  }
}

OperationResult ZipReader::Test(const std::vector<std::u16string>& masks) {
  OperationResult result;
  std::vector<size_t> files;
  for (size_t i : FindAll(masks)) {
    if (!entries_[i].folder) files.push_back(i);
  }
  EachWithAnswers(files, result, [&](size_t index) {
    const EntryInfo& entry = entries_[index];
    OpenDecoder(index).DecodeParallel(
        Pool(), [](uint64_t, const uint8_t*, size_t) {}, [&](uint64_t n) { return Advance(entry, n); });
    ++result.done;
  });
  return result;
}

OperationResult ZipReader::Extract(const ExtractOptions& options) {
  OperationResult result;
  // Explicit indexes are all checked before anything is written, so one bad index fails the whole
  // call.
  for (size_t i : options.entries)
    if (i >= entries_.size()) Fail(ErrorCode::InvalidArgument);
  extracted_.clear();
  preparedFolders_.clear();
  EachWithAnswers(options.entries.empty() ? FindAll(options.masks, options.recursive) : options.entries, result,
                  [&](size_t index) { ExtractOne(index, options, result); });
  return result;
}

void ZipReader::ExtractOne(size_t index, const ExtractOptions& options, OperationResult& result) {
  const EntryInfo& entry = entries_[index];
  if (entry.folder && !options.createFolders) return;
  ExtractTarget target;
  target.relative = options.createFolders ? entry.name : std::u16string(entry.FileName());
  if (options.nameHook && !options.nameHook(entry, target)) {
    ++result.skipped;
    return;
  }
  // An absolute path set by the hook wins; otherwise the relative path must pass SafeRelativePath
  // and is placed below the base folder.
  std::u16string full = target.absolute;
  if (full.empty()) {
    auto safe = SafeRelativePath(target.relative);
    if (!safe) Fail(ErrorCode::UnsafeName, entry.name);
    full = WithSeparator(options.baseFolder) + *safe;
  }
  if (!NamePartsFit(full)) Fail(ErrorCode::NameTooLong, entry.name);
  if (entry.folder) {
    if (uint32_t rc = ports_.files.MakeFolders(full))
      Fail(CodeOfSystemError(rc, ErrorCode::WriteFailed), full, rc);
    ++result.done;
    return;
  }
  // Damage and the password come first: an entry that shares its bytes with others is damaged,
  // whatever its name.
  EntryDecoder decoder = OpenDecoder(index);
  std::u16string key = text::Upper(full);
  if (extracted_.count(key)) Fail(ErrorCode::DuplicateName, entry.name);
  if (auto existing = ports_.files.Stat(full)) {
    // Never always keeps the existing file. IfNewer keeps it when the entry has a time and the
    // file is at least as new, so an entry with time 0 is written anyway.
    bool keep = options.overwrite == Overwrite::Never ||
                (options.overwrite == Overwrite::IfNewer && entry.fileTime != 0 &&
                 existing->lastWrite >= entry.fileTime);
    if (keep) {
      ++result.skipped;
      return;
    }
  }
  PrepareFolder(std::u16string(FolderPart(full)));
  WriteFile(entry, decoder, full);
  // The name is recorded only after a successful write, so a failed entry can be retried under the
  // same name.
  extracted_.insert(std::move(key));
  ++result.done;
}

// Creates the folder and, the first time the run writes there, removes what an interrupted
// extraction left behind under our temporary names.
void ZipReader::PrepareFolder(const std::u16string& folder) {
  if (!folder.empty()) {
    if (uint32_t rc = ports_.files.MakeFolders(folder))
      Fail(CodeOfSystemError(rc, ErrorCode::WriteFailed), folder, rc);
  }
  // The key is upper-cased, so leftovers are swept once per folder whatever its letter case; the
  // empty folder is swept too, though not created.
  if (!preparedFolders_.insert(text::Upper(folder)).second) return;
  RemoveExtractLeftovers(ports_.files, folder,
                         [&](std::u16string_view path) { events_->OnLeftoverRemoved(path); });
}

// Written under a short temporary name in the target's folder and renamed only after every check
// passed, so a damaged entry never replaces an existing file.
void ZipReader::WriteFile(const EntryInfo& entry, EntryDecoder& decoder, const std::u16string& target) {
  uint32_t number = 0;  // stays 0 when the random source fails: still our name, just less unique
  ports_.crypto.Random(reinterpret_cast<uint8_t*>(&number), sizeof number);
  std::u16string temp = ExtractTempName(FolderPart(target), number);
  uint32_t rc = 0;
  auto file = ports_.streams.Create(temp, rc);
  if (!file) Fail(CodeOfSystemError(rc, ErrorCode::WriteFailed), target, rc);
  try {
    decoder.DecodeParallel(
        Pool(),
        [&](uint64_t offset, const uint8_t* data, size_t size) {
          // Pieces are placed by their offset rather than appended.
          if (uint32_t e = file->WriteAt(offset, data, size))
            Fail(CodeOfSystemError(e, ErrorCode::WriteFailed), target, e);
        },
        [&](uint64_t n) { return Advance(entry, n); });
    if (entry.fileTime) file->SetLastWrite(entry.fileTime);
    file.reset();
    // An existing target is set to normal attributes first, so a read-only file can be replaced.
    if (ports_.files.FileExists(target)) ports_.files.SetAttributes(target, platform::kAttrNormal);
    if (!ports_.files.Rename(temp, target, true)) {
      // A target that exists but cannot be opened exclusively is reported as in use rather than as
      // a plain write failure.
      bool inUse = ports_.files.FileExists(target) &&
                   !ports_.files.CanOpen(target, platform::OpenCheck::ReadExclusive);
      Fail(inUse ? ErrorCode::FileInUse : ErrorCode::WriteFailed, target, inUse ? 32 : 0);
    }
  } catch (...) {
    // Any failure, cancellation included, closes and removes the temporary file before the error
    // is passed on.
    file.reset();
    ports_.files.RemoveFile(temp);
    throw;
  }
  if (entry.attributes & kKeptAttributes)
    ports_.files.SetAttributes(target, entry.attributes & kDosAttributes);
}

}  // namespace zn::archive
