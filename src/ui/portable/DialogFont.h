#pragma once
// The font of every form: the system's message font (Segoe UI 9 pt since Windows Vista), Tahoma
// on Windows XP and older.

#include <string>

namespace zn::ui {

struct FontSpec {
  std::u16string face{};
  int points = 0;
  bool operator==(const FontSpec&) const = default;
};

// messageFont is what the system reports as its message font. Logical faces ("MS Shell Dlg", as
// Wine reports) and empty ones become Tahoma 8 pt; sizes below 8 points are raised to 8.
FontSpec ChooseDialogFont(bool windowsXpOrOlder, const FontSpec& messageFont);

// The font height for CreateFont at a screen resolution: negative, in pixels (character height).
int FontHeightForDpi(int points, int dpi);

}  // namespace zn::ui
