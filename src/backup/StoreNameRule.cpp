/*
 * Maps the names the archive engine proposes to the names stored in a backup. A name read through
 * a shadow copy is turned back into its original path and loses the base folder, and then the
 * element's zip folder is put in front. Hook wraps Apply, so each file the engine stores passes
 * through it and is counted.
 */
#include "backup/StoreNameRule.h"

#include <array>

#include "text/Case.h"

namespace zn::backup {
namespace {

constexpr std::array<std::u16string_view, 4> kShadowMarks = {
    u"\\\\?\\GLOBALROOT\\Device\\", u"GLOBALROOT\\Device\\", u"\\\\?\\STC_SnapShot_Volume_",
    u"STC_SnapShot_Volume_"};

bool InShadowCopy(std::u16string_view name) {
  // The match ignores case and finds a mark anywhere in the path, not only at its start.
  for (auto mark : kShadowMarks)
    if (text::FindNoCase(name, mark) != std::u16string_view::npos) return true;
  return false;
}

}  // namespace

std::u16string StoreNameRule::Original(std::u16string_view path) const {
  if (!ReadsThroughShadows() || !InShadowCopy(path)) return std::u16string(path);
  std::u16string original = shadows_->OriginalPathOf(path);
  // An empty answer from the table means no mapping is known, so the input is kept rather than an
  // empty name being used.
  return original.empty() ? std::u16string(path) : original;
}

std::u16string StoreNameRule::ThroughShadow(std::u16string_view path) const {
  if (!ReadsThroughShadows()) return std::u16string(path);
  std::u16string shadow = shadows_->ShadowPathOf(path);
  return shadow.empty() ? std::u16string(path) : shadow;
}

std::u16string StoreNameRule::Apply(std::u16string_view name) {
  ++numZipped_;
  std::u16string stored(name);
  if (ReadsThroughShadows() && InShadowCopy(stored)) {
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
