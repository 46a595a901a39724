/*
 * Builds a ZIP archive through a VolumeWriter and writes the central directory and end records on
 * Close. WriteEntry reads up to two blocks ahead. A source that fits in one block goes to
 * WriteSmall, which knows the sizes before writing the local header. Larger sources go to
 * WriteLarge, which streams the data and patches the header afterwards. EntryOutput adds the AES
 * header, encryption and trailer, a failed entry is rewound, and AddWithAnswers lets the events
 * retry or skip a file.
 */
#include "archive/ZipWriter.h"

#include "archive/BlockDeflater.h"
#include "archive/BlockPipeline.h"
#include "archive/ByteSource.h"
#include "archive/Deflate.h"
#include "archive/DosTime.h"
#include "archive/EntryName.h"
#include "archive/WinZipAes.h"
#include "archive/WorkerPool.h"
#include "archive/ZipFormat.h"

namespace zn::archive {

namespace {

// Sources are read and compressed in 1 MiB blocks; four blocks form one segment of 4 MiB input,
// with at most 4096 segments recorded.
constexpr size_t kBlockSize = 1 << 20;
constexpr uint64_t kBlocksPerSegment = 4;
constexpr size_t kMaxSegments = 4096;
// A local header gets a Zip64 field when the file may reach 4 GiB: deflate and AES add far less
// than this margin to a file below it.
constexpr uint64_t kZip64Margin = 16 << 20;
constexpr uint32_t kDosAttributes = 0x27;  // read-only, hidden, system, archive

// Up to one block; small sources get a buffer of their own size (the hint, plus one byte to see
// the end), growing only when a file turns out larger than announced. A spare buffer of an earlier
// block is reused.
std::vector<uint8_t> ReadBlock(ByteSource& source, std::vector<uint8_t> spare = {}) {
  auto hint = source.SizeHint();
  std::vector<uint8_t> block = std::move(spare);
  // Example: a hint of 100 gives a 101-byte buffer; 100 bytes are read, the next Read returns 0,
  // and the block shrinks to 100. If the file has grown to 101 bytes or more, the full small
  // buffer is enlarged to one block and reading continues.
  block.resize(hint ? static_cast<size_t>(std::min<uint64_t>(kBlockSize, *hint + 1)) : kBlockSize);
  size_t got = 0;
  for (;;) {
    size_t n = got < block.size() ? source.Read(block.data() + got, block.size() - got) : 0;
    got += n;
    if (got == block.size() && block.size() < kBlockSize) {
      block.resize(kBlockSize);
      continue;
    }
    if (n == 0 || got == block.size()) break;
  }
  block.resize(got);
  return block;
}

}  // namespace

// The bytes of one entry on their way into the archive, encrypted when a password is set.
class EntryOutput {
 public:
  EntryOutput(VolumeWriter& out, platform::Crypto& crypto, const std::string& password) : out_(out) {
    // Without a password the bytes pass through unchanged; otherwise salt and verifier precede the
    // data.
    if (password.empty()) return;
    aes_ = std::make_unique<AesEncoder>(crypto, password);
    Raw(aes_->Header());
  }
  void Write(uint8_t* data, size_t size) {
    // Encryption happens in place, so callers must take CRCs before calling Write.
    if (aes_) aes_->Encrypt(data, size);
    out_.Write(data, size);
    // written_ counts header and trailer too, so it equals the entry's stored size.
    written_ += size;
  }
  void Finish() {
    if (aes_) Raw(aes_->Trailer());
  }
  uint64_t written() const { return written_; }

 private:
  void Raw(const std::string& bytes) {
    out_.Write(bytes.data(), bytes.size());
    written_ += bytes.size();
  }
  VolumeWriter& out_;
  std::unique_ptr<AesEncoder> aes_;
  uint64_t written_ = 0;
};

ZipWriter::ZipWriter(ArchivePorts ports, std::u16string archivePath, WriterOptions options,
                     ArchiveEvents* events)
    : ports_(ports),
      path_(std::move(archivePath)),
      options_(std::move(options)),
      events_(events ? events : &noEvents_),
      deflaters_(std::make_shared<DeflaterPool>()) {
  if (options_.level < 0 || options_.level > 9) Fail(ErrorCode::InvalidArgument, path_);
  out_ = std::make_unique<VolumeWriter>(ports_, path_, options_.volumeSize);
}

ZipWriter::~ZipWriter() = default;

void ZipWriter::CheckOpen() const {
  // After Close or Abort out_ is gone, and an earlier output failure is thrown again on every
  // call.
  if (!out_) Fail(ErrorCode::InvalidArgument, path_);
  if (out_->failure()) throw *out_->failure();
}

int ZipWriter::LevelOf(int level) const {
  // A negative level means the writer's own level; for example, 12 becomes 9.
  return level < 0 ? options_.level : std::min(level, 9);
}

void ZipWriter::SetComment(std::string_view bytes) {
  if (bytes.size() > zip::kMax16) Fail(ErrorCode::InvalidArgument, path_);
  comment_ = bytes;
}

EntryRecord ZipWriter::NewRecord(std::u16string_view storedName, uint64_t fileTime, uint32_t attributes) {
  HeaderName name = ToHeaderName(storedName);
  if (name.bytes.empty() || name.bytes.size() > zip::kMax16 / 2) Fail(ErrorCode::InvalidArgument, storedName);
  EntryRecord record;
  record.name = std::move(name.bytes);
  record.utf8 = name.utf8;
  record.fileTime = fileTime;
  record.attributes = attributes;
  // A time of 0 stamps the entry with the current local time; if no time is available, the default
  // DateTime is used.
  auto local = fileTime ? ports_.locale.LocalTimeOf(fileTime) : std::optional(ports_.locale.Now());
  DosStamp stamp = ToDos(local.value_or(platform::DateTime{}));
  record.dosTime = stamp.time;
  record.dosDate = stamp.date;
  record.encrypted = !options_.password.empty();
  return record;
}

void ZipWriter::AddFromMemory(std::u16string_view storedName, std::string_view bytes, int level) {
  CheckOpen();
  progress_.total += bytes.size();
  entryDone_ = 0;
  MemorySource source(bytes);
  WriteEntry(NewRecord(storedName, 0, 0x20), source, LevelOf(level));
}

bool ZipWriter::AddFile(std::u16string_view sourcePath, std::u16string_view storedName, int level) {
  CheckOpen();
  auto info = ports_.files.Stat(sourcePath);
  // This size only feeds progress; StoreFile checks again and fails with NotFound if the file is
  // gone.
  uint64_t size = info ? info->size : 0;
  progress_.total += size;
  bool stored = false;
  AddWithAnswers(std::u16string(sourcePath), std::u16string(storedName), LevelOf(level), size, stored);
  return stored;
}

AddResult ZipWriter::AddFiles(const FileSelection& selection) {
  CheckOpen();
  std::vector<SelectedFile> files = SelectFiles(ports_.files, selection);
  for (const auto& file : files) progress_.total += file.size;
  AddResult result;
  for (const auto& file : files) {
    bool stored = false;
    AddWithAnswers(file.path, file.storedName, file.store ? 0 : options_.level, file.size, stored);
    ++(stored ? result.stored : result.skipped);
  }
  return result;
}

void ZipWriter::AddWithAnswers(const std::u16string& path, const std::u16string& storedName, int level,
                               uint64_t size, bool& stored) {
  uint64_t doneBefore = progress_.done;
  for (;;) {
    try {
      events_->OnFileStart(storedName, size);
      StoreFile(path, storedName, level);
      events_->OnFileDone(storedName);
      stored = true;
      return;
    } catch (const ArchiveError& error) {
      if (error.code() == ErrorCode::Cancelled) throw;
      if (out_->failure()) {
        // The archive itself cannot be written: the caller hears of it, but no answer saves it.
        events_->OnFileFailure(error);
        throw;
      }
      // The failed attempt's progress is undone before the events are asked.
      progress_.done = doneBefore;
      switch (events_->OnFileFailure(error)) {
        case FailureAnswer::Retry:
          continue;
        case FailureAnswer::Skip:
          // A skipped file counts as done for progress, and stored stays false.
          progress_.done = doneBefore + size;
          return;
        case FailureAnswer::Abort:
          throw;
      }
    }
  }
}

void ZipWriter::StoreFile(const std::u16string& path, const std::u16string& storedName, int level) {
  auto info = ports_.files.Stat(path);
  if (!info || info->IsFolder()) Fail(ErrorCode::NotFound, path, 2);
  uint32_t rc = 0;
  auto file = ports_.streams.OpenRead(path, rc);
  if (!file) Fail(CodeOfSystemError(rc, ErrorCode::ReadFailed), path, rc);
  FileSource source(std::move(file), path);
  entryDone_ = 0;
  WriteEntry(NewRecord(storedName, info->lastWrite, info->attributes & kDosAttributes), source, level);
}

void ZipWriter::WriteEntry(EntryRecord record, ByteSource& source, int level) {
  VolumePos start = out_->Position();
  currentName_ = FromHeaderName(record.name, true, {});
  try {
    std::vector<uint8_t> first = ReadBlock(source);
    std::vector<uint8_t> second;
    // An empty second block means the whole source fit in one block, as a file of exactly 1 MiB
    // does, so the small path applies.
    if (first.size() == kBlockSize) second = ReadBlock(source);
    if (second.empty()) {
      WriteSmall(record, std::move(first), level);
    } else {
      WriteLarge(record, std::move(first), std::move(second), source, level);
    }
  } catch (...) {
    // Any failure, cancellation included, rewinds the output to the entry's start; the record is
    // kept only after success.
    out_->Rewind(start);
    throw;
  }
  records_.push_back(std::move(record));
}

void ZipWriter::WriteSmall(EntryRecord& record, std::vector<uint8_t> data, int level) {
  record.size = data.size();
  // The CRC is taken from the original data, before compression or encryption changes the buffer.
  record.crc = Crc32(0, data.data(), data.size());
  record.method = zip::kMethodStore;
  if (level > 0) {
    std::vector<uint8_t> packed;
    std::unique_ptr<BlockDeflater> deflater = deflaters_->Take(level);
    deflater->Compress(data.data(), data.size(), {}, true, packed);
    deflaters_->Give(std::move(deflater));
    // Deflate is kept only when it saves bytes; otherwise the entry is stored.
    if (packed.size() < data.size()) {
      data = std::move(packed);
      record.method = zip::kMethodDeflate;
    }
  }
  // With a password the stored size includes the AES overhead, which is 28 bytes at strength 3.
  record.compressedSize = data.size() + (record.encrypted ? AesOverhead(kAes256) : 0);
  std::string local = LocalHeader(record);
  out_->KeepTogether(local.size());
  record.disk = out_->Position().disk;
  record.offset = out_->Position().offset;
  out_->Write(local.data(), local.size());
  EntryOutput output(*out_, ports_.crypto, options_.password);
  output.Write(data.data(), data.size());
  output.Finish();
  Advance(record.size);
}

void ZipWriter::WriteLarge(EntryRecord& record, std::vector<uint8_t> first, std::vector<uint8_t> second,
                           ByteSource& source, int level) {
  record.method = level > 0 ? zip::kMethodDeflate : zip::kMethodStore;
  auto hint = source.SizeHint();
  // Without a hint, or from kMax32 minus 16 MiB (4278190079 bytes) up, the local header carries
  // Zip64 sizes, since the final sizes are unknown.
  record.zip64Local = !hint || *hint >= zip::kMax32 - kZip64Margin;
  std::string local = LocalHeader(record);
  out_->KeepTogether(local.size());
  VolumePos at = out_->Position();
  record.disk = at.disk;
  record.offset = at.offset;
  out_->Write(local.data(), local.size());
  EntryOutput output(*out_, ports_.crypto, options_.password);
  if (level > 0) {
    StreamDeflated(std::move(first), std::move(second), source, level, record, output);
  } else {
    StreamStored(std::move(first), std::move(second), source, record, output);
  }
  output.Finish();
  record.compressedSize = output.written();
  // A source that grew past 4 GiB after a smaller hint cannot be described by this header, so the
  // entry fails and WriteEntry rewinds it.
  if (!record.zip64Local && (record.size >= zip::kMax32 || record.compressedSize >= zip::kMax32)) {
    Fail(ErrorCode::SourceChanged);
  }
  std::string sizes = LocalSizeFields(record);
  // The header was written before the data; the CRC and sizes are now patched into it in place.
  out_->Patch({at.disk, at.offset + kLocalCrcAt}, sizes.data(), sizes.size());
  if (record.zip64Local) {
    std::string wide = LocalZip64Sizes(record);
    out_->Patch({at.disk, at.offset + LocalZip64SizesAt(record)}, wide.data(), wide.size());
  }
}

void ZipWriter::StreamStored(std::vector<uint8_t> first, std::vector<uint8_t> second, ByteSource& source,
                             EntryRecord& record, EntryOutput& out) {
  std::vector<uint8_t> block = std::move(first);
  std::vector<uint8_t> next = std::move(second);
  while (!block.empty()) {
    record.crc = Crc32(record.crc, block.data(), block.size());
    record.size += block.size();
    out.Write(block.data(), block.size());
    Advance(block.size());
    block = std::move(next);
    // Another block is read only after a full one, because a short block was the source's last.
    next = block.size() == kBlockSize ? ReadBlock(source) : std::vector<uint8_t>();
  }
}

void ZipWriter::StreamDeflated(std::vector<uint8_t> first, std::vector<uint8_t> second, ByteSource& source,
                               int level, EntryRecord& record, EntryOutput& out) {
  if (!pool_)
    pool_ = std::make_unique<WorkerPool>(options_.threads ? options_.threads : WorkerPool::DefaultThreads());
  SegmentRecorder segments(kBlockSize, kBlocksPerSegment, kMaxSegments);
  BlockPipeline pipeline(*pool_, deflaters_, level, segments);
  auto collect = [&] {
    CompressedBlock block = pipeline.Next();
    // Crc32Combine extends the running CRC by this block's CRC over inputSize bytes, so blocks
    // must be taken in input order.
    record.crc = Crc32Combine(record.crc, block.crc, block.inputSize);
    record.size += block.inputSize;
    out.Write(block.data.data(), block.data.size());
    Advance(block.inputSize);
    pipeline.Recycle(std::move(block));
  };
  std::vector<uint8_t> current = std::move(first);
  std::vector<uint8_t> next = std::move(second);
  for (;;) {
    // One block of lookahead tells whether the current block is the last, which Submit needs.
    bool last = next.empty();
    while (pipeline.Full()) collect();
    pipeline.Submit(std::move(current), last);
    if (last) break;
    current = std::move(next);
    next = current.size() == kBlockSize ? ReadBlock(source, pipeline.SpareInput()) : std::vector<uint8_t>();
  }
  while (!pipeline.Empty()) collect();
  SegmentTable table = segments.Table();
  // A segment table is stored only when there are at least two segments.
  if (table.compressedSizes.size() >= 2) record.segments = table.Encode();
}

}  // namespace zn::archive

namespace zn::archive {

void ZipWriter::Advance(uint64_t bytes) {
  entryDone_ += bytes;
  progress_.name = currentName_;
  progress_.entryDone = entryDone_;
  progress_.done += bytes;
  // A source larger than announced raises the total, so the done count never exceeds it.
  if (progress_.done > progress_.total) progress_.total = progress_.done;
  if (!events_->OnProgress(progress_)) Fail(ErrorCode::Cancelled);
}

void ZipWriter::Close() {
  CheckOpen();
  VolumePos cdStart{};
  uint64_t cdSize = 0;
  uint64_t onLastDisk = 0;  // central records on the disk that holds the end records
  uint32_t countedDisk = 0;
  for (size_t i = 0; i < records_.size(); ++i) {
    std::string header = CentralHeader(records_[i]);
    out_->KeepTogether(header.size());
    if (i == 0) cdStart = out_->Position();
    // onLastDisk counts only the central records on the disk written most recently; a change of
    // disk restarts the count.
    if (out_->Position().disk != countedDisk) onLastDisk = 0;
    countedDisk = out_->Position().disk;
    out_->Write(header.data(), header.size());
    cdSize += header.size();
    ++onLastDisk;
  }
  if (records_.empty()) cdStart = out_->Position();
  uint64_t count = records_.size();
  // Example: 70000 entries exceed 65535, so Zip64 records are written and the classic end record
  // holds 65535 as the count.
  bool zip64 = count >= zip::kMax16 || cdSize >= zip::kMax32 || cdStart.offset >= zip::kMax32 ||
               cdStart.disk >= zip::kMax16;
  size_t endSize =
      zip::kEndSize + comment_.size() + (zip64 ? zip::kZip64EndSize + zip::kZip64LocatorSize : 0);
  out_->KeepTogether(endSize);
  VolumePos end = out_->Position();
  // If KeepTogether moved the end records to a new disk, no central record shares that disk, and
  // the Zip64 need is checked again.
  if (end.disk != countedDisk) onLastDisk = 0;
  zip64 = zip64 || end.disk >= zip::kMax16;
  std::string records;
  zip::Bytes b(records);
  if (zip64) {
    // The Zip64 end record's size field excludes its signature and the field itself: 56 - 12 = 44.
    // The locator gives the total disk count as the end disk plus one.
    b.U32(zip::kZip64EndSig).U64(zip::kZip64EndSize - 12).U16(zip::kVersionMadeBy).U16(zip::kNeedZip64);
    b.U32(end.disk).U32(cdStart.disk).U64(onLastDisk).U64(count).U64(cdSize).U64(cdStart.offset);
    b.U32(zip::kZip64LocatorSig).U32(end.disk).U64(end.offset).U32(end.disk + 1);
  }
  // Values that do not fit are clamped to all ones.
  auto clamp16 = [](uint64_t v) { return static_cast<uint16_t>(std::min<uint64_t>(v, zip::kMax16)); };
  auto clamp32 = [](uint64_t v) { return static_cast<uint32_t>(std::min<uint64_t>(v, zip::kMax32)); };
  b.U32(zip::kEndSig)
      .U16(clamp16(end.disk))
      .U16(clamp16(cdStart.disk))
      .U16(clamp16(onLastDisk))
      .U16(clamp16(count));
  b.U32(clamp32(cdSize))
      .U32(clamp32(cdStart.offset))
      .U16(static_cast<uint16_t>(comment_.size()))
      .Raw(comment_);
  out_->Write(records.data(), records.size());
  archiveSize_ = out_->BytesWritten();
  volumes_ = out_->Finish();
  // Releasing the output makes every later call fail in CheckOpen.
  out_.reset();
  pool_.reset();
}

void ZipWriter::Abort() {
  if (out_) out_->Abort();
  out_.reset();
}

}  // namespace zn::archive
