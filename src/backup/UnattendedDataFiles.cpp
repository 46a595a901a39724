/*
 * Picks the data files of an unattended run. It takes them either from the profile, keeping those
 * that exist, or from the task file's list, stopping at the first listed file that is gone.
 * AddOnce drops a file already present by path, ignoring case, or by number.
 */
#include "backup/UnattendedDataFiles.h"

#include <algorithm>

#include "backup/DataFileList.h"
#include "text/Case.h"

namespace zn::backup {

namespace {

void AddOnce(std::vector<CommentDataFile>& list, int n, const std::u16string& path) {
  auto same = [&](const CommentDataFile& file) { return text::EqualsNoCase(file.path, path) || file.n == n; };
  if (std::none_of(list.begin(), list.end(), same)) list.push_back({n, path});
}

}  // namespace

std::u16string UnattendedDataFiles::Message() const {
  if (missing.empty()) return {};
  std::u16string message(kMissingDataFile);
  return message.replace(message.find(u"%s"), 2, missing);
}

UnattendedDataFiles ChooseUnattendedDataFiles(platform::FileSystem& files, bool allDataFiles,
                                              const outlook::MailProfile& profile,
                                              const std::vector<automation::TaskDataFile>& listedFiles) {
  UnattendedDataFiles result;
  if (allDataFiles) {
    for (size_t i = 0; i < profile.FDataFile.size(); ++i) {
      if (files.FileExists(profile.FDataFile[i]))
        AddOnce(result.files, CommentDataFileNumber(profile, i), profile.FDataFile[i]);
    }
    return result;
  }
  // A number that is no number (hand-made task files) takes the next one after the highest.
  int next = 0;
  // For example, listed positions 2 and -1 give next = 3, so the unnumbered file gets 3.
  for (const auto& listed : listedFiles) next = std::max(next, listed.position + 1);
  for (const auto& listed : listedFiles) {
    // The returned value has no files and names the missing path, discarding those already added.
    if (!files.FileExists(listed.path)) return {{}, listed.path};
    AddOnce(result.files, listed.position >= 0 ? listed.position : next++, listed.path);
  }
  return result;
}

}  // namespace zn::backup
