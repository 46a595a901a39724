#include "livecopy/DrivesForShadowCopyList.h"

#include <set>

#include "text/Case.h"

namespace zn::livecopy {

namespace {

bool HasDriveLetter(std::u16string_view path) {
  if (path.size() < 2 || path[1] != u':') return false;
  char16_t letter = text::UpperChar(path[0]);
  return letter >= u'A' && letter <= u'Z';
}

}  // namespace

std::vector<std::u16string> DrivesForShadowCopyList(std::u16string_view systemDrive,
                                                    const std::vector<std::u16string>& paths) {
  std::set<std::u16string> roots;
  auto add = [&roots](std::u16string_view path) {
    if (HasDriveLetter(path)) roots.insert({text::UpperChar(path[0]), u':', u'\\'});
  };
  add(systemDrive);
  for (const std::u16string& path : paths) add(path);
  return {roots.begin(), roots.end()};
}

}  // namespace zn::livecopy
