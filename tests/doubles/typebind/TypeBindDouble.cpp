// typebind.exe for the tests: writes the arguments it was started with, one a line in UTF-8, to
// "typebind-args.txt" next to itself, so that a test sees how the program's command line was split.
#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv) {
  std::wstring out;
  for (int i = 1; i < argc; ++i) {
    out += argv[i];
    out += L"\n";
  }
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self);
  path = path.substr(0, path.find_last_of(L'\\') + 1) + L"typebind-args.txt";
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, out.data(), static_cast<int>(out.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, out.data(), static_cast<int>(out.size()), bytes.data(), size, nullptr,
                      nullptr);
  // Written under another name first, so that a waiting test never reads half a file.
  const std::wstring temp = path + L".tmp";
  HANDLE file =
      CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
