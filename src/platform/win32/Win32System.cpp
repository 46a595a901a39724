/*
 * Reports facts about the running Windows system and process and adjusts a few of them: version,
 * WOW64 status and file-system redirection, administrator membership, user name, environment
 * expansion, paths and priority. Exports that not every Windows version has are looked up at run
 * time. Both administrator checks use TokenHasAdministrators; they differ in which token they read
 * and whether deny-only entries count.
 */
#include "platform/win32/Win32System.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

#include "platform/win32/Wide.h"

namespace zn::platform {

namespace {

// Returns null when kernel32 lacks the export, and throws only when the module handle itself is
// missing.
template <typename F>
F Kernel32Function(const char* name) {
  HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
  if (!kernel32) throw std::runtime_error("kernel32.dll cannot be loaded");
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(kernel32, name)));
}

// The Administrators entry of the token's groups: nullopt when the groups cannot be read,
// otherwise whether it is listed, and with countDenyOnly also when it serves only to deny.
std::optional<bool> TokenHasAdministrators(HANDLE token, bool countDenyOnly) {
  DWORD size = 0;
  // This sizing call fails by design and only reports the needed byte count.
  GetTokenInformation(token, TokenGroups, nullptr, 0, &size);
  if (size == 0) return std::nullopt;
  std::vector<BYTE> buffer(size);
  if (!GetTokenInformation(token, TokenGroups, buffer.data(), size, &size)) return std::nullopt;
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID admins = nullptr;
  // Builds the well-known BUILTIN\Administrators SID to compare against; it is freed before
  // returning.
  if (!AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0,
                                0, &admins)) {
    return std::nullopt;
  }
  auto* groups = reinterpret_cast<TOKEN_GROUPS*>(buffer.data());
  bool found = false;
  for (DWORD i = 0; i < groups->GroupCount && !found; ++i) {
    // Under UAC, a filtered token lists Administrators as deny-only. That entry counts with
    // countDenyOnly and is skipped without it.
    found = EqualSid(groups->Groups[i].Sid, admins) &&
            (countDenyOnly || !(groups->Groups[i].Attributes & SE_GROUP_USE_FOR_DENY_ONLY));
  }
  FreeSid(admins);
  return found;
}

}  // namespace

OsVersion Win32System::Version() {
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOEXW*);
  OSVERSIONINFOEXW info = {};
  info.dwOSVersionInfoSize = sizeof info;
  auto rtlGetVersion = reinterpret_cast<RtlGetVersionFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
  // RtlGetVersion returns 0 on success; anything else yields a default OsVersion.
  if (!rtlGetVersion || rtlGetVersion(&info) != 0) return {};
  return OsVersion{info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber,
                   Narrow16(info.szCSDVersion)};
}

bool Win32System::IsWow64() {
  using IsWow64ProcessFn = BOOL(WINAPI*)(HANDLE, PBOOL);
  auto isWow64Process = Kernel32Function<IsWow64ProcessFn>("IsWow64Process");
  // A missing export is read as not WOW64, while failure of the existing call throws.
  if (!isWow64Process) return false;
  BOOL wow64 = FALSE;
  if (!isWow64Process(GetCurrentProcess(), &wow64)) throw std::runtime_error("IsWow64Process failed");
  return wow64 != FALSE;
}

bool Win32System::SetFsRedirection(bool disable) {
  using DisableFn = BOOL(WINAPI*)(PVOID*);
  using RevertFn = BOOL(WINAPI*)(PVOID);
  // The value Wow64DisableWow64FsRedirection hands out belongs to the thread that switched.
  thread_local PVOID oldValue = nullptr;
  // Disabling stores the previous state in oldValue, and reverting hands that state back.
  if (disable) {
    auto fn = Kernel32Function<DisableFn>("Wow64DisableWow64FsRedirection");
    return fn && fn(&oldValue);
  }
  auto fn = Kernel32Function<RevertFn>("Wow64RevertWow64FsRedirection");
  return fn && fn(oldValue);
}

bool Win32System::IsUserAdmin() {
  HANDLE token = nullptr;
  // The thread's impersonation token is checked first, opened as the process itself; without one,
  // the process token is used.
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token) &&
      !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
    return false;
  }
  // Deny-only membership does not count here, and unreadable groups count as not an administrator.
  bool admin = TokenHasAdministrators(token, false).value_or(false);
  CloseHandle(token);
  return admin;
}

std::optional<bool> Win32System::TokenListsAdministrators() {
  HANDLE token = nullptr;
  // Reads only the process token and gives nullopt when the token or its groups cannot be read.
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return std::nullopt;
  std::optional<bool> listed = TokenHasAdministrators(token, true);
  CloseHandle(token);
  return listed;
}

std::u16string Win32System::UserName() {
  wchar_t name[255] = {};
  DWORD size = 254;
  if (!GetUserNameW(name, &size)) return {};
  // Characters at or below space are trimmed from both ends.
  std::u16string text = Narrow16(name);
  while (!text.empty() && text.back() <= u' ') text.pop_back();
  while (!text.empty() && text.front() <= u' ') text.erase(text.begin());
  return text;
}

std::optional<std::u16string> Win32System::ExpandEnvironment(std::u16string_view text) {
  wchar_t buffer[1024];
  DWORD n = ExpandEnvironmentStringsW(Wide(text).c_str(), buffer, 1024);
  // n includes the terminating null, so exactly 1024 fits. 0 means failure, and a larger n is the
  // size that would have been needed.
  if (n == 0 || n > 1024) return std::nullopt;
  return Narrow16(buffer);
}

std::u16string Win32System::CommandLine() {
  return Narrow16(GetCommandLineW());
}

std::u16string Win32System::ProgramPath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A truncated name returns the full buffer size, so only a shorter result is complete: a
    // 300-character path fills the 260-character buffer, which then grows to 520.
    if (n < buffer.size()) return Narrow16(std::wstring_view(buffer.data(), n));
    buffer.resize(buffer.size() * 2);
  }
}

void Win32System::Pause(uint32_t milliseconds) {
  Sleep(milliseconds);
}

ProcessPriority Win32System::OwnPriority() {
  // Below-normal and above-normal classes, and 0 from a failed query, all map to Normal.
  switch (GetPriorityClass(GetCurrentProcess())) {
    case IDLE_PRIORITY_CLASS:
      return ProcessPriority::Idle;
    case HIGH_PRIORITY_CLASS:
      return ProcessPriority::High;
    case REALTIME_PRIORITY_CLASS:
      return ProcessPriority::Realtime;
    default:
      return ProcessPriority::Normal;
  }
}

bool Win32System::SetOwnPriority(ProcessPriority priority) {
  static constexpr DWORD kClasses[] = {NORMAL_PRIORITY_CLASS, IDLE_PRIORITY_CLASS, HIGH_PRIORITY_CLASS,
                                       REALTIME_PRIORITY_CLASS};
  // The enumerator's integer value indexes this table.
  return SetPriorityClass(GetCurrentProcess(), kClasses[static_cast<int>(priority)]) != 0;
}

}  // namespace zn::platform
