#include "backup/UnattendedDataFiles.h"

#include <algorithm>

#include "text/Case.h"

namespace zn::backup {

namespace {

void AddOnce(std::vector<std::u16string>& list, const std::u16string& path) {
  auto same = [&](const std::u16string& p) { return text::EqualsNoCase(p, path); };
  if (std::none_of(list.begin(), list.end(), same)) list.push_back(path);
}

}  // namespace

std::u16string UnattendedDataFiles::Message() const {
  if (missing.empty()) return {};
  std::u16string message(kMissingDataFile);
  return message.replace(message.find(u"%s"), 2, missing);
}

UnattendedDataFiles ChooseUnattendedDataFiles(platform::FileSystem& files, bool allDataFiles,
                                              const std::vector<std::u16string>& profileFiles,
                                              const std::vector<std::u16string>& listedFiles) {
  UnattendedDataFiles result;
  if (allDataFiles) {
    for (const std::u16string& path : profileFiles) {
      if (files.FileExists(path)) AddOnce(result.files, path);
    }
    return result;
  }
  for (const std::u16string& path : listedFiles) {
    if (!files.FileExists(path)) return {{}, path};
    AddOnce(result.files, path);
  }
  return result;
}

}  // namespace zn::backup
