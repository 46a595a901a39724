/*
 * Keeps the user's chosen own files and folders in a list that is sorted and unique without regard
 * to case. Any path outside the Documents folder is refused, and the list is saved to a file
 * between backups. AddFiles and AddFolder check through Refusal before Insert places each entry.
 * Load runs the same Inside check on every line read back, so a list remembered for another
 * Documents folder loses its foreign entries.
 */
#include "backup/OwnFileList.h"

#include <algorithm>

#include "backup/SelectionFile.h"
#include "foundation/IniFileBytes.h"
#include "foundation/Paths.h"
#include "text/Case.h"

namespace zn::backup {

namespace {

// What follows the folder's backslash in a folder entry.
constexpr std::u16string_view kFolderMask = u"*.*";

constexpr std::u16string_view kOutsideDocuments =
    u"Es können nur Dateien gesichert werden, die sich in dem Ordner oder einem Unterordner von \"%s\" "
    u"befinden!";

// Splits on CR and LF alike and drops empty pieces, so "a\r\nb" gives "a" and "b" with no empty
// line between them.
std::vector<std::u16string> Lines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos) end = text.size();
    if (end > start) lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

bool IsOwnFolderEntry(std::u16string_view entry) {
  // cut is read only after the size check has passed, because the && stops first. For "C:\D\*.*"
  // cut is 5, the asterisk, so cut - 1 is the backslash before the mask.
  const size_t cut = entry.size() - kFolderMask.size();
  return entry.size() > kFolderMask.size() && entry.ends_with(kFolderMask) && entry[cut - 1] == u'\\';
}

OwnFileList::OwnFileList(std::u16string_view documentsFolder)
    : documents_(foundation::WithBackslash(documentsFolder)) {}

bool OwnFileList::Inside(std::u16string_view path) const {
  // A folder entry "<Documents>\*.*" counts as inside; "<Documents>2\x" does not.
  return text::StartsWithNoCase(path, documents_);
}

// All paths are checked before any is added, so one outside path refuses the whole batch. The
// message shows the Documents folder without its trailing backslash, e.g. "C:\Users\A\Documents".
std::optional<std::u16string> OwnFileList::Refusal(const std::vector<std::u16string>& paths) const {
  for (const std::u16string& path : paths) {
    if (Inside(path)) continue;
    std::u16string message(kOutsideDocuments);
    std::u16string shown = documents_.substr(0, documents_.size() - 1);
    return message.replace(message.find(u"%s"), 2, shown);
  }
  return std::nullopt;
}

// Keeps entries_ sorted without regard to case. An entry equal to one already present, in any
// letter case, is dropped.
void OwnFileList::Insert(std::u16string entry) {
  auto less = [](const std::u16string& a, const std::u16string& b) { return text::CompareNoCase(a, b) < 0; };
  auto at = std::lower_bound(entries_.begin(), entries_.end(), entry, less);
  if (at != entries_.end() && text::EqualsNoCase(*at, entry)) return;
  entries_.insert(at, std::move(entry));
}

std::optional<std::u16string> OwnFileList::AddFiles(const std::vector<std::u16string>& paths) {
  if (auto refused = Refusal(paths)) return refused;
  for (const std::u16string& path : paths) Insert(path);
  return std::nullopt;
}

std::optional<std::u16string> OwnFileList::AddFolder(std::u16string_view folder) {
  std::u16string entry = foundation::WithBackslash(folder) + std::u16string(kFolderMask);
  if (auto refused = Refusal({entry})) return refused;
  Insert(std::move(entry));
  return std::nullopt;
}

// Duplicates are removed and positions are erased from the highest down, so each erase leaves the
// lower positions valid: {1, 3, 1} erases 3, then 1. Positions past the end are ignored.
void OwnFileList::Remove(const std::vector<size_t>& positions) {
  std::vector<size_t> sorted = positions;
  std::sort(sorted.rbegin(), sorted.rend());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (size_t at : sorted) {
    if (at < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

std::u16string OwnFileList::RememberedPath(platform::Platform& platform) {
  return RememberFolder(platform) + u"filesbackup.lst";
}

bool OwnFileList::Load(platform::Platform& platform) {
  std::string bytes;
  // A failed read leaves the current entries untouched; only a file that was read replaces them.
  if (platform.files.ReadAll(RememberedPath(platform), bytes) != 0) return false;
  entries_.clear();
  for (std::u16string& line : Lines(foundation::DecodeIniFile(bytes, platform.codePage).text)) {
    if (Inside(line)) Insert(std::move(line));
  }
  return true;
}

uint32_t OwnFileList::Save(platform::Platform& platform) const {
  // The folder is created first, and its error number is returned without writing anything.
  if (uint32_t error = platform.files.MakeFolders(RememberFolder(platform))) return error;
  std::u16string text;
  for (const std::u16string& entry : entries_) text += entry + u"\r\n";
  // ANSI as before; UTF-16 with byte-order mark when a name needs it, so no path is lost.
  return platform.files.WriteAll(
      RememberedPath(platform),
      foundation::EncodeIniFile(text, foundation::IniEncoding::Ansi, platform.codePage));
}

bool OwnFileList::Forget(platform::Platform& platform) {
  return platform.files.RemoveFile(RememberedPath(platform));
}

}  // namespace zn::backup
