#pragma once
// Registry port: keys and values under the predefined roots, with the raw data Windows stores.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zn::platform {

enum class RegRoot { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig, PerformanceData, DynData };

// Value types with their Windows numbers (REG_SZ = 1 and so on).
enum RegType : uint32_t {
  kRegNone = 0,
  kRegSz = 1,
  kRegExpandSz = 2,
  kRegBinary = 3,
  kRegDword = 4,
  kRegDwordBigEndian = 5,
  kRegLink = 6,
  kRegMultiSz = 7,
  kRegResourceList = 8,
  kRegFullResourceDescriptor = 9,
  kRegResourceRequirementsList = 10,
  kRegQword = 11,
};

// Access rights with their Windows values.
inline constexpr uint32_t kKeyRead = 0x20019;
inline constexpr uint32_t kKeyWrite = 0x20006;
inline constexpr uint32_t kKeyAllAccess = 0xF003F;
inline constexpr uint32_t kKeyWow64_64Key = 0x0100;
inline constexpr uint32_t kKeyWow64_32Key = 0x0200;

struct RegValue {
  uint32_t type = kRegNone;
  std::vector<uint8_t> data;  // as stored; strings are UTF-16LE with their terminator
  bool operator==(const RegValue&) const = default;
};

using NamedRegValue = std::pair<std::u16string, RegValue>;

class RegistryKey {
 public:
  virtual ~RegistryKey() = default;
  virtual std::vector<std::u16string> SubKeyNames() const = 0;
  // Values in the registry's enumeration order; the default value has the empty name.
  virtual std::vector<NamedRegValue> Values() const = 0;
  virtual std::optional<RegValue> ReadValue(std::u16string_view name) const = 0;
  virtual bool WriteValue(std::u16string_view name, const RegValue& value) = 0;
  virtual bool DeleteValue(std::u16string_view name) = 0;
};

class Registry {
 public:
  virtual ~Registry() = default;
  // nullptr when the key is missing or cannot be opened with the access asked for.
  virtual std::unique_ptr<RegistryKey> OpenKey(RegRoot root, std::u16string_view path, uint32_t access) = 0;
  // Opens the key, creating it and its missing parents.
  virtual std::unique_ptr<RegistryKey> CreateKey(RegRoot root, std::u16string_view path, uint32_t access) = 0;
  // Deletes one key without subkeys.
  virtual bool DeleteKey(RegRoot root, std::u16string_view path, uint32_t access) = 0;
  // The registry of another machine ("\\" + machine): a registry in which `root` names that
  // machine's root key and every other root fails to open. nullptr with the Windows error number
  // in error when the machine cannot be reached.
  virtual std::unique_ptr<Registry> ConnectRemote(std::u16string_view machine, RegRoot root, uint32_t& error) = 0;
};

// Helpers for the common value forms.
RegValue RegString(std::u16string_view text, uint32_t type = kRegSz);
RegValue RegDword(uint32_t value);
RegValue RegBinary(std::vector<uint8_t> bytes);
// The text of a REG_SZ / REG_EXPAND_SZ value up to its first NUL.
std::u16string RegValueText(const RegValue& value);
// The DWORD of a REG_DWORD value (also a REG_BINARY of four bytes); nullopt otherwise.
std::optional<uint32_t> RegValueDword(const RegValue& value);

}  // namespace zn::platform
