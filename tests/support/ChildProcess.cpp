#include "support/ChildProcess.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/win32/Wide.h"

namespace zn::test {

ChildResult RunChild(const std::u16string& commandLine, const std::string& input, unsigned timeoutMs) {
  ChildResult result;
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE outRead, outWrite, inRead, inWrite;
  if (!CreatePipe(&outRead, &outWrite, &sa, 0) || !CreatePipe(&inRead, &inWrite, &sa, 0)) return result;
  SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = inRead;
  si.hStdOutput = outWrite;
  si.hStdError = outWrite;
  PROCESS_INFORMATION pi = {};
  std::wstring line = platform::Wide(commandLine);
  BOOL started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                nullptr, &si, &pi);
  CloseHandle(outWrite);
  CloseHandle(inRead);
  if (!started) {
    CloseHandle(outRead);
    CloseHandle(inWrite);
    return result;
  }
  // The output is read until the program has ended and the pipe is empty: processes the program
  // started (Wine's desktop process, for one) may keep the pipe open long after it ended.
  std::atomic<bool> ended = false;
  std::thread reader([&] {
    char buffer[4096];
    for (;;) {
      // Read before looking: once the program has ended, all it wrote is in the pipe.
      const bool done = ended;
      DWORD available = 0, got = 0;
      if (!PeekNamedPipe(outRead, nullptr, 0, nullptr, &available, nullptr)) break;
      if (available == 0) {
        if (done) break;
        Sleep(10);
        continue;
      }
      if (!ReadFile(outRead, buffer, std::min<DWORD>(available, sizeof buffer), &got, nullptr) || got == 0)
        break;
      result.output.append(buffer, got);
    }
  });
  DWORD wrote = 0;
  if (!input.empty()) WriteFile(inWrite, input.data(), static_cast<DWORD>(input.size()), &wrote, nullptr);
  CloseHandle(inWrite);
  if (WaitForSingleObject(pi.hProcess, timeoutMs) == WAIT_TIMEOUT) {
    TerminateProcess(pi.hProcess, 1);
    WaitForSingleObject(pi.hProcess, INFINITE);
    result.exitCode = -2;
  } else {
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    result.exitCode = static_cast<int>(code);
  }
  ended = true;
  reader.join();
  CloseHandle(outRead);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  return result;
}

std::u16string BuiltProgram(const std::u16string& relativeToBuildRoot) {
  // Tests live below BUILD\tests\, programs in BUILD\src\<program>\; BUILD holds CMake's cache.
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::u16string path = platform::Narrow16(self);
  do {
    path = path.substr(0, path.find_last_of(u'\\'));
  } while (path.find(u'\\') != std::u16string::npos &&
           GetFileAttributesW(platform::Wide(path + u"\\CMakeCache.txt").c_str()) == INVALID_FILE_ATTRIBUTES);
  return path + u"\\" + relativeToBuildRoot;
}

}  // namespace zn::test
