/*
 * Builds and recognizes the extraction's temporary file names and deletes leftover files of that
 * form from a folder.
 */
#include "archive/ExtractTemp.h"

#include "archive/FileSelection.h"

namespace zn::archive {

namespace {

constexpr std::u16string_view kPrefix = u"~zn";
constexpr std::u16string_view kSuffix = u".zntmp";
constexpr size_t kDigits = 8;

// Only lowercase letters count, as ExtractTempName writes them.
bool IsHexDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
}

}  // namespace

std::u16string ExtractTempName(std::u16string_view folder, uint32_t number) {
  static constexpr char16_t kHex[] = u"0123456789abcdef";
  std::u16string name = WithSeparator(folder);
  name += kPrefix;
  // Eight lowercase hex digits, most significant first: number 0x1A2B gives "~zn00001a2b.zntmp".
  for (int shift = 28; shift >= 0; shift -= 4) name += kHex[(number >> shift) & 0xF];
  name += kSuffix;
  return name;
}

bool IsExtractTempName(std::u16string_view name) {
  if (name.size() != kPrefix.size() + kDigits + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix)) {
    return false;
  }
  for (char16_t c : name.substr(kPrefix.size(), kDigits)) {
    if (!IsHexDigit(c)) return false;
  }
  return true;
}

void RemoveExtractLeftovers(platform::FileSystem& files, std::u16string_view folder,
                            const std::function<void(std::u16string_view path)>& removed) {
  std::u16string base = WithSeparator(folder);
  // The wildcard only narrows the listing; IsExtractTempName then demands the exact form, so a
  // name such as "~znfoo.zntmp" stays, and removed is called only for files actually removed.
  for (const auto& info : files.List(folder.empty() ? u"." : folder, u"~zn*.zntmp")) {
    if (info.IsFolder() || !IsExtractTempName(info.name)) continue;
    std::u16string path = base + info.name;
    if (files.RemoveFile(path)) removed(path);
  }
}

}  // namespace zn::archive
