/*
 * Sends each setting read or write either to the vendor key under the current-user registry root,
 * through RegistryHelpers, or to the ZNPrefs section of an INI file. The choice is made on every
 * call by whether the ini argument is blank. INI access goes through ReadIni and WriteIni, which
 * build a fresh TTheIniFile each time, so the two backends share only the platform. In INI files
 * integers are stored as decimal text and booleans as "1" or "0".
 */
#include "foundation/SettingsStore.h"

#include "foundation/TheIniFile.h"
#include "text/Case.h"
#include "text/Numbers.h"
#include "text/Trim.h"

namespace zn::foundation {

namespace {

// Whitespace counts as blank, so " " also selects the registry.
bool UsesRegistry(std::u16string_view ini) { return text::Trim(ini).empty(); }

}  // namespace

SettingsStore::SettingsStore(platform::Platform& platform)
    : platform_(platform), registry_(platform.registry, platform.system) {}

std::optional<std::u16string> SettingsStore::ReadIni(std::u16string_view key, std::u16string_view ini) {
  std::u16string path = text::Trim(ini);
  // A missing file returns at once, before SetOpen can probe the path by creating and removing it.
  if (!platform_.files.FileExists(path)) return std::nullopt;
  TTheIniFile file(platform_);
  file.IniLocation = loUser;
  file.IniFileName = path;
  file.Section = kPrefsSection;
  file.SetOpen(true);
  std::u16string value = file.RStr(key);
  // RStr leaves 0 only for a non-empty entry, so an empty entry and a failed read both come back
  // as nullopt.
  bool present = file.ErrorCode() == 0;
  file.SetOpen(false);
  if (!present || value == u"INIERROR") return std::nullopt;
  return value;
}

bool SettingsStore::WriteIni(std::u16string_view key, std::u16string_view value, std::u16string_view ini) {
  try {
    TTheIniFile file(platform_);
    file.IniLocation = loUser;
    file.IniFileName = text::Trim(ini);
    file.SetOpen(true);
    // SetOpen raises nothing; it leaves Open false when a read-only flag cannot be cleared or the
    // file cannot be created.
    if (!file.Open()) return false;
    file.Section = kPrefsSection;
    // WStr can throw EIniFileError, a runtime_error, from a failed load or store; the catch below
    // turns that into false.
    file.WStr(key, value);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::u16string SettingsStore::ReadSettingString(std::u16string_view key, std::u16string_view ini) {
  if (!UsesRegistry(ini)) return ReadIni(key, ini).value_or(u"");
  if (!registry_.ValueExists(kRootCurrentUser, kVendorKey, key)) return u"";
  int type = registry_.DataType(kRootCurrentUser, kVendorKey, key);
  // Registry values are read by their stored type; an integer comes back as decimal text, and any
  // other type as "".
  if (type == kDataString || type == kDataExpandString) return registry_.ReadString(kRootCurrentUser, kVendorKey, key);
  if (type == kDataInteger) return text::IntText(registry_.ReadInteger(kRootCurrentUser, kVendorKey, key));
  return u"";
}

int32_t SettingsStore::ReadSettingInteger(std::u16string_view key, std::u16string_view ini) {
  if (UsesRegistry(ini)) return registry_.ReadInteger(kRootCurrentUser, kVendorKey, key);
  // A missing entry and a non-numeric entry both give -1, so a stored -1 cannot be told apart from
  // an absent one.
  return text::ParseInt(ReadIni(key, ini).value_or(u"-1")).value_or(-1);
}

bool SettingsStore::ReadSettingBool(std::u16string_view key, std::u16string_view ini) {
  if (UsesRegistry(ini)) return registry_.ReadBool(kRootCurrentUser, kVendorKey, key);
  // Only the exact text "1" is true; "0", "true", an empty entry and a missing file are all false.
  return ReadIni(key, ini) == u"1";
}

bool SettingsStore::WriteSettingString(std::u16string_view key, std::u16string_view value, std::u16string_view ini) {
  if (UsesRegistry(ini)) return registry_.WriteString(kRootCurrentUser, kVendorKey, key, value);
  return WriteIni(key, value, ini);
}

bool SettingsStore::WriteSettingInteger(std::u16string_view key, int32_t value, std::u16string_view ini) {
  if (UsesRegistry(ini)) return registry_.WriteInteger(kRootCurrentUser, kVendorKey, key, value);
  return WriteIni(key, text::IntText(value), ini);
}

bool SettingsStore::WriteSettingBool(std::u16string_view key, bool value, std::u16string_view ini) {
  if (UsesRegistry(ini)) return registry_.WriteBool(kRootCurrentUser, kVendorKey, key, value);
  return WriteIni(key, value ? u"1" : u"0", ini);
}

bool SettingsStore::SettingExists(std::u16string_view key, std::u16string_view ini) {
  if (UsesRegistry(ini)) return registry_.ValueExists(kRootCurrentUser, kVendorKey, key);
  auto value = ReadIni(key, ini);
  return value && !value->empty();
}

// Works on the registry only; there is no INI variant.
bool SettingsStore::DeleteSetting(std::u16string_view key) {
  return registry_.DeleteValue(kRootCurrentUser, kVendorKey, key);
}

void SettingsStore::ResetHints() {
  // The key is opened for reading only to list the value names; each write goes through
  // WriteSettingBool with the default ini, so it lands in the registry.
  auto key = platform_.registry.OpenKey(platform::RegRoot::CurrentUser, kVendorKey, platform::kKeyRead);
  if (!key) return;
  for (const auto& [name, value] : key->Values()) {
    if (text::StartsWithNoCase(name, u"again_")) WriteSettingBool(name, false);
  }
}

}  // namespace zn::foundation
