#pragma once
// An Outlook 2016 user in memory for the maintenance tools: option keys of several versions,
// profiles in both places, data folders with files, and helpers to export and re-import keys.

#include <string>

#include "app/tools/ToolContext.h"
#include "support/FakePlatform.h"

namespace zn::app::tools::test {

inline constexpr char16_t kDesktop[] = u"C:\\Users\\Anna\\Desktop\\";

class ToolFixture {
 public:
  ToolFixture();

  ToolContext Context(std::u16string version = u"16") {
    return {fake.platform, std::move(version), [] {}};
  }
  // Sets a string value, creating the key.
  void Set(std::u16string_view key, std::u16string_view name, std::u16string_view value);
  bool KeyExists(std::u16string_view key);
  std::u16string Read(std::u16string_view key, std::u16string_view name);
  // The key of HKEY_CURRENT_USER as REGEDIT4 text; empty when it is missing.
  std::string Export(std::u16string_view key);
  // The key as it comes back from a registry file imported into an empty registry.
  std::string ExportAfterImport(std::u16string_view file, std::u16string_view key);
  void OutlookRuns();

  zn::test::FakePlatform fake;
};

}  // namespace zn::app::tools::test
