/*
 * Decides the names extracted data files take in the target folder. FlatName accepts only a name
 * that the archive's path check returns unchanged and without a backslash. FreeName numbers a name
 * until it clashes neither with a file or folder on disk nor with a name in the taken set.
 */
#include "app/extractwizard/ExtractNames.h"

#include "archive/EntryName.h"
#include "text/Case.h"
#include "text/Numbers.h"

namespace zn::app::extractwizard {

std::optional<std::u16string> FlatName(std::u16string_view fileName) {
  const std::optional<std::u16string> safe = archive::SafeRelativePath(fileName);
  if (!safe || *safe != fileName || safe->find(u'\\') != std::u16string::npos) return std::nullopt;
  return safe;
}

std::u16string FreeName(platform::FileSystem& files, const std::u16string& folder, const std::u16string& name,
                        const std::set<std::u16string>& taken) {
  auto free = [&](const std::u16string& candidate) {
    return !taken.count(text::Upper(candidate)) && !files.FileExists(folder + candidate) &&
           !files.FolderExists(folder + candidate);
  };
  if (free(name)) return name;
  // rfind takes the last dot: "a.b.pst" splits into "a.b" and ".pst", giving "a.b (2).pst". A name
  // without a dot gets the number at its end, as in "Büro (2)".
  const size_t dot = name.rfind(u'.');
  const std::u16string stem = dot == std::u16string::npos ? name : name.substr(0, dot);
  const std::u16string extension = dot == std::u16string::npos ? std::u16string() : name.substr(dot);
  // There is no upper bound: the loop runs until a candidate is free.
  for (int number = 2;; ++number) {
    std::u16string candidate = stem + u" (" + text::IntText(number) + u")" + extension;
    if (free(candidate)) return candidate;
  }
}

}  // namespace zn::app::extractwizard
