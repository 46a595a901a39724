#include "livecopy/ShadowDriveTable.h"

#include "foundation/Paths.h"
#include "text/Case.h"
#include "text/Trim.h"

namespace zn::livecopy {

namespace {

constexpr std::u16string_view kLongPathPrefix = u"\\\\?\\";

bool IsDriveLetter(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// "C:" or "C:\" as the root "C:\"; empty for anything else.
std::u16string DriveRoot(std::u16string_view text) {
  if (text.size() < 2 || text.size() > 3 || !IsDriveLetter(text[0]) || text[1] != u':') return {};
  if (text.size() == 3 && text[2] != u'\\') return {};
  return {text::UpperChar(text[0]), u':', u'\\'};
}

}  // namespace

ShadowDriveTable ShadowDriveTable::FromItems(std::u16string_view items) {
  ShadowDriveTable table;
  for (const std::u16string& item : foundation::SplitText(items, u";")) {
    size_t equals = item.find(u'=');
    if (equals == std::u16string::npos) continue;
    std::u16string drive = DriveRoot(text::Trim(std::u16string_view(item).substr(0, equals)));
    std::u16string shadow = text::Trim(std::u16string_view(item).substr(equals + 1));
    if (drive.empty() || shadow.empty()) continue;
    shadow = foundation::WithBackslash(shadow);
    std::u16string device =
        shadow.starts_with(kLongPathPrefix) ? shadow.substr(kLongPathPrefix.size()) : shadow;
    table.rows_.push_back({drive, shadow, device});
  }
  return table;
}

std::u16string ShadowDriveTable::ShadowPathOf(std::u16string_view path) const {
  if (path.size() < 3) return {};
  std::u16string drive = DriveRoot(path.substr(0, 3));
  if (drive.empty()) return {};
  for (const ShadowDrive& row : rows_) {
    if (row.drive == drive) return row.shadowPath + std::u16string(path.substr(3));
  }
  return {};
}

std::u16string ShadowDriveTable::OriginalPathOf(std::u16string_view name) const {
  for (const ShadowDrive& row : rows_) {
    // The device path ends in a backslash, so "ShadowCopy1\" never matches inside "ShadowCopy12\".
    size_t at = text::FindNoCase(name, row.devicePath);
    if (at == std::u16string_view::npos) continue;
    return row.drive + std::u16string(name.substr(at + row.devicePath.size()));
  }
  return {};
}

}  // namespace zn::livecopy
