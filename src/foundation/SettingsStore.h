#pragma once
// The user's preferences: values of the vendor key in the registry, or the section ZNPrefs of an
// exported ".prefs" file when a file name is given. Nothing is cached: every call opens, acts and
// closes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/RegistryHelpers.h"
#include "platform/Platform.h"

namespace zn::foundation {

inline constexpr char16_t kVendorKey[] = u"Software\\Brightmoor Software\\zentrova";
inline constexpr char16_t kPrefsSection[] = u"ZNPrefs";

class SettingsStore {
 public:
  explicit SettingsStore(platform::Platform& platform);

  // An empty or blank ini selects the registry.
  std::u16string ReadSettingString(std::u16string_view key, std::u16string_view ini = {});
  int32_t ReadSettingInteger(std::u16string_view key, std::u16string_view ini = {});
  bool ReadSettingBool(std::u16string_view key, std::u16string_view ini = {});
  bool WriteSettingString(std::u16string_view key, std::u16string_view value, std::u16string_view ini = {});
  bool WriteSettingInteger(std::u16string_view key, int32_t value, std::u16string_view ini = {});
  bool WriteSettingBool(std::u16string_view key, bool value, std::u16string_view ini = {});
  bool SettingExists(std::u16string_view key, std::u16string_view ini = {});
  bool DeleteSetting(std::u16string_view key);
  // Switches every hint back on: false for each vendor-key value whose name begins with "again_".
  void ResetHints();

  RegistryHelpers& registry() { return registry_; }

 private:
  // The INI entry's text, or nullopt when the file or the entry is missing.
  std::optional<std::u16string> ReadIni(std::u16string_view key, std::u16string_view ini);
  bool WriteIni(std::u16string_view key, std::u16string_view value, std::u16string_view ini);

  platform::Platform& platform_;
  RegistryHelpers registry_;
};

}  // namespace zn::foundation
