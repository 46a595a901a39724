// Stand-in for a synchronisation program (SYNCING.NET's SyncService.exe; copied under other names
// for other programs). Started with /silent (or without arguments) it runs until another start of
// the same program file name with /close tells it to end. PROGRAM.ini next to it may hold, in
// section [Double], CloseDelayMs (end that much later) and IgnoreClose=1 (never end by itself).
// Every start appends its arguments to PROGRAM.log.
#include <windows.h>

#include <string>

namespace {

std::wstring ProgramPath() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

std::wstring WithoutExtension(const std::wstring& path) {
  return path.substr(0, path.find_last_of(L'.'));
}

std::wstring UpperFileName(const std::wstring& path) {
  std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
  CharUpperW(name.data());
  return name;
}

void AppendLine(const std::wstring& file, const std::wstring& text) {
  HANDLE handle = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return;
  std::string line;
  for (wchar_t c : text) line.push_back(c < 128 ? static_cast<char>(c) : '?');
  line += "\r\n";
  DWORD written = 0;
  WriteFile(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(handle);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
  std::wstring program = ProgramPath();
  std::wstring base = WithoutExtension(program);
  std::wstring args = arguments ? arguments : L"";
  AppendLine(base + L".log", args.empty() ? L"(start)" : args);
  std::wstring eventName = L"Local\\ZnSyncDouble-" + UpperFileName(program);

  if (args.find(L"/close") != std::wstring::npos) {
    // A running instance may not have set up its event yet: look for it a little while.
    for (int attempt = 0; attempt < 100; ++attempt) {
      HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, eventName.c_str());
      if (event) {
        SetEvent(event);
        CloseHandle(event);
        return 0;
      }
      Sleep(50);
    }
    return 1;
  }
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
  if (!event || GetLastError() == ERROR_ALREADY_EXISTS) return 0;  // one instance only
  std::wstring ini = base + L".ini";
  UINT delay = GetPrivateProfileIntW(L"Double", L"CloseDelayMs", 0, ini.c_str());
  bool ignoreClose = GetPrivateProfileIntW(L"Double", L"IgnoreClose", 0, ini.c_str()) != 0;
  WaitForSingleObject(event, INFINITE);
  if (ignoreClose) Sleep(INFINITE);
  Sleep(delay);
  CloseHandle(event);
  return 0;
}
