#pragma once
// The uninstall information "uninstall.in" that an installation leaves in its folder: what it
// wrote, for the uninstaller to remove.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Locale.h"
#include "platform/Platform.h"

namespace zn::setup {

inline constexpr char16_t kUninstallInfoName[] = u"uninstall.in";

struct UninstallInfo {
  std::u16string instPath;
  std::u16string applicationName;
  std::u16string startMenuFolder;
  // Numbered entries keep the number they are written with (gaps are possible).
  std::vector<std::pair<int, std::u16string>> files;     // F<i>
  std::vector<std::pair<int, std::u16string>> links;     // SL<i>
  std::vector<std::u16string> paths;                     // UP0, UP1, ...
  std::vector<std::pair<int, std::u16string>> registry;  // VAL<i>
  std::vector<std::u16string> libs;                      // VAL10, VAL11, ...
  std::u16string uninstallExe;
  std::u16string uninstallLib;
};

// The file's text, lines ended with CR LF, with the time of writing in its comment head.
std::u16string UninstallInfoText(const UninstallInfo& info, const platform::DateTime& now);
// Writes the text in the ANSI code page, or as UTF-16 when that cannot hold every character.
uint32_t WriteUninstallInfo(platform::Platform& platform, std::u16string_view path,
                            const UninstallInfo& info);
// The information read back; a missing or unreadable file gives empty values.
UninstallInfo ReadUninstallInfo(platform::Platform& platform, std::u16string_view path);

}  // namespace zn::setup
