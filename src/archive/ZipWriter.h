#pragma once
// Writes a new ZIP archive: entries from memory, single files or file selections, deflate levels
// 0-9, optional WinZip AES-256 of every entry, Zip64 only where needed, optional split volumes,
// an archive comment. Large entries are compressed on all cores. Memory stays at a few MiB per
// thread, whatever the sizes. The archive appears under its name only when Close succeeds; after
// a failure to write the archive itself every later call, Close included, throws that failure.
// Throws ArchiveError.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ArchiveEvents.h"
#include "archive/ArchivePorts.h"
#include "archive/FileSelection.h"
#include "archive/Headers.h"
#include "archive/VolumeWriter.h"

namespace zn::archive {

class ByteSource;
class DeflaterPool;
class WorkerPool;

struct WriterOptions {
  int level = 5;            // 0 = store, 1-9 deflate
  std::string password;     // empty: no encryption; bytes in the caller's code page
  uint64_t volumeSize = 0;  // largest volume in bytes; 0 = one file
  unsigned threads = 0;     // 0 = one per core
};

struct AddResult {
  size_t stored = 0;
  size_t skipped = 0;  // failed files the caller chose to skip
};

class ZipWriter {
 public:
  ZipWriter(ArchivePorts ports, std::u16string archivePath, WriterOptions options,
            ArchiveEvents* events = nullptr);
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // The archive comment: 8-bit text of at most 65535 bytes.
  void SetComment(std::string_view bytes);
  // level -1: the archive's level.
  void AddFromMemory(std::u16string_view storedName, std::string_view bytes, int level = -1);
  // Failures go to OnFileFailure; false when the caller skipped the file.
  bool AddFile(std::u16string_view sourcePath, std::u16string_view storedName, int level = -1);
  AddResult AddFiles(const FileSelection& selection);
  // Writes the central directory and the end records and gives the archive its name.
  void Close();
  // Drops everything written; nothing remains under the archive's name.
  void Abort();

  size_t EntryCount() const { return records_.size(); }
  // After Close.
  uint32_t VolumeCount() const { return volumes_; }
  uint64_t ArchiveSize() const { return archiveSize_; }

 private:
  void AddWithAnswers(const std::u16string& path, const std::u16string& storedName, int level, uint64_t size,
                      bool& stored);
  void StoreFile(const std::u16string& path, const std::u16string& storedName, int level);
  void WriteEntry(EntryRecord record, ByteSource& source, int level);
  void WriteSmall(EntryRecord& record, std::vector<uint8_t> data, int level);
  void WriteLarge(EntryRecord& record, std::vector<uint8_t> first, std::vector<uint8_t> second,
                  ByteSource& source, int level);
  void StreamStored(std::vector<uint8_t> first, std::vector<uint8_t> second, ByteSource& source,
                    EntryRecord& record, class EntryOutput& out);
  void StreamDeflated(std::vector<uint8_t> first, std::vector<uint8_t> second, ByteSource& source, int level,
                      EntryRecord& record, class EntryOutput& out);
  void Advance(uint64_t bytes);
  EntryRecord NewRecord(std::u16string_view storedName, uint64_t fileTime, uint32_t attributes);
  void CheckOpen() const;
  int LevelOf(int level) const;

  ArchivePorts ports_;
  std::u16string path_;
  WriterOptions options_;
  ArchiveEvents* events_;
  ArchiveEvents noEvents_;
  std::unique_ptr<VolumeWriter> out_;
  std::unique_ptr<WorkerPool> pool_;
  std::shared_ptr<DeflaterPool> deflaters_;
  std::vector<EntryRecord> records_;
  std::string comment_;
  Progress progress_;
  uint64_t entryDone_ = 0;
  std::u16string currentName_;
  uint32_t volumes_ = 0;
  uint64_t archiveSize_ = 0;
};

}  // namespace zn::archive
