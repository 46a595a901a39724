/*
 * Picks the dialog font from the system's message font and turns point sizes into pixel heights
 * for CreateFont.
 */
#include "ui/portable/DialogFont.h"

#include "text/Case.h"

namespace zn::ui {

FontSpec ChooseDialogFont(bool windowsXpOrOlder, const FontSpec& messageFont) {
  const FontSpec tahoma{u"Tahoma", 8};
  if (windowsXpOrOlder) return tahoma;
  if (messageFont.face.empty() || text::StartsWithNoCase(messageFont.face, u"MS Shell Dlg")) return tahoma;
  if (messageFont.points < 8) return FontSpec{messageFont.face, 8};
  return messageFont;
}

// At 9 pt and 96 dpi: (864 + 36) / 72 = 12, so -12.
int FontHeightForDpi(int points, int dpi) {
  // -MulDiv(points, dpi, 72), rounded.
  return -((points * dpi + 36) / 72);
}

}  // namespace zn::ui
