// OUTLOOK.EXE stand-in: a main window of Outlook's window class "rctrl_renwnd32" that closes on
// WM_CLOSE, or refuses to with /refuse. With /log:FILE every WM_CLOSE adds a line to FILE.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

// Set from the command line before the window exists and read in WindowProc.
bool refuse = false;
std::wstring logFile;

void Log(const char* line) {
  if (logFile.empty()) return;
  HANDLE file = CreateFileW(logFile.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line, static_cast<DWORD>(strlen(line)), &written, nullptr);
  CloseHandle(file);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      Log("WM_CLOSE\r\n");
      // With /refuse the message is still logged but the window stays; returning 0 keeps
      // DefWindowProcW from destroying it.
      if (!refuse) DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      // Ends the message loop, so "END" is logged only after the window was destroyed.
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  for (int i = 1; i < argc; ++i) {
    std::wstring arg = argv[i];
    if (arg == L"/refuse") refuse = true;
    // rfind(…, 0) == 0 tests for the "/log:" prefix; the rest of the argument is the log file.
    if (arg.rfind(L"/log:", 0) == 0) logFile = arg.substr(5);
  }
  LocalFree(argv);
  Log("START\r\n");

  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"rctrl_renwnd32";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowW(L"rctrl_renwnd32", L"Posteingang - Outlook", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 400, 300, nullptr, nullptr, instance, nullptr);
  // If the window cannot be made, the program ends with 1 and logs no "END".
  if (!window) return 1;
  ShowWindow(window, show);
  MSG msg;
  // GetMessageW returns -1 on error and 0 on WM_QUIT; comparing with > 0 ends the loop in both
  // cases.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  Log("END\r\n");
  return 0;
}
