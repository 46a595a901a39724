/*
 * Wraps a platform Registry behind integer root codes. Every call maps its code with RootOf, opens
 * or creates the key, does one thing and releases the key object. Value reads go through
 * ReadValue, which picks the 32-bit or 64-bit view from the path under WOW64. Writes go through
 * Create (CreateKey with write access) rather than Open. Failures are folded into the empty, -1 or
 * false results.
 */
#include "foundation/RegistryHelpers.h"

#include <optional>
#include <string>

#include "foundation/HexText.h"
#include "text/Case.h"
#include "text/Trim.h"

namespace zn::foundation {

namespace {

// Codes 1..4 map to the four roots; anything else gives nullopt, and callers then return their
// failure value without touching the registry.
std::optional<platform::RegRoot> RootOf(int code) {
  switch (code) {
    case kRootCurrentUser: return platform::RegRoot::CurrentUser;
    case kRootLocalMachine: return platform::RegRoot::LocalMachine;
    case kRootClassesRoot: return platform::RegRoot::ClassesRoot;
    case kRootUsers: return platform::RegRoot::Users;
    default: return std::nullopt;
  }
}

bool IsString(const platform::RegValue& v) {
  return v.type == platform::kRegSz || v.type == platform::kRegExpandSz;
}

std::u16string JoinPath(std::u16string_view path, std::u16string_view name) {
  std::u16string joined(path);
  // Adds a backslash only when needed, so "Soft\" and "Soft" joined with "X" both give "Soft\X";
  // an empty path gives the name alone.
  if (!joined.empty() && joined.back() != u'\\') joined += u'\\';
  return joined + std::u16string(name);
}

}  // namespace

uint32_t RegistryHelpers::ValueReadAccess(std::u16string_view path) {
  if (!system_.IsWow64()) return platform::kKeyRead;
  // Upper-casing makes the match case-insensitive, so "Wow6432Node" also selects the 32-bit view.
  bool viaWow = text::Upper(path).find(u"WOW6432NODE") != std::u16string::npos;
  return platform::kKeyRead | (viaWow ? platform::kKeyWow64_32Key : platform::kKeyWow64_64Key);
}

std::unique_ptr<platform::RegistryKey> RegistryHelpers::Open(int root, std::u16string_view path, uint32_t access) {
  auto r = RootOf(root);
  return r ? registry_.OpenKey(*r, path, access) : nullptr;
}

std::unique_ptr<platform::RegistryKey> RegistryHelpers::Create(int root, std::u16string_view path) {
  auto r = RootOf(root);
  return r ? registry_.CreateKey(*r, path, platform::kKeyWrite) : nullptr;
}

std::optional<platform::RegValue> RegistryHelpers::ReadValue(int root, std::u16string_view path,
                                                             std::u16string_view name) {
  auto key = Open(root, path, ValueReadAccess(path));
  return key ? key->ReadValue(name) : std::nullopt;
}

bool RegistryHelpers::KeyExists(int root, std::u16string_view path) {
  return Open(root, path, platform::kKeyRead) != nullptr;
}

bool RegistryHelpers::ValueExists(int root, std::u16string_view path, std::u16string_view name) {
  auto key = Open(root, path, platform::kKeyRead);
  return key && key->ReadValue(name).has_value();
}

int RegistryHelpers::DataType(int root, std::u16string_view path, std::u16string_view name) {
  auto key = Open(root, path, platform::kKeyRead);
  if (!key) return kDataUnknown;
  auto value = key->ReadValue(name);
  if (!value) return kDataUnknown;
  switch (value->type) {
    case platform::kRegSz: return kDataString;
    case platform::kRegExpandSz: return kDataExpandString;
    case platform::kRegDword: return kDataInteger;
    case platform::kRegBinary: return kDataBinary;
    default: return kDataUnknown;
  }
}

std::u16string RegistryHelpers::ReadString(int root, std::u16string_view path, std::u16string_view name) {
  auto value = ReadValue(root, path, name);
  // Only REG_SZ and REG_EXPAND_SZ count as text; a DWORD or binary value gives "".
  return value && IsString(*value) ? platform::RegValueText(*value) : u"";
}

int32_t RegistryHelpers::ReadInteger(int root, std::u16string_view path, std::u16string_view name) {
  auto value = ReadValue(root, path, name);
  // -1 stands for a value that is missing or not a DWORD; a stored 0xFFFFFFFF also reads as -1.
  if (!value || value->type != platform::kRegDword) return -1;
  auto dword = platform::RegValueDword(*value);
  return dword ? static_cast<int32_t>(*dword) : -1;
}

bool RegistryHelpers::ReadBool(int root, std::u16string_view path, std::u16string_view name) {
  auto value = ReadValue(root, path, name);
  if (!value || value->type != platform::kRegDword) return false;
  auto dword = platform::RegValueDword(*value);
  return dword && *dword != 0;
}

std::vector<uint8_t> RegistryHelpers::ReadRawBinary(int root, std::u16string_view path, std::u16string_view name) {
  auto value = ReadValue(root, path, name);
  // Every type except the two string types and DWORD comes back as raw bytes, REG_BINARY included.
  if (!value || IsString(*value) || value->type == platform::kRegDword) return {};
  return value->data;
}

std::u16string RegistryHelpers::ReadBinaryHex(int root, std::u16string_view path, std::u16string_view name) {
  auto bytes = ReadRawBinary(root, path, name);
  return HexOfBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool RegistryHelpers::Write(int root, std::u16string_view path, std::u16string_view name,
                            const platform::RegValue& value) {
  auto key = Create(root, path);
  return key && key->WriteValue(name, value);
}

bool RegistryHelpers::WriteString(int root, std::u16string_view path, std::u16string_view name,
                                  std::u16string_view value) {
  return Write(root, path, name, platform::RegString(value));
}

bool RegistryHelpers::WriteInteger(int root, std::u16string_view path, std::u16string_view name, int32_t value) {
  // A negative value is stored by its bit pattern: -1 becomes 0xFFFFFFFF, which ReadInteger turns
  // back into -1.
  return Write(root, path, name, platform::RegDword(static_cast<uint32_t>(value)));
}

bool RegistryHelpers::WriteBool(int root, std::u16string_view path, std::u16string_view name, bool value) {
  return WriteInteger(root, path, name, value ? 1 : 0);
}

bool RegistryHelpers::WriteBinary(int root, std::u16string_view path, std::u16string_view name,
                                  const std::vector<uint8_t>& bytes) {
  return Write(root, path, name, platform::RegBinary(bytes));
}

bool RegistryHelpers::WriteStringAsBinary(int root, std::u16string_view path, std::u16string_view name,
                                          std::u16string_view text) {
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t c : text) {
    // Low byte first: "Ab" becomes 41 00 62 00.
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  return WriteBinary(root, path, name, bytes);
}

bool RegistryHelpers::DeleteValue(int root, std::u16string_view path, std::u16string_view name) {
  auto r = RootOf(root);
  auto key = r ? registry_.OpenKey(*r, path, platform::kKeyWrite) : nullptr;
  return key && key->DeleteValue(name);
}

bool RegistryHelpers::DeleteSubKey(int root, std::u16string_view path, std::u16string_view subKey) {
  // A blank subKey gives false and deletes nothing, so the call never reaches path itself.
  return !text::Trim(subKey).empty() && DeleteKeyTree(root, JoinPath(path, subKey));
}

bool RegistryHelpers::DeleteKeyTree(int root, std::u16string_view path) {
  // A blank path returns before any key is opened, so nothing is deleted and the root itself is
  // never targeted.
  if (text::Trim(path).empty()) return true;
  auto r = RootOf(root);
  auto key = Open(root, path, platform::kKeyRead);
  if (!key) return false;
  // Children go first, so each key is empty when it is deleted. The first failing child stops the
  // walk, and siblings already removed stay removed.
  for (const auto& child : key->SubKeyNames()) {
    if (!DeleteKeyTree(root, JoinPath(path, child))) return false;
  }
  // The key object is released before the key itself is deleted.
  key.reset();
  return registry_.DeleteKey(*r, path, platform::kKeyWrite);
}

bool RegistryHelpers::CreateKey(int root, std::u16string_view path) { return Create(root, path) != nullptr; }

std::vector<std::u16string> RegistryHelpers::SubKeyNames(int root, std::u16string_view path) {
  auto key = Open(root, path, platform::kKeyRead);
  // A missing key is created and then reopened for reading; when creation fails, the result is
  // empty.
  if (!key && Create(root, path)) key = Open(root, path, platform::kKeyRead);
  return key ? key->SubKeyNames() : std::vector<std::u16string>{};
}

}  // namespace zn::foundation
