#include "backup/StoreNameRule.h"

#include <array>

#include "text/Case.h"

namespace zn::backup {
namespace {

constexpr std::array<std::u16string_view, 4> kShadowMarks = {
    u"\\\\?\\GLOBALROOT\\Device\\", u"GLOBALROOT\\Device\\", u"\\\\?\\STC_SnapShot_Volume_",
    u"STC_SnapShot_Volume_"};

bool InShadowCopy(std::u16string_view name) {
  for (auto mark : kShadowMarks)
    if (text::FindNoCase(name, mark) != std::u16string_view::npos) return true;
  return false;
}

}  // namespace

std::u16string StoreNameRule::Original(std::u16string_view path) const {
  if (!InShadowCopy(path)) return std::u16string(path);
  for (const auto& row : shadows_) {
    const size_t at = text::FindNoCase(path, row.shadowPath);
    if (row.shadowPath.empty() || at == std::u16string_view::npos) continue;
    return row.drive + std::u16string(path.substr(at + row.shadowPath.size()));
  }
  return std::u16string(path);
}

std::u16string StoreNameRule::ThroughShadow(std::u16string_view path) const {
  for (const auto& row : shadows_)
    if (!row.drive.empty() && text::StartsWithNoCase(path, row.drive))
      return row.shadowPath + std::u16string(path.substr(row.drive.size()));
  return std::u16string(path);
}

std::u16string StoreNameRule::Apply(std::u16string_view name) {
  ++numZipped_;
  std::u16string stored(name);
  if (!shadows_.empty() && InShadowCopy(stored)) {
    report_.AddFull(u"FR-FN1: " + stored);
    stored = Original(stored);
    if (!baseFolder_.empty() && text::StartsWithNoCase(stored, baseFolder_))
      stored.erase(0, baseFolder_.size());
    report_.AddFull(u"FR-FN2: " + stored);
  }
  if (!zipFolder_.empty()) stored = zipFolder_ + stored;
  report_.AddFull(u"FR-StoreFile: " + stored);
  return stored;
}

archive::StoreNameHook StoreNameRule::Hook() {
  return [this](std::u16string_view, std::u16string& storedName) {
    storedName = Apply(storedName);
    return true;
  };
}

}  // namespace zn::backup
