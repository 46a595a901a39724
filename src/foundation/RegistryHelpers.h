#pragma once
// Small stateless registry operations used throughout the program. Each opens the key, does one
// thing and closes it; none raises: missing keys and values give "", -1, false or empty.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Registry.h"
#include "platform/System.h"

namespace zn::foundation {

// The root of a registry helper call: 1 HKEY_CURRENT_USER, 2 HKEY_LOCAL_MACHINE,
// 3 HKEY_CLASSES_ROOT, 4 HKEY_USERS. Any other code names no root, and every operation on it fails.
enum RootCode : int { kRootCurrentUser = 1, kRootLocalMachine = 2, kRootClassesRoot = 3, kRootUsers = 4 };

// RegDataType results.
enum RegDataKind : int { kDataUnknown = 0, kDataString = 1, kDataExpandString = 2, kDataInteger = 3, kDataBinary = 4 };

class RegistryHelpers {
 public:
  RegistryHelpers(platform::Registry& registry, platform::System& system) : registry_(registry), system_(system) {}

  bool KeyExists(int root, std::u16string_view path);
  bool ValueExists(int root, std::u16string_view path, std::u16string_view name);
  int DataType(int root, std::u16string_view path, std::u16string_view name);

  std::u16string ReadString(int root, std::u16string_view path, std::u16string_view name);
  int32_t ReadInteger(int root, std::u16string_view path, std::u16string_view name);
  bool ReadBool(int root, std::u16string_view path, std::u16string_view name);
  std::vector<uint8_t> ReadRawBinary(int root, std::u16string_view path, std::u16string_view name);
  // Upper-case hex, two digits per byte, no separators.
  std::u16string ReadBinaryHex(int root, std::u16string_view path, std::u16string_view name);

  bool WriteString(int root, std::u16string_view path, std::u16string_view name, std::u16string_view value);
  bool WriteInteger(int root, std::u16string_view path, std::u16string_view name, int32_t value);
  bool WriteBool(int root, std::u16string_view path, std::u16string_view name, bool value);
  bool WriteBinary(int root, std::u16string_view path, std::u16string_view name, const std::vector<uint8_t>& bytes);
  // The UTF-16LE code units of the text (no terminator) as REG_BINARY.
  bool WriteStringAsBinary(int root, std::u16string_view path, std::u16string_view name, std::u16string_view text);

  bool DeleteValue(int root, std::u16string_view path, std::u16string_view name);
  // Deletes path\subKey with everything below it.
  bool DeleteSubKey(int root, std::u16string_view path, std::u16string_view subKey);
  // Deletes the key and everything below it, depth first; true for a blank path.
  bool DeleteKeyTree(int root, std::u16string_view path);
  bool CreateKey(int root, std::u16string_view path);
  // The names of the subkeys; the key is created first when missing.
  std::vector<std::u16string> SubKeyNames(int root, std::u16string_view path);

 private:
  // The value readers look at the 32-bit or the 64-bit view explicitly when a 32-bit program
  // runs on 64-bit Windows: the 32-bit view for paths through WOW6432Node, else the 64-bit one.
  uint32_t ValueReadAccess(std::u16string_view path);
  std::optional<platform::RegValue> ReadValue(int root, std::u16string_view path, std::u16string_view name);
  std::unique_ptr<platform::RegistryKey> Open(int root, std::u16string_view path, uint32_t access);
  std::unique_ptr<platform::RegistryKey> Create(int root, std::u16string_view path);
  bool Write(int root, std::u16string_view path, std::u16string_view name, const platform::RegValue& value);

  platform::Registry& registry_;
  platform::System& system_;
};

}  // namespace zn::foundation
