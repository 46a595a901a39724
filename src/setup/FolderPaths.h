#pragma once
// Where a path lies: the questions the installer and the uninstaller ask before they start a
// program or delete something a script names.

#include <string>
#include <string_view>

namespace zn::setup {

// A full local or network path ("C:\..." or "\\server\share\...") without "." or ".." among its
// names and without forward slashes, which could lead out of a folder it seems to lie in.
bool IsPlainFullPath(std::u16string_view path);
// The path lies in the folder or in a folder below it (or, with orSame, is the folder itself),
// compared without case; both must be plain full paths.
bool IsInsideFolder(std::u16string_view path, std::u16string_view folder, bool orSame = false);

// The folder that holds the file or folder, without a trailing backslash (one of the path itself
// is ignored); empty for a bare name.
std::u16string ParentFolder(std::u16string_view path);

// The program of a command line: the first quoted text, or the text up to and including the first
// ".exe", or the whole line; then the rest of the line.
struct CommandParts {
  std::u16string program;
  std::u16string arguments;  // with its leading blank, as written
};
CommandParts SplitCommand(std::u16string_view commandLine);
// The command line with the program in double quotes, so that blanks in its path cannot make
// Windows start another program.
std::u16string QuotedCommand(const CommandParts& parts);

}  // namespace zn::setup
