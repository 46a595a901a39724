/*
 * Implements TExRegistry over a local platform Registry and, after SetRoot with a server, a
 * connected remote one, which Active prefers. The current key is kept as a normalised path plus a
 * handle that is opened on demand. Export walks the current key depth first and feeds each value
 * to a RegFileWriter. Import decodes and parses a file, and ImportSink opens each key and writes
 * its values into it. Copying recurses over the source and destination paths together; a move
 * deletes each source value once copied and each source key after its subkeys.
 */
#include "foundation/regfile/TExRegistry.h"

#include <span>

#include "foundation/regfile/ERegistryException.h"
#include "foundation/regfile/RegFileParser.h"
#include "foundation/regfile/RegFileWriter.h"
#include "foundation/regfile/RegRootNames.h"
#include "text/Case.h"
#include "text/Numbers.h"
#include "text/Visible.h"

namespace zn::foundation {

namespace {

using namespace platform;

// When either side is empty the other is returned, so a child of the root path "" is just its own
// name.
std::u16string JoinPath(std::u16string_view parent, std::u16string_view child) {
  if (parent.empty()) return std::u16string(child);
  if (child.empty()) return std::u16string(parent);
  return std::u16string(parent) + u"\\" + std::u16string(child);
}

// Key paths are kept without leading and trailing backslashes.
std::u16string NormalPath(std::u16string_view path) {
  while (!path.empty() && path.front() == u'\\') path.remove_prefix(1);
  while (!path.empty() && path.back() == u'\\') path.remove_suffix(1);
  return std::u16string(path);
}

// Yields text such as "Unable to read " + name + " (5)".
std::u16string WithNumber(std::u16string_view text, std::u16string_view subject, uint32_t number) {
  return std::u16string(text) + std::u16string(subject) + u" (" + text::IntText(number) + u")";
}

}  // namespace

// Writes what the parser reads: keys are opened (created if missing) and become the current key.
class TExRegistry::ImportSink : public RegFileSink {
 public:
  explicit ImportSink(TExRegistry& reg) : reg_(reg) {}

  void Key(RegRoot root, std::u16string_view path) override {
    // A key line for another root switches roots on the same server, which also closes the current
    // key. The same root keeps the connection.
    if (root != reg_.root_) reg_.SetRoot(root, std::u16string(reg_.server_));
    if (!reg_.OpenKey(path, true)) {
      throw ERegistryException(u"Unable to create key " + std::u16string(RootName(root)) + u"\\" +
                               text::Visible(path));
    }
  }
  void Value(std::u16string_view name, const RegValue& value) override {
    // Writes into the key that the last Key call opened.
    reg_.WriteTypedBinaryData(name, value.type, static_cast<uint32_t>(value.data.size()), value.data.data());
  }

 private:
  TExRegistry& reg_;
};

TExRegistry::TExRegistry(Platform& platform)
    : TExRegistry(platform.registry, platform.codePage, &platform.files) {}

TExRegistry::TExRegistry(Registry& registry, const CodePage& codePage, FileSystem* files)
    : local_(registry), codePage_(codePage), files_(files) {}

TExRegistry::~TExRegistry() = default;

void TExRegistry::SetRoot(RegRoot root, std::u16string_view server) {
  // The connection is made before any member changes, so a failed connection leaves the root, the
  // server and the current key as they were.
  std::unique_ptr<Registry> remote;
  if (!server.empty()) {
    uint32_t error = 0;
    remote = local_.ConnectRemote(server, root, error);
    if (!remote)
      throw ERegistryException(WithNumber(u"Unable to connect to the registry on ", server, error));
  }
  // The old key and path belong to the previous root, so they are dropped.
  CloseKey();
  remote_ = std::move(remote);
  server_ = server;
  root_ = root;
}

Registry& TExRegistry::Active() const {
  return remote_ ? *remote_ : local_;
}

uint32_t TExRegistry::ViewFlags() const {
  // Only the WOW64 view bits are passed on to walk reads, which otherwise ask for read rights
  // alone.
  return access_ & (kKeyWow64_32Key | kKeyWow64_64Key);
}

bool TExRegistry::OpenKey(std::u16string_view path, bool canCreate) {
  std::u16string normal = NormalPath(path);
  auto key =
      canCreate ? Active().CreateKey(root_, normal, access_) : Active().OpenKey(root_, normal, access_);
  // On failure the current key and path are left unchanged.
  if (!key) return false;
  currentKey_ = std::move(key);
  currentPath_ = std::move(normal);
  return true;
}

void TExRegistry::CloseKey() {
  currentKey_.reset();
  currentPath_.clear();
}

RegistryKey* TExRegistry::CurrentKey() {
  // After CloseKey, currentPath_ is empty, so this reopens the root itself with access_.
  if (!currentKey_) currentKey_ = Active().OpenKey(root_, currentPath_, access_);
  return currentKey_.get();
}

void TExRegistry::WriteTypedBinaryData(std::u16string_view valueName, uint32_t type, uint32_t size,
                                       const uint8_t* data) {
  RegistryKey* key = CurrentKey();
  if (!key || !key->WriteValue(valueName, RegValue{type, std::vector<uint8_t>(data, data + size)})) {
    throw ERegistryException(u"Unable to set registry data for " + text::Visible(valueName));
  }
}

void TExRegistry::Walk(bool valuesRequired, const WalkProc& walkProc) {
  WalkKey(currentPath_, valuesRequired, walkProc);
}

void TExRegistry::WalkKey(const std::u16string& path, bool valuesRequired, const WalkProc& walkProc) {
  std::vector<std::u16string> subKeys;
  {
    // The handle lives in this block, so it is closed before the walk recurses and only one key of
    // the walk is open at a time.
    auto key = Active().OpenKey(root_, path, kKeyRead | ViewFlags());
    if (!key) return;
    std::vector<NamedRegValue> values = key->Values();
    // A key without values still shows itself, as an unnamed value of type 0 without data.
    if (values.empty()) values.emplace_back();
    for (const auto& [name, value] : values) {
      try {
        walkProc(path, name, static_cast<uint32_t>(value.data.size()),
                 valuesRequired ? value.data.data() : nullptr, value.type);
      } catch (const ERegistryException&) {
        // One value that cannot be handled does not stop the walk.
      }
    }
    // All values of a key are reported before any of its subkeys.
    subKeys = key->SubKeyNames();
  }
  for (const auto& name : subKeys) WalkKey(JoinPath(path, name), valuesRequired, walkProc);
}

std::string TExRegistry::ExportText() {
  switch (exportForm_) {
    case ExportForm::Regedit4:
      return ExportText(RegFileForm::Regedit4, true);
    case ExportForm::Version5:
      return ExportText(RegFileForm::Version5, true);
    case ExportForm::Regedit4OrVersion5:
      break;
  }
  // Mixed form: REGEDIT4 is tried without raising, and an empty result means it lost text, so
  // Version 5.00 is written instead.
  std::string text = ExportText(RegFileForm::Regedit4, false);
  return text.empty() ? ExportText(RegFileForm::Version5, true) : text;
}

// Without requireLossless, a REGEDIT4 text that would change a name or text comes back empty.
std::string TExRegistry::ExportText(RegFileForm form, bool requireLossless) {
  RegFileWriter writer(RootName(root_), codePage_, form);
  Walk(true,
       [&](std::u16string_view keyPath, std::u16string_view valueName, uint32_t dataSize, const uint8_t* data,
           uint32_t type) { writer.Add(keyPath, valueName, type, std::span(data, dataSize)); });
  // An empty string signals a loss so the caller can fall back; otherwise Finish raises on a loss.
  if (!requireLossless && !writer.Lossless()) return {};
  return writer.Finish();
}

void TExRegistry::ExportKey(std::string& exportStream) {
  exportStream += ExportText();
}

void TExRegistry::ExportKey(std::u16string_view fileName) {
  if (!files_) throw std::logic_error("TExRegistry without a file system");
  // The export is built fully before writing, so a failed walk or a lossy export writes no file.
  std::string bytes = ExportText();
  if (uint32_t error = files_->WriteAll(fileName, bytes)) {
    throw ERegistryException(WithNumber(u"Unable to write ", fileName, error));
  }
}

void TExRegistry::ImportRegFile(std::u16string_view fileName) {
  if (!files_) throw std::logic_error("TExRegistry without a file system");
  std::string bytes;
  // A nonzero error code from ReadAll means failure and goes into the message.
  if (uint32_t error = files_->ReadAll(fileName, bytes)) {
    throw ERegistryException(WithNumber(u"Unable to read ", fileName, error));
  }
  ImportRegFile(fileName, bytes);
}

void TExRegistry::ImportRegFile(std::u16string_view fileName, const std::string& stream) {
  ImportRegText(fileName, DecodeRegFileBytes(stream, codePage_));
}

void TExRegistry::ImportRegText(std::u16string_view fileName, std::u16string_view text) {
  ImportSink sink(*this);
  ParseRegText(text, fileName, codePage_, sink);
}

void TExRegistry::CopyKeyFromReg(std::u16string_view key, TExRegistry& otherReg, bool deleteSource) {
  // Both paths are relative to each object's current key: with the current key "Software\A", key
  // "\B\" gives "Software\A\B".
  std::u16string sourcePath = JoinPath(otherReg.currentPath_, NormalPath(key));
  std::u16string destPath = JoinPath(currentPath_, NormalPath(key));
  // The same tree means the same local Registry object, the same server (compared without case)
  // and the same root.
  bool sameTree =
      &local_ == &otherReg.local_ && text::EqualsNoCase(server_, otherReg.server_) && root_ == otherReg.root_;
  // Rejects copying a key onto itself, into its own subtree ("A" into "A\B"), or copying from the
  // root. The added backslash keeps "AB" from counting as inside "A".
  if (sameTree && (text::EqualsNoCase(destPath, sourcePath) ||
                   text::StartsWithNoCase(destPath, sourcePath + u"\\") || sourcePath.empty())) {
    throw ERegistryException(u"Unable to copy a key into itself: " + sourcePath);
  }
  CopyTree(sourcePath, otherReg, destPath, deleteSource);
}

void TExRegistry::CopyTree(const std::u16string& sourcePath, TExRegistry& source,
                           const std::u16string& destPath, bool deleteSource) {
  std::vector<std::u16string> subKeys;
  {
    // The source gets write rights only for a move, plus its own view flags.
    uint32_t rights = (deleteSource ? kKeyRead | kKeyWrite : kKeyRead) | source.ViewFlags();
    auto from = source.Active().OpenKey(source.root_, sourcePath, rights);
    if (!from) throw ERegistryException(u"Unable to open source " + sourcePath);
    auto to = Active().CreateKey(root_, destPath, access_);
    if (!to) throw ERegistryException(u"Unable to open destination");
    // Values of the same name at the destination are overwritten, and a move deletes each source
    // value right after copying it.
    for (const auto& [name, value] : from->Values()) {
      if (!to->WriteValue(name, value)) throw ERegistryException(u"Unable to copy value");
      if (deleteSource && !from->DeleteValue(name)) throw ERegistryException(u"Unable to delete moved value");
    }
    // Both handles close at the end of the block, before the recursion, so the source key is not
    // held open when it is deleted.
    subKeys = from->SubKeyNames();
  }
  for (const auto& name : subKeys) {
    CopyTree(JoinPath(sourcePath, name), source, JoinPath(destPath, name), deleteSource);
  }
  // Runs after all subkeys have been moved, so keys are deleted from the bottom up.
  if (deleteSource && !source.Active().DeleteKey(source.root_, sourcePath, source.access_)) {
    throw ERegistryException(u"Unable to delete moved key");
  }
}

}  // namespace zn::foundation
