/*
 * Answers where paths and command lines point by looking at their text. IsPlainFullPath accepts
 * only drive-rooted or UNC paths with no "." or ".." names and no forward slashes. IsInsideFolder
 * builds on it and compares prefixes without case after giving both sides a trailing backslash.
 * ParentFolder and SplitCommand take paths and command lines apart, and QuotedCommand joins a
 * split command again with the program quoted.
 */
#include "setup/FolderPaths.h"

#include "foundation/Paths.h"
#include "text/Case.h"
#include "text/Trim.h"

namespace zn::setup {

bool IsPlainFullPath(std::u16string_view path) {
  bool drive = path.size() >= 3 && text::UpperChar(path[0]) >= u'A' && text::UpperChar(path[0]) <= u'Z' &&
               path[1] == u':' && path[2] == u'\\';
  bool share = path.starts_with(u"\\\\") && path.size() > 2;
  if (!drive && !share) return false;
  if (path.find(u'/') != std::u16string_view::npos) return false;
  // Names are trimmed before the check, so ".." padded with blanks is refused too; the drive or
  // the two leading backslashes are skipped first.
  for (const auto& name : foundation::SplitText(path.substr(share ? 2 : 3), u"\\")) {
    std::u16string trimmed = text::Trim(name);
    if (trimmed == u"." || trimmed == u"..") return false;
  }
  return true;
}

bool IsInsideFolder(std::u16string_view path, std::u16string_view folder, bool orSame) {
  if (!IsPlainFullPath(path) || !IsPlainFullPath(folder)) return false;
  std::u16string base = foundation::WithBackslash(folder);
  std::u16string full = foundation::WithBackslash(path);
  // Both sides end in a backslash, so "C:\Apps" is not inside "C:\App" even though it starts with
  // those letters.
  if (!text::StartsWithNoCase(full, base)) return false;
  // Equal lengths after a matching prefix mean the very same folder, which counts only with
  // orSame.
  return orSame || full.size() > base.size();
}

std::u16string ParentFolder(std::u16string_view path) {
  std::u16string full = foundation::WithoutBackslash(path);
  auto slash = full.rfind(u'\\');
  return slash == std::u16string::npos ? std::u16string() : full.substr(0, slash);
}

CommandParts SplitCommand(std::u16string_view commandLine) {
  std::u16string_view line = commandLine;
  while (!line.empty() && line.front() == u' ') line.remove_prefix(1);
  if (line.starts_with(u'"')) {
    auto close = line.find(u'"', 1);
    // An unclosed quote makes the rest of the line the program, with no arguments.
    if (close == std::u16string_view::npos) return {std::u16string(line.substr(1)), u""};
    return {std::u16string(line.substr(1, close - 1)), std::u16string(line.substr(close + 1))};
  }
  auto exe = text::FindNoCase(line, u".exe");
  if (exe == std::u16string_view::npos) return {std::u16string(line), u""};
  // "C:\My Apps\x.exe /s" splits into "C:\My Apps\x.exe" and " /s"; the match ignores case, and
  // the program keeps its written spelling.
  return {std::u16string(line.substr(0, exe + 4)), std::u16string(line.substr(exe + 4))};
}

std::u16string QuotedCommand(const CommandParts& parts) {
  return u"\"" + parts.program + u"\"" + parts.arguments;
}

}  // namespace zn::setup
