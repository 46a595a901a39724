/*
 * Turns masks into the list of files to store. Each mask splits into a folder and a name pattern;
 * the folder is listed, and its subfolders too when recursive. Each file passes attribute,
 * duplicate, exclusion and hook checks before it gets its stored name. Collector keeps the seen
 * set and the result across all masks, so a file matched by two masks is taken once.
 */
#include "archive/FileSelection.h"

#include <set>

#include "archive/EntryName.h"
#include "platform/portable/Wildcard.h"
#include "text/Case.h"

namespace zn::archive {

namespace {

bool IsSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

bool IsAbsolute(std::u16string_view mask) {
  return HasDrive(mask) || (!mask.empty() && IsSeparator(mask[0]));
}

bool MatchesAny(std::u16string_view name, const std::vector<std::u16string>& masks, bool crossFolders) {
  for (const auto& mask : masks) {
    if (platform::WildcardMatch(name, mask, crossFolders)) return true;
  }
  return false;
}

std::u16string BackslashForm(std::u16string_view path) {
  std::u16string out(path);
  for (char16_t& c : out) {
    if (c == u'/') c = u'\\';
  }
  return out;
}

class Collector {
 public:
  Collector(platform::FileSystem& files, const FileSelection& selection)
      : files_(files), selection_(selection), base_(WithSeparator(selection.baseFolder)) {}

  void Mask(std::u16string_view mask) {
    // Relative masks are put below the base folder; absolute ones are used as given.
    std::u16string full = IsAbsolute(mask) ? std::u16string(mask) : base_ + std::u16string(mask);
    Walk(WithSeparator(FolderPart(full)), BareName(full));
  }

  std::vector<SelectedFile> Take() { return std::move(result_); }

 private:
  void Walk(const std::u16string& folder, std::u16string_view pattern) {
    for (const auto& info : files_.List(folder, pattern)) {
      if (!info.IsFolder()) Consider(folder + info.name, info);
    }
    if (!selection_.recursive) return;
    for (const auto& info : files_.List(folder, u"*")) {
      // Reparse points are not descended into, so the walk does not follow links.
      if (info.IsFolder() && !(info.attributes & platform::kAttrReparsePoint)) {
        Walk(WithSeparator(folder + info.name), pattern);
      }
    }
  }

  // Paths below the base folder, compared without case, lose that prefix; others fall back to the
  // path without its drive.
  std::u16string Relative(const std::u16string& path) const {
    if (!base_.empty() && text::StartsWithNoCase(path, base_))
      return BackslashForm(path.substr(base_.size()));
    return WithoutDrive(path);
  }

  std::u16string StoredName(const std::u16string& path) const {
    switch (selection_.storeMode) {
      case StoreMode::NameOnly:
        return std::u16string(BareName(path));
      case StoreMode::Relative:
        return Relative(path);
      case StoreMode::FullPathNoDrive:
        return WithoutDrive(path);
      case StoreMode::FullPath:
        return BackslashForm(path);
    }
    // Any other store mode value is treated as Relative.
    return Relative(path);
  }

  void Consider(const std::u16string& path, const platform::FileInfo& info) {
    if (info.attributes & selection_.skipAttributes) return;
    // Duplicates are found case-blind by the uppercased full path.
    if (!seen_.insert(text::Upper(path)).second) return;
    std::u16string_view bare = BareName(path);
    // Each exclusion is tried on the bare name within one folder and on the relative path across
    // folders.
    if (MatchesAny(bare, selection_.exclusions, false) ||
        MatchesAny(Relative(path), selection_.exclusions, true)) {
      return;
    }
    SelectedFile file{path, StoredName(path), info.size, MatchesAny(bare, selection_.noCompression, false)};
    // A false from the hook drops the file.
    if (selection_.storeNameHook && !selection_.storeNameHook(path, file.storedName)) return;
    result_.push_back(std::move(file));
  }

  platform::FileSystem& files_;
  const FileSelection& selection_;
  std::u16string base_;
  std::set<std::u16string> seen_;
  std::vector<SelectedFile> result_;
};

}  // namespace

// Adds the separator the folder already uses: "C:/x" gets "/", "C:\x" gets "\"; empty stays empty
// and means the current folder.
std::u16string WithSeparator(std::u16string_view folder) {
  std::u16string out(folder);
  if (!out.empty() && !IsSeparator(out.back()))
    out += (out.find(u'/') != std::u16string::npos ? u'/' : u'\\');
  return out;
}

std::vector<SelectedFile> SelectFiles(platform::FileSystem& files, const FileSelection& selection) {
  Collector collector(files, selection);
  for (const auto& mask : selection.masks) collector.Mask(mask);
  return collector.Take();
}

}  // namespace zn::archive
