// Stand-in for the maker's live-copy service: serves the pipe \\.\pipe\PipeLVC in message mode,
// one client after the other, until it is ended. Its "shadow copies" are plain copies of chosen
// files in a snapshot folder, one subfolder per drive, answered as "\\?\" paths.
//
// Arguments:
//   /bits:N        answer getBitVersion with N (default: 64)
//   /silent        answer nothing
//   /fail          answer createShadowCopy with createShadowCopyFailed
//   /close         close the pipe on the first command instead of answering
//   /snapshot:DIR  where the snapshots go
//   /file:PATH     a file to copy into the snapshot of its drive (repeatable)
//   /log:FILE      every message received, one UTF-8 line each
#include <windows.h>

#include <shellapi.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// Defaults: 64 bits, all three behaviour flags off, and no snapshot folder, files or log.
struct Options {
  std::wstring bits = L"64";
  bool silent = false;
  bool fail = false;
  bool close = false;
  std::wstring snapshot;
  std::vector<std::wstring> files;
  std::wstring log;
};

Options ParseArguments() {
  Options options;
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  // Each argument is tested against every option on its own. Unknown arguments are ignored, a
  // repeated single-valued option keeps its last value, and /file adds one entry per use.
  for (int i = 1; i < count; ++i) {
    std::wstring arg = args[i];
    // The value is whatever follows the option's prefix, for example "128" from "/bits:128".
    auto value = [&arg](const wchar_t* name) { return arg.substr(wcslen(name)); };
    if (arg.starts_with(L"/bits:")) options.bits = value(L"/bits:");
    if (arg == L"/silent") options.silent = true;
    if (arg == L"/fail") options.fail = true;
    if (arg == L"/close") options.close = true;
    if (arg.starts_with(L"/snapshot:")) options.snapshot = value(L"/snapshot:");
    if (arg.starts_with(L"/file:")) options.files.push_back(value(L"/file:"));
    if (arg.starts_with(L"/log:")) options.log = value(L"/log:");
  }
  // Frees the array allocated by CommandLineToArgvW; the option strings were copied before this.
  LocalFree(args);
  return options;
}

void AppendLine(const std::wstring& file, const std::wstring& text) {
  // An empty file name turns logging off, and a file that cannot be opened is skipped without an
  // error.
  if (file.empty()) return;
  HANDLE handle = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return;
  // Converts to UTF-8 with an explicit length, so no terminator is counted; empty text gives size
  // 0 and a line holding only "\n".
  int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                 nullptr);
  std::string line(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), line.data(), size, nullptr,
                      nullptr);
  line += "\n";
  DWORD written = 0;
  WriteFile(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(handle);
}

void MakeFolders(const std::wstring& folder) {
  // The search starts at index 3 to step past a drive root such as "C:\". Each ancestor is then
  // created, and failures, for example for a folder that already exists, are ignored.
  for (size_t at = folder.find(L'\\', 3); at != std::wstring::npos; at = folder.find(L'\\', at + 1))
    CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
  CreateDirectoryW(folder.c_str(), nullptr);
}

// Removes depth first: files are deleted and subfolders emptied recursively before the folder
// itself is removed.
void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring path = folder + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(path);
      else
        DeleteFileW(path.c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

class Service {
 public:
  explicit Service(Options options) : options_(std::move(options)) {}

  // The answer to one message; empty: none.
  std::wstring Answer(const std::wstring& message) {
    // A silent service also ignores deleteShadowCopy, so no snapshot is removed in that mode.
    if (options_.silent) return {};
    if (message == L"getBitVersion") return L"getBitVersion#" + options_.bits;
    // 17 is the length of "createShadowCopy#"; the rest of the message is the list of drive roots.
    if (message.starts_with(L"createShadowCopy#")) return CreateShadowCopies(message.substr(17));
    // Deleting sends no answer; the client gets nothing back for this message.
    if (message == L"deleteShadowCopy") DeleteOldestSnapshot();
    return {};
  }

 private:
  std::wstring CreateShadowCopies(const std::wstring& drives) {
    if (options_.fail) return L"createShadowCopyFailed";
    std::wstring answer = L"createShadowCopySuccess#";
    // Each root must end with ';', for example "C:\;D:\;"; text after the last ';' is ignored.
    for (size_t start = 0, end; (end = drives.find(L';', start)) != std::wstring::npos; start = end + 1) {
      std::wstring root = drives.substr(start, end - start);
      // made_ numbers snapshots across the whole run. With made_ at 0, root "C:\" gets
      // "<snapshot>\C-1", and the answer gains "C:\=\\?\<snapshot>\C-1\;".
      std::wstring folder = options_.snapshot + L"\\" + root.substr(0, 1) + L"-" + std::to_wstring(++made_);
      MakeFolders(folder);
      for (const std::wstring& file : options_.files) {
        // Compares the first three characters ordinally and without regard to case, so "c:\x.pst"
        // belongs to the root "C:\".
        if (CompareStringOrdinal(file.c_str(), 3, root.c_str(), 3, TRUE) != CSTR_EQUAL) continue;
        // Keeps the path below the drive root, so C:\a\b.pst becomes <folder>\a\b.pst.
        std::wstring copy = folder + L"\\" + file.substr(3);
        MakeFolders(copy.substr(0, copy.find_last_of(L'\\')));
        CopyFileW(file.c_str(), copy.c_str(), FALSE);
      }
      // Kept in creation order so that deleteShadowCopy removes the oldest snapshot first.
      snapshots_.push_back(folder);
      answer += root + L"=\\\\?\\" + folder + L"\\;";
    }
    return answer;
  }

  void DeleteOldestSnapshot() {
    if (snapshots_.empty()) return;
    RemoveTree(snapshots_.front());
    snapshots_.pop_front();
  }

  Options options_;
  std::deque<std::wstring> snapshots_;
  int made_ = 0;
};

// Serves one client until it goes away.
void Serve(HANDLE pipe, Service& service, const Options& options) {
  // 65536 bytes matches the in and out buffer sizes the pipe is created with.
  std::vector<char> buffer(65536);
  for (;;) {
    DWORD got = 0;
    // In message mode, ReadFile also fails with ERROR_MORE_DATA when a message is larger than the
    // buffer; like a client that has gone away, this ends the session.
    if (!ReadFile(pipe, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) return;
    // Messages are UTF-16 without a terminator; an odd trailing byte is dropped by the integer
    // division.
    std::wstring message(reinterpret_cast<const wchar_t*>(buffer.data()), got / sizeof(wchar_t));
    AppendLine(options.log, message);
    // With /close the first message is still logged before the session ends and the caller
    // disconnects the pipe.
    if (options.close) return;
    std::wstring answer = service.Answer(message);
    if (answer.empty()) continue;
    DWORD written = 0;
    WriteFile(pipe, answer.data(), static_cast<DWORD>(answer.size() * sizeof(wchar_t)), &written, nullptr);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  Options options = ParseArguments();
  Service service(options);
  for (;;) {
    // One instance at a time; the loop makes a new pipe for each client and only ends if creating
    // the pipe fails.
    HANDLE pipe =
        CreateNamedPipeW(L"\\\\.\\pipe\\PipeLVC", PIPE_ACCESS_DUPLEX,
                         PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1, 65536, 65536, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) return 1;
    // ERROR_PIPE_CONNECTED means a client connected between CreateNamedPipeW and ConnectNamedPipe,
    // which also counts as connected.
    if (ConnectNamedPipe(pipe, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED)
      Serve(pipe, service, options);
    DisconnectNamedPipe(pipe);
    CloseHandle(pipe);
  }
}
