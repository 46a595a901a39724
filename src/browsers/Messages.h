#pragma once
// The German texts of the browser steps, each kept once.

#include <string>
#include <string_view>

namespace zn::browsers::messages {

inline std::u16string Filled(std::u16string_view pattern, std::u16string_view value) {
  std::u16string text(pattern);
  size_t at = text.find(u"%s");
  if (at != std::u16string::npos) text.replace(at, 2, value);
  return text;
}

inline constexpr char16_t kProfileListMissing[] =  // 64733
    u"Datei \"%s\" zum Auslesen der Profile ist nicht vorhanden! Starten Sie den Browser Edge Chromium "
    u"nochmals.";
// Prefix of the full-report line of each stored file.
inline constexpr char16_t kStoredFile[] = u"FR-StoreFile: ";

}  // namespace zn::browsers::messages
