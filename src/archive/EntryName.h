#pragma once
// Entry names. Callers use the Windows form with backslashes ("OUTLOOK\Today\x.OLS", folders
// end with a backslash); the headers hold slashes, UTF-8 with flag bit 11 when a name is not
// plain ASCII, and names of other writers without that flag are read as code page 437.

#include <optional>
#include <string>
#include <string_view>

namespace zn::archive {

struct HeaderName {
  std::string bytes;
  bool utf8 = false;  // the name needs flag bit 11
};
HeaderName ToHeaderName(std::u16string_view name);
// The name of a central header: the Info-ZIP Unicode path field wins over a name without flag
// bit 11 when its checksum matches that name.
std::u16string FromHeaderName(std::string_view bytes, bool utf8Flag, std::string_view extra);

// The part after the last separator, and the part up to and including it.
std::u16string_view BareName(std::u16string_view name);
std::u16string_view FolderPart(std::u16string_view name);
// "C:..." or "\\server...": a name that carries its own drive.
bool HasDrive(std::u16string_view name);
// A drive-less, relative form of a file path: "C:\a\b" and "\\srv\share\a\b" become "a\b".
std::u16string WithoutDrive(std::u16string_view path);

// The entry name as a path below a base folder, with backslashes and without empty or "."
// parts; nullopt when it would leave the folder or cannot be a Windows file name: a drive, a
// leading separator, "..", a colon, control or wildcard characters, a part ending in a dot or
// blank, or a device name such as CON or LPT1.
std::optional<std::u16string> SafeRelativePath(std::u16string_view name);

// Windows file systems (NTFS, FAT) allow at most this many characters in one file or folder name.
inline constexpr size_t kMaxNamePart = 255;
// Whether no part of the path is longer than that.
bool NamePartsFit(std::u16string_view path);

}  // namespace zn::archive
