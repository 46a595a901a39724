/*
 * Builds a platform::Shortcut from a ShortcutRequest and has the shell save it as a .lnk file.
 * Example: target "C:\App\app.exe", icon "app.ico", folder "C:\Links\", name "Tool" give icon
 * "C:\App\app.ico" and path "C:\Links\Tool.lnk".
 */
#include "foundation/ShortcutFile.h"

#include "foundation/Paths.h"
#include "text/Case.h"
#include "text/Utf.h"

namespace zn::foundation {

namespace {

// A second character of ':' or '\' marks "C:\..." or "\\server\..." as absolute.
bool IsAbsolute(std::u16string_view file) { return file.size() >= 2 && (file[1] == u':' || file[1] == u'\\'); }

std::u16string FolderOf(std::u16string_view path) {
  size_t slash = path.find_last_of(u'\\');
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash + 1));
}

}  // namespace

std::u16string CreateShortcut(platform::Shell& shell, const ShortcutRequest& request) {
  platform::Shortcut link;
  link.target = request.target;
  if (!request.arguments.empty()) link.arguments = u"\"" + request.arguments + u"\"";
  link.workingFolder = request.workingFolder;
  link.description = request.description;
  link.iconIndex = request.iconIndex;
  if (!request.iconFile.empty()) {
    link.iconFile = IsAbsolute(request.iconFile) ? request.iconFile : FolderOf(request.target) + request.iconFile;
  }
  // WithoutBackslash keeps "C:\Links\" from giving a doubled separator.
  std::u16string path = WithoutBackslash(request.folder) + u"\\" + request.name;
  // The suffix check ignores case, so "Tool.LNK" is kept as it is.
  if (!text::EndsWithNoCase(path, u".lnk")) path += u".lnk";
  if (!shell.SaveShortcut(link, path)) throw EShortcutError("the shell link " + text::ToUtf8(path) + " was not saved");
  return path;
}

}  // namespace zn::foundation
