/*
 * Adapts the Windows registry API to the Registry and RegistryKey interfaces. Win32Registry opens,
 * creates and deletes keys, resolving each root through Base. It returns Win32Key objects, each
 * owning one HKEY that it closes when destroyed. A Win32Registry made by ConnectRemote holds one
 * connected remote root. Enumeration sizes its buffers from RegQueryInfoKeyW and grows them when
 * an entry outgrows the reported maximum.
 */
#include "platform/win32/Win32Registry.h"

#include <windows.h>

#include "platform/win32/Wide.h"

namespace zn::platform {

namespace {

// Returns nullptr for a value outside the listed roots.
HKEY RootHandle(RegRoot root) {
  switch (root) {
    case RegRoot::ClassesRoot: return HKEY_CLASSES_ROOT;
    case RegRoot::CurrentUser: return HKEY_CURRENT_USER;
    case RegRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
    case RegRoot::Users: return HKEY_USERS;
    case RegRoot::CurrentConfig: return HKEY_CURRENT_CONFIG;
    case RegRoot::PerformanceData: return HKEY_PERFORMANCE_DATA;
    case RegRoot::DynData: return HKEY_DYN_DATA;
  }
  return nullptr;
}

class Win32Key : public RegistryKey {
 public:
  explicit Win32Key(HKEY key) : key_(key) {}
  ~Win32Key() override { RegCloseKey(key_); }

  std::vector<std::u16string> SubKeyNames() const override {
    std::vector<std::u16string> names;
    DWORD maxLen = 0;
    if (RegQueryInfoKeyW(key_, nullptr, nullptr, nullptr, nullptr, &maxLen, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr) != ERROR_SUCCESS) {
      return names;
    }
    // The reported maximum excludes the terminating null, hence the extra unit.
    std::wstring buffer(maxLen + 1, L'\0');
    for (DWORD i = 0;; ++i) {
      DWORD len = static_cast<DWORD>(buffer.size());
      // Enumeration stops at the first result other than success or ERROR_MORE_DATA, including the
      // normal ERROR_NO_MORE_ITEMS past the last subkey.
      LONG rc = RegEnumKeyExW(key_, i, buffer.data(), &len, nullptr, nullptr, nullptr, nullptr);
      if (rc == ERROR_MORE_DATA) {
        buffer.resize(buffer.size() * 2);
        // With the unsigned index, this --i followed by the loop's ++i retries the same index,
        // even at 0.
        --i;
        continue;
      }
      if (rc != ERROR_SUCCESS) break;
      names.push_back(Narrow16(std::wstring_view(buffer.data(), len)));
    }
    return names;
  }

  std::vector<NamedRegValue> Values() const override {
    std::vector<NamedRegValue> values;
    DWORD maxName = 0, maxData = 0;
    if (RegQueryInfoKeyW(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &maxName, &maxData,
                         nullptr, nullptr) != ERROR_SUCCESS) {
      return values;
    }
    std::wstring name(maxName + 1, L'\0');
    std::vector<uint8_t> data(maxData + 2);
    for (DWORD i = 0;; ++i) {
      DWORD nameLen = static_cast<DWORD>(name.size());
      DWORD dataLen = static_cast<DWORD>(data.size());
      DWORD type = 0;
      LONG rc = RegEnumValueW(key_, i, name.data(), &nameLen, nullptr, &type, data.data(), &dataLen);
      if (rc == ERROR_MORE_DATA) {
        // A value grew since the size query: enlarge both buffers and read this index again.
        name.resize(name.size() * 2 + 16);
        data.resize(data.size() * 2 + 16);
        --i;
        continue;
      }
      if (rc != ERROR_SUCCESS) break;
      // Only the dataLen bytes actually returned are copied.
      values.emplace_back(Narrow16(std::wstring_view(name.data(), nameLen)),
                          RegValue{type, std::vector<uint8_t>(data.begin(), data.begin() + dataLen)});
    }
    return values;
  }

  std::optional<RegValue> ReadValue(std::u16string_view name) const override {
    std::wstring wname = Wide(name);
    DWORD type = 0, size = 0;
    // This first query only learns the type and size; a missing value or any error gives nullopt.
    if (RegQueryValueExW(key_, wname.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    for (;;) {
      std::vector<uint8_t> data(size);
      LONG rc = RegQueryValueExW(key_, wname.c_str(), nullptr, &type, data.data(), &size);
      // On ERROR_MORE_DATA the call has updated size to the current need, so the next pass
      // allocates that much.
      if (rc == ERROR_MORE_DATA) continue;
      if (rc != ERROR_SUCCESS) return std::nullopt;
      data.resize(size);
      return RegValue{type, std::move(data)};
    }
  }

  bool WriteValue(std::u16string_view name, const RegValue& value) override {
    // The bytes are stored exactly as given; no string terminator is added.
    return RegSetValueExW(key_, Wide(name).c_str(), 0, value.type, value.data.data(),
                          static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS;
  }

  bool DeleteValue(std::u16string_view name) override {
    return RegDeleteValueW(key_, Wide(name).c_str()) == ERROR_SUCCESS;
  }

 private:
  HKEY key_;
};

}  // namespace

// Only a connected remote instance owns a key; the predefined local roots are never closed here.
Win32Registry::~Win32Registry() {
  if (remoteKey_) RegCloseKey(static_cast<HKEY>(remoteKey_));
}

void* Win32Registry::Base(RegRoot root) const {
  // A remote instance gives null for every root except the one it connected.
  if (!remoteKey_) return RootHandle(root);
  return root == remoteRoot_ ? remoteKey_ : nullptr;
}

std::unique_ptr<RegistryKey> Win32Registry::OpenKey(RegRoot root, std::u16string_view path, uint32_t access) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(static_cast<HKEY>(Base(root)), Wide(path).c_str(), 0, access, &key) != ERROR_SUCCESS) return nullptr;
  return std::make_unique<Win32Key>(key);
}

std::unique_ptr<RegistryKey> Win32Registry::CreateKey(RegRoot root, std::u16string_view path, uint32_t access) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(static_cast<HKEY>(Base(root)), Wide(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                      &key, nullptr) != ERROR_SUCCESS) {
    return nullptr;
  }
  return std::make_unique<Win32Key>(key);
}

bool Win32Registry::DeleteKey(RegRoot root, std::u16string_view path, uint32_t access) {
  // Only the WOW64 view bits of access are passed on. RegDeleteKeyExW removes only a key that has
  // no subkeys.
  REGSAM view = access & (KEY_WOW64_32KEY | KEY_WOW64_64KEY);
  return RegDeleteKeyExW(static_cast<HKEY>(Base(root)), Wide(path).c_str(), view, 0) == ERROR_SUCCESS;
}

std::unique_ptr<Registry> Win32Registry::ConnectRemote(std::u16string_view machine, RegRoot root,
                                                       uint32_t& error) {
  HKEY key = nullptr;
  // The machine name gets the UNC prefix, so server becomes \\server.
  LONG rc = RegConnectRegistryW((L"\\\\" + Wide(machine)).c_str(), RootHandle(root), &key);
  if (rc != ERROR_SUCCESS) {
    // The failure code goes out through error; on success error is left untouched.
    error = static_cast<uint32_t>(rc);
    return nullptr;
  }
  return std::unique_ptr<Registry>(new Win32Registry(root, key));
}

}  // namespace zn::platform
