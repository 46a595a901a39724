/*
 * String helpers for Windows paths and file names; only ExpandPath and UniqueFileName reach the
 * system, through the System and FileSystem they are given. Only backslashes count as separators.
 */
#include "foundation/Paths.h"

#include "text/Case.h"
#include "text/Numbers.h"
#include "text/Trim.h"

namespace zn::foundation {

namespace {

void RemoveEveryNoCase(std::u16string& text, std::u16string_view what) {
  // The search resumes at the erase point, since the text after it has moved up.
  for (size_t at = text::FindNoCase(text, what); at != std::u16string::npos; at = text::FindNoCase(text, what, at)) {
    text.erase(at, what.size());
  }
}

}  // namespace

std::u16string StripLongPathPrefix(std::u16string_view path, bool removePrefixes) {
  std::u16string result(path);
  if (removePrefixes) {
    // The UNC form goes first: "\\?\UNC\srv\share" loses "?\UNC\" and keeps "\\srv\share", while
    // removing "\\?\" first would leave "UNC\srv\share".
    RemoveEveryNoCase(result, u"?\\UNC\\");
    RemoveEveryNoCase(result, u"\\\\?\\");
  }
  if (result.rfind(u"\\\\", 0) == 0) return result;
  // One backslash is erased per match and the search restarts there, so "C:\a\\\b" becomes
  // "C:\a\b".
  for (size_t at = result.find(u"\\\\"); at != std::u16string::npos; at = result.find(u"\\\\", at)) {
    result.erase(at, 1);
  }
  return result;
}

std::u16string ExpandPath(platform::System& system, std::u16string_view path, bool addBackslash) {
  std::u16string result = text::Trim(path);
  if (result.empty()) return result;
  if (auto expanded = system.ExpandEnvironment(result)) result = *expanded;
  return addBackslash ? WithBackslash(result) : result;
}

std::u16string WithBackslash(std::u16string_view path) {
  std::u16string result(path);
  // An empty path becomes "\".
  if (result.empty() || result.back() != u'\\') result += u'\\';
  return result;
}

std::u16string WithoutBackslash(std::u16string_view path) {
  std::u16string result(path);
  while (!result.empty() && result.back() == u'\\') result.pop_back();
  return result;
}

std::u16string SafeFileName(std::u16string_view text) {
  std::u16string result(text);
  for (auto& c : result) {
    if (c < u' ' || std::u16string_view(u"\"*/:<>?\\|").find(c) != std::u16string_view::npos) c = u'_';
  }
  return result;
}

std::u16string UniqueFileName(platform::FileSystem& files, std::u16string_view path, std::u16string_view separator) {
  if (!files.FileExists(path)) return std::u16string(path);
  // A dot inside a folder name (before nameStart) is not an extension, so "C:\v1.2\log" keeps its
  // whole name as the stem.
  size_t nameStart = path.find_last_of(u'\\') + 1;  // npos + 1 == 0
  size_t dot = path.find_last_of(u'.');
  if (dot == std::u16string_view::npos || dot < nameStart) dot = path.size();
  std::u16string_view stem = path.substr(0, dot);
  std::u16string_view extension = path.substr(dot);
  while (stem.size() > nameStart && stem.back() >= u'0' && stem.back() <= u'9') stem.remove_suffix(1);
  for (int n = 1;; ++n) {
    std::u16string candidate = std::u16string(stem) + std::u16string(separator) + text::IntText(n) +
                               std::u16string(extension);
    if (!files.FileExists(candidate)) return candidate;
  }
}

std::vector<std::u16string> SplitText(std::u16string_view text, std::u16string_view separator) {
  std::vector<std::u16string> parts;
  // Empty parts are kept: "a;;b;" with ";" gives "a", "", "b", "".
  if (text.empty()) return parts;
  if (separator.empty()) return {std::u16string(text)};
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    if (end == std::u16string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, end - start));
    start = end + separator.size();
  }
}

std::u16string DrivePart(std::u16string_view path) {
  if (path.size() >= 2 && path[1] == u':') return std::u16string(path.substr(0, 2));
  // A second character ':' or a leading "\\" is needed. "\\srv\share\dir" gives "\\srv\share",
  // "\\srv" stays whole, and a relative path gives empty.
  if (path.rfind(u"\\\\", 0) != 0) return {};
  size_t server = path.find(u'\\', 2);
  if (server == std::u16string_view::npos) return std::u16string(path);
  size_t share = path.find(u'\\', server + 1);
  return std::u16string(path.substr(0, share));
}

}  // namespace zn::foundation
