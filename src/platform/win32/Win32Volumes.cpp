/*
 * Answers volume questions through one Win32 call each, after converting the UTF-16 argument with
 * Wide. A failure becomes a neutral result: zero free bytes, nullopt information, false for a
 * connection, and a drive type without a case maps to Unknown. Drives lists the roots present
 * right now, in the form the root-taking methods accept.
 */
#include "platform/win32/Win32Volumes.h"

#include <windows.h>
#include <winnetwk.h>

#include "platform/win32/Wide.h"

namespace zn::platform {

uint64_t Win32Volumes::FreeBytes(std::u16string_view path) {
  ULARGE_INTEGER available;
  // These are the bytes available to the calling user, which quotas can make smaller than the
  // volume's free space; a failed call reads as zero, the same as a full volume.
  if (!GetDiskFreeSpaceExW(Wide(path).c_str(), &available, nullptr, nullptr)) return 0;
  return available.QuadPart;
}

std::optional<VolumeInfo> Win32Volumes::Information(std::u16string_view root) {
  // SEM_FAILCRITICALERRORS keeps Windows from showing its critical-error dialog for an empty
  // drive; the previous mode is put back right after the call, whatever its result.
  UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS);
  wchar_t label[MAX_PATH + 1] = {};
  wchar_t fileSystem[MAX_PATH + 1] = {};
  BOOL ok = GetVolumeInformationW(Wide(root).c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, fileSystem,
                                  MAX_PATH + 1);
  SetErrorMode(previous);
  if (!ok) return std::nullopt;
  return VolumeInfo{Narrow16(label), Narrow16(fileSystem)};
}

DriveKind Win32Volumes::Kind(std::u16string_view root) {
  switch (GetDriveTypeW(Wide(root).c_str())) {
    case DRIVE_NO_ROOT_DIR: return DriveKind::NoRootDir;
    case DRIVE_REMOVABLE: return DriveKind::Removable;
    case DRIVE_FIXED: return DriveKind::Fixed;
    case DRIVE_REMOTE: return DriveKind::Remote;
    case DRIVE_CDROM: return DriveKind::CdRom;
    case DRIVE_RAMDISK: return DriveKind::RamDisk;
    default: return DriveKind::Unknown;
  }
}

std::vector<std::u16string> Win32Volumes::Drives() {
  std::vector<std::u16string> roots;
  DWORD mask = GetLogicalDrives();
  // Bit i of the mask stands for letter 'A' + i, so a mask of 0b101 yields "A:\" and "C:\".
  for (int i = 0; i < 26; ++i) {
    if (mask & (1u << i)) roots.push_back(std::u16string{static_cast<char16_t>(u'A' + i), u':', u'\\'});
  }
  return roots;
}

bool Win32Volumes::ConnectNetworkDrive(std::u16string_view localName, std::u16string_view remotePath) {
  std::wstring local = Wide(localName);
  std::wstring remote = Wide(remotePath);
  NETRESOURCEW resource = {};
  resource.dwType = RESOURCETYPE_DISK;
  resource.lpLocalName = local.data();
  resource.lpRemoteName = remote.data();
  // With no user name or password given, the connection uses the current credentials.
  return WNetAddConnection2W(&resource, nullptr, nullptr, 0) == NO_ERROR;
}

}  // namespace zn::platform
