// The archive reader over arbitrary bytes: opening, listing, checking the password, finding,
// reading, testing and extracting must end in an ArchiveError or success, never in a crash, a hang
// or a file written outside the base folder. Files live in memory. The corpus holds sound archives
// and hostile ones (entries sharing or overlapping their bytes, names that differ between the
// headers or occur twice, a shifted segment table, a damaged AES verifier).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "archive/ZipReader.h"
#include "platform/openssl/OpenSslCrypto.h"
#include "platform/posix/PosixLocale.h"
#include "text/Case.h"

namespace {

using namespace zn;

// The fuzz input is stored under kArchive; kBase is the only place extraction may create, write or
// rename to.
const std::u16string kArchive = u"C:\\fuzz\\a.zip";
const std::u16string kBase = u"C:\\out\\";

// One function-local map serves every stream and the file system, and each input clears it first.
std::map<std::u16string, std::string>& Files() {
  static std::map<std::u16string, std::string> files;
  return files;
}

// Aborting turns any write outside kBase into a crash the fuzzer records. The prefix test ignores
// case, and a ".." anywhere in the path counts.
void RequireInsideBase(std::u16string_view path) {
  if (!text::StartsWithNoCase(path, kBase) || path.find(u"..") != std::u16string_view::npos) std::abort();
}

// Reads and writes go straight to a string held in Files(); the mutex serialises callers on
// different threads.
class MemoryStream : public platform::FileStream {
 public:
  explicit MemoryStream(std::string& bytes) : bytes_(bytes) {}
  // Several decoding threads write at once, as on a real file.
  uint32_t ReadAt(uint64_t offset, void* buffer, size_t size, size_t& got) override {
    std::lock_guard lock(mutex_);
    // Reading at or past the end succeeds with got = 0, and a read near the end returns fewer
    // bytes than asked.
    got = offset >= bytes_.size() ? 0 : std::min<size_t>(size, bytes_.size() - offset);
    if (got) std::memcpy(buffer, bytes_.data() + offset, got);
    return 0;
  }
  uint32_t WriteAt(uint64_t offset, const void* data, size_t size) override {
    std::lock_guard lock(mutex_);
    // (64u << 20) is 64 MiB. A write ending beyond it returns an error code instead of growing the
    // buffer, so declared sizes cannot make one file use more memory than that.
    if (offset + size > (64u << 20)) return 112;
    if (bytes_.size() < offset + size) bytes_.resize(offset + size);
    std::memcpy(bytes_.data() + offset, data, size);
    return 0;
  }
  std::optional<uint64_t> Size() override { return bytes_.size(); }
  uint32_t Resize(uint64_t size) override {
    std::lock_guard lock(mutex_);
    bytes_.resize(size);
    return 0;
  }
  uint32_t SetLastWrite(uint64_t) override { return 0; }

 private:
  std::string& bytes_;
  std::mutex mutex_;
};

class MemoryStreams : public platform::FileStreams {
 public:
  // A missing path gives error 2 and no stream.
  std::unique_ptr<platform::FileStream> OpenRead(std::u16string_view path, uint32_t& error) override {
    auto it = Files().find(std::u16string(path));
    error = it == Files().end() ? 2 : 0;
    return error ? nullptr : std::make_unique<MemoryStream>(it->second);
  }
  std::unique_ptr<platform::FileStream> Create(std::u16string_view path, uint32_t& error) override {
    RequireInsideBase(path);
    error = 0;
    // The assignment empties or creates the entry, and the stream keeps a reference to that map
    // value. std::map nodes stay in place while other keys are inserted.
    return std::make_unique<MemoryStream>(Files()[std::u16string(path)] = std::string());
  }
  std::unique_ptr<platform::FileStream> OpenUpdate(std::u16string_view path, uint32_t& error) override {
    return OpenRead(path, error);
  }
};

// Every folder exists and every access check passes, so the reader reaches its extraction paths.
// ReadAll always fails, and every path that would write is checked against kBase.
class MemoryFiles : public platform::FileSystem {
 public:
  bool FileExists(std::u16string_view path) override { return Files().count(std::u16string(path)) > 0; }
  bool FolderExists(std::u16string_view) override { return true; }
  std::optional<platform::FileInfo> Stat(std::u16string_view path) override {
    auto it = Files().find(std::u16string(path));
    if (it == Files().end()) return std::nullopt;
    platform::FileInfo info;
    info.size = it->second.size();
    return info;
  }
  std::optional<uint64_t> TargetSize(std::u16string_view path) override {
    auto info = Stat(path);
    return info ? std::optional(info->size) : std::nullopt;
  }
  std::optional<std::u16string> SymbolicLinkTarget(std::u16string_view) override { return std::nullopt; }
  bool SetAttributes(std::u16string_view, uint32_t) override { return true; }
  std::vector<platform::FileInfo> List(std::u16string_view, std::u16string_view) override { return {}; }
  bool CanOpen(std::u16string_view, platform::OpenCheck) override { return true; }
  bool HasAccess(std::u16string_view, uint32_t) override { return true; }
  uint32_t ReadAll(std::u16string_view, std::string&) override { return 2; }
  uint32_t WriteAll(std::u16string_view path, std::string_view) override {
    RequireInsideBase(path);
    return 0;
  }
  uint32_t MakeFolders(std::u16string_view path) override {
    // The backslash is appended so that the base folder itself passes the prefix check against
    // kBase.
    RequireInsideBase(std::u16string(path) + u"\\");
    return 0;
  }
  bool RemoveFile(std::u16string_view path) override { return Files().erase(std::u16string(path)) > 0; }
  bool RemoveFolder(std::u16string_view) override { return true; }
  // The target is checked before the source is looked up. The moved node's content becomes the
  // target's, replacing any file already there.
  bool Rename(std::u16string_view from, std::u16string_view to, bool) override {
    RequireInsideBase(to);
    auto node = Files().extract(std::u16string(from));
    if (node.empty()) return false;
    node.key() = std::u16string(to);
    Files().insert_or_assign(node.key(), std::move(node.mapped()));
    return true;
  }
  bool CopyTo(std::u16string_view, std::u16string_view, bool) override { return false; }
  bool SetCurrentFolder(std::u16string_view) override { return true; }
  std::u16string CurrentFolder() override { return u"C:\\"; }
};

class SkipAll : public archive::ArchiveEvents {
 public:
  // Skipping each failed file lets extraction go on to the remaining entries.
  archive::FailureAnswer OnFileFailure(const archive::ArchiveError&) override {
    return archive::FailureAnswer::Skip;
  }
};

}  // namespace

// Each input becomes the only file at kArchive and runs through the reader's calls in order.
// Crypto and locale are static, so they are built once for all inputs. The result is always 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Files().clear();
  Files()[kArchive] = std::string(reinterpret_cast<const char*>(data), size);
  MemoryFiles files;
  MemoryStreams streams;
  static platform::OpenSslCrypto crypto;
  static platform::PosixLocale locale;
  SkipAll events;
  try {
    archive::ZipReader reader({files, streams, crypto, locale}, kArchive, &events, 2);
    reader.UnavailableVolumes();
    reader.SetPassword("geheim");
    reader.CheckPasswordStatus();
    reader.Find(u"*.pst");
    reader.Find(u"ordner\\*.*", false);
    // At most 8 entries are read, each capped at 1 MiB (1 << 20). Each read has its own try, so
    // one failure does not skip the Test and Extract steps that follow.
    for (size_t i = 0; i < reader.Entries().size() && i < 8; ++i) {
      try {
        reader.ReadToMemory(i, 1 << 20);
      } catch (const archive::ArchiveError&) {
      }
    }
    reader.Test();
    archive::ExtractOptions options;
    options.baseFolder = kBase;
    reader.Extract(options);
  } catch (const archive::ArchiveError&) {
  }
  return 0;
}
