#pragma once
// The start of a program that takes pictures of windows: "<program> <folder> [dpi]" saves them
// into the folder, drawn at that DPI (96 when not given). Exit code 0 when every picture was saved.

#include <cstdio>
#include <cwchar>
#include <exception>
#include <functional>
#include <string>

#include "ui/UiSession.h"

namespace zn::test {

inline int RunCapture(int argc, wchar_t** argv,
                      const std::function<bool(const std::u16string&, int)>& capture) {
  if (argc < 2) return 2;
  ui::UiSession session;
  const std::u16string folder(argv[1], argv[1] + wcslen(argv[1]));
  const int dpi = argc > 2 ? _wtoi(argv[2]) : 96;
  try {
    return capture(folder, dpi) ? 0 : 1;
  } catch (const std::exception& error) {
    fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}

}  // namespace zn::test
