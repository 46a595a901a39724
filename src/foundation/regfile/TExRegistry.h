#pragma once
// The registry accessor for whole subtrees: export to and import from registry files (REGEDIT4
// or Version 5.00), copy and move between keys. It keeps a root (optionally of another machine), an access
// mask and a current key, like a registry key wrapper. Failures raise ERegistryException.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/regfile/RegFileForm.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"
#include "platform/Registry.h"

namespace zn::foundation {

class TExRegistry {
 public:
  enum class ExportForm {
    Regedit4,            // a name or text the code page lacks fails the export
    Version5,            // always the UTF-16 form
    Regedit4OrVersion5,  // REGEDIT4 when the code page holds everything, else Version 5.00
  };

  // (key path, value name, data size, data or nullptr when values are not required, type)
  using WalkProc = std::function<void(std::u16string_view keyPath, std::u16string_view valueName,
                                      uint32_t dataSize, const uint8_t* data, uint32_t type)>;

  explicit TExRegistry(platform::Platform& platform);
  // Without a file system only the stream forms of export and import work.
  TExRegistry(platform::Registry& registry, const platform::CodePage& codePage, platform::FileSystem* files);
  ~TExRegistry();

  // The root; with a server name the root of that machine's registry ("\\" + server).
  void SetRoot(platform::RegRoot root, std::u16string_view server = {});
  platform::RegRoot RootKey() const { return root_; }
  const std::u16string& Server() const { return server_; }
  // The rights keys are opened and created with (all access unless set); its view flags
  // (KEY_WOW64_32KEY / KEY_WOW64_64KEY) also apply to the reads of a walk.
  void SetAccess(uint32_t access) { access_ = access; }
  uint32_t Access() const { return access_; }
  void SetExportForm(ExportForm form) { exportForm_ = form; }

  // Makes the key at path (below the root; a leading backslash is allowed) the current key;
  // false when it is missing and not to be created, or cannot be opened.
  bool OpenKey(std::u16string_view path, bool canCreate);
  void CloseKey();
  // The current key's path below the root; empty for the root itself.
  const std::u16string& CurrentPath() const { return currentPath_; }

  // The current key with all its values and subkeys, as a registry file in the export form
  // (REGEDIT4 unless set otherwise). The file is written only when the whole subtree has been
  // read; the stream form appends the file's bytes to exportStream.
  void ExportKey(std::u16string_view fileName);
  void ExportKey(std::string& exportStream);

  // Writes every key and value of a registry file (either form) into the registry, creating keys as needed
  // and overwriting values of the same name. What was written before an error stays written.
  // With a stream the text comes from it and fileName only names it in messages. Key lines set
  // the root (on the same machine) and the current key, so the text's last key stays current.
  void ImportRegFile(std::u16string_view fileName);
  void ImportRegFile(std::u16string_view fileName, const std::string& stream);
  // The same for a file's text (DecodeRegFileBytes), for callers that change it first.
  void ImportRegText(std::u16string_view fileName, std::u16string_view text);

  // Copies the subtree key below otherReg's current key to the same relative path below this
  // object's current key: values with their raw type and data, then each subkey. With
  // deleteSource the source values and keys are deleted once copied (a move).
  void CopyKeyFromReg(std::u16string_view key, TExRegistry& otherReg, bool deleteSource);

  // Depth first over the current key: walkProc once per value, or once with an empty name, size
  // 0 and type 0 for a key without values. Keys that cannot be opened are left out; a failure
  // of walkProc for one value leaves that value out and the walk goes on.
  void Walk(bool valuesRequired, const WalkProc& walkProc);

  // Stores raw bytes with an explicit type in the current key.
  void WriteTypedBinaryData(std::u16string_view valueName, uint32_t type, uint32_t size, const uint8_t* data);

 private:
  class ImportSink;

  platform::Registry& Active() const;
  uint32_t ViewFlags() const;
  platform::RegistryKey* CurrentKey();
  void WalkKey(const std::u16string& path, bool valuesRequired, const WalkProc& walkProc);
  std::string ExportText();
  std::string ExportText(RegFileForm form, bool requireLossless);
  void CopyTree(const std::u16string& sourcePath, TExRegistry& source, const std::u16string& destPath,
                bool deleteSource);

  platform::Registry& local_;
  const platform::CodePage& codePage_;
  platform::FileSystem* files_;
  std::unique_ptr<platform::Registry> remote_;
  std::u16string server_;
  platform::RegRoot root_ = platform::RegRoot::CurrentUser;
  uint32_t access_ = platform::kKeyAllAccess;
  ExportForm exportForm_ = ExportForm::Regedit4;
  std::u16string currentPath_;
  std::unique_ptr<platform::RegistryKey> currentKey_;
};

}  // namespace zn::foundation
