#include "ui/Style.h"

#include <windows.h>

#include "ui/Form.h"

namespace zn::ui {

namespace {

// Process-wide by design: the program has one visual style at a time.
const Palette* currentPalette = nullptr;

BOOL CALLBACK RepaintForm(HWND hwnd, LPARAM) {
  if (Form* form = Form::FromHandle(hwnd)) form->SetPalette(ApplicationPalette());
  return TRUE;
}

}  // namespace

const Palette& ApplicationPalette() {
  return currentPalette ? *currentPalette : DefaultPalette();
}

bool SetApplicationStyle(std::u16string_view name) {
  const Palette* palette = FindPalette(name);
  if (!palette) return false;
  currentPalette = palette;
  EnumThreadWindows(GetCurrentThreadId(), RepaintForm, 0);
  return true;
}

}  // namespace zn::ui
