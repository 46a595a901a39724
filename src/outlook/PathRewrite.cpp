/*
 * Rewrites a data-file path in the registry sections below a key. ChangePSTinRegistryV5 prepares
 * the old path once as text, UTF-16 hex and 8-bit hex in a Rewrite. RewriteSection then walks the
 * subkeys depth-first and offers every value to Rewritten. Rewritten replaces text for string
 * types and replaces hex for other data. Values and subkeys are visited in case-insensitive name
 * order, so writes happen in a fixed order. Only successful writes are counted.
 */
#include "outlook/PathRewrite.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/HexText.h"
#include "outlook/HexBytes.h"
#include "outlook/ProfileLayout.h"
#include "text/Case.h"

namespace zn::outlook {

namespace {

using platform::RegValue;

struct Rewrite {
  std::u16string oldPath, newPath;
  std::u16string unicodeHex, latin1Hex;  // the old path as stored bytes, upper-case hex
};

bool IsText(const RegValue& v) {
  return v.type == platform::kRegSz || v.type == platform::kRegExpandSz;
}

// Replaces each occurrence of from that starts on a byte boundary of the hex text.
std::optional<std::u16string> ReplaceInHex(std::u16string_view hex, std::u16string_view from,
                                           std::u16string_view to) {
  std::u16string out;
  bool found = false;
  for (size_t i = 0; i < hex.size();) {
    // Matches only at even offsets, so a hit never straddles two bytes: in "0A41" the needle "A4"
    // at offset 1 is skipped.
    if (i % 2 == 0 && hex.substr(i, from.size()) == from) {
      out += to;
      i += from.size();
      found = true;
    } else {
      out += hex[i++];
    }
  }
  // nullopt lets the caller try the other encoding.
  if (!found) return std::nullopt;
  return out;
}

std::u16string ReplaceNoCase(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
  std::u16string out;
  size_t at = 0;
  // Each search resumes after the previous hit, so inserted text is never searched again. from
  // must not be empty, or the search would not advance.
  for (size_t hit; (hit = text::FindNoCase(text, from, at)) != std::u16string_view::npos;
       at = hit + from.size()) {
    out.append(text.substr(at, hit - at));
    out.append(to);
  }
  out.append(text.substr(at));
  return out;
}

// The value with the new path, or nullopt when it does not hold the old one.
std::optional<RegValue> Rewritten(const RegValue& value, const Rewrite& r) {
  // A DWORD cannot hold a path.
  if (value.type == platform::kRegDword) return std::nullopt;
  if (IsText(value)) {
    std::u16string text = platform::RegValueText(value);
    if (text.find(r.oldPath) == std::u16string::npos) return std::nullopt;
    // RegString is given the original type, so REG_EXPAND_SZ stays REG_EXPAND_SZ.
    return platform::RegString(ReplaceNoCase(text, r.oldPath, r.newPath), value.type);
  }
  // Every other type is compared as hex of its raw bytes.
  std::u16string hex = foundation::HexOfBytes(
      std::string_view(reinterpret_cast<const char*>(value.data.data()), value.data.size()));
  // The UTF-16 form is tried first. The 8-bit form is tried only when there is no UTF-16 hit, so a
  // value holding both gets only its UTF-16 copies rewritten.
  auto replaced = ReplaceInHex(hex, r.unicodeHex, foundation::HexEncodeUnicode(r.newPath));
  if (!replaced) replaced = ReplaceInHex(hex, r.latin1Hex, foundation::HexEncodeLatin1(r.newPath));
  if (!replaced) return std::nullopt;
  // value_or keeps the old bytes when the hex cannot be converted back.
  return RegValue{value.type, BytesOfHex(*replaced).value_or(value.data)};
}

std::vector<std::u16string> SortedSubKeys(const platform::RegistryKey& key) {
  auto names = key.SubKeyNames();
  std::sort(names.begin(), names.end(),
            [](const auto& a, const auto& b) { return text::CompareNoCase(a, b) < 0; });
  return names;
}

// The number of values rewritten below path.
size_t RewriteSection(platform::Registry& registry, const std::u16string& path, const Rewrite& r) {
  auto key = registry.OpenKey(platform::RegRoot::CurrentUser, path, platform::kKeyRead);
  // A section that cannot be opened adds nothing.
  if (!key) return 0;
  size_t rewritten = 0;
  auto values = key->Values();
  std::sort(values.begin(), values.end(),
            [](const auto& a, const auto& b) { return text::CompareNoCase(a.first, b.first) < 0; });
  for (const auto& [name, value] : values) {
    auto changed = Rewritten(value, r);
    if (!changed) continue;
    // The read handle serves only for listing; each change opens a writable handle.
    auto writable = registry.OpenKey(platform::RegRoot::CurrentUser, path, platform::kKeyWrite);
    if (writable && writable->WriteValue(name, *changed)) ++rewritten;
  }
  // Recurses into every subkey, so the whole tree below path is visited.
  for (const auto& child : SortedSubKeys(*key))
    rewritten += RewriteSection(registry, KeyPath(path, child), r);
  return rewritten;
}

}  // namespace

size_t ChangePSTinRegistryV5(platform::Registry& registry, std::u16string_view key,
                             std::u16string_view oldPath, std::u16string_view newPath) {
  // Returns before ReplaceNoCase can be reached with an empty search text.
  if (oldPath.empty()) return 0;
  auto top = registry.OpenKey(platform::RegRoot::CurrentUser, key, platform::kKeyRead);
  if (!top) return 0;
  Rewrite r{std::u16string(oldPath), std::u16string(newPath), foundation::HexEncodeUnicode(oldPath),
            foundation::HexEncodeLatin1(oldPath)};
  size_t rewritten = 0;
  // Only the children of key are walked, so key's own values stay untouched.
  for (const auto& child : SortedSubKeys(*top)) rewritten += RewriteSection(registry, KeyPath(key, child), r);
  return rewritten;
}

}  // namespace zn::outlook
