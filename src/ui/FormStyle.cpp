// The look of a form: its style's colours, the dialog font in its variations, brushes.
#include <algorithm>

#include "platform/win32/Wide.h"
#include "ui/Form.h"
#include "ui/UiSession.h"
#include "ui/portable/DialogFont.h"

namespace zn::ui {

namespace {

// Read on each call, so styles using system colours follow changes in the system settings.
Color SystemColor(int index) {
  return Color{GetSysColor(index)};
}

// Channel average, truncated: red 255 and red 0 give 127.
Color Blend(Color a, Color b) {
  return Rgb(static_cast<uint8_t>((a.red() + b.red()) / 2), static_cast<uint8_t>((a.green() + b.green()) / 2),
             static_cast<uint8_t>((a.blue() + b.blue()) / 2));
}

bool WindowsXpOrOlder() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof(version);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!GetVersionExW(&version)) return false;
#pragma GCC diagnostic pop
  // Major version 6 or higher means Vista or later. If the query fails, the system is taken as
  // newer.
  return version.dwMajorVersion < 6;
}

// The message font the system reports, in points at the screen's resolution.
FontSpec SystemMessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  // On failure an empty FontSpec goes to ChooseDialogFont.
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return FontSpec{};
  int height = std::abs(metrics.lfMessageFont.lfHeight);
  // Pixels to points, rounded to nearest: a height of 16 at 96 DPI gives (1152 + 48) / 96 = 12.
  int points = (height * 72 + ScreenDpi() / 2) / ScreenDpi();
  return FontSpec{platform::Narrow16(metrics.lfMessageFont.lfFaceName), points};
}

const FontSpec& DialogFont() {
  // Computed once, on first use. Later changes to the system font are not picked up.
  static const FontSpec font = ChooseDialogFont(WindowsXpOrOlder(), SystemMessageFont());
  return font;
}

}  // namespace

void Form::SetPalette(const Palette& palette) {
  // Only the pointer is kept, so the palette must outlive its use by this form. Controls restyle
  // first, then the window, its frame and its children are redrawn, then onStyleChanged runs.
  palette_ = &palette;
  for (Component* component : components_)
    if (auto* control = dynamic_cast<Control*>(component)) control->StyleChanged();
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
  if (onStyleChanged) onStyleChanged();
}

Color Form::RoleColor(ColorRole role) const {
  const Palette& p = *palette_;
  switch (role) {
    case ColorRole::Window:
      // With systemColors set, only these first five roles follow the system. The other roles
      // always come from the palette.
      return p.systemColors ? SystemColor(COLOR_BTNFACE) : p.window;
    case ColorRole::WindowText:
      return p.systemColors ? SystemColor(COLOR_BTNTEXT) : p.windowText;
    case ColorRole::Input:
      return p.systemColors ? SystemColor(COLOR_WINDOW) : p.input;
    case ColorRole::InputText:
      return p.systemColors ? SystemColor(COLOR_WINDOWTEXT) : p.inputText;
    case ColorRole::GrayText:
      return p.systemColors ? SystemColor(COLOR_GRAYTEXT) : Blend(p.window, p.windowText);
    case ColorRole::Header:
      return p.header;
    case ColorRole::HeaderText:
      return p.headerText;
    case ColorRole::Menu:
      return p.menu;
    case ColorRole::MenuText:
      return p.menuText;
    case ColorRole::MenuSelected:
      return p.menuSelected;
    case ColorRole::MenuSelectedText:
      return p.menuSelectedText;
    case ColorRole::Link:
      return p.link;
    case ColorRole::Notice:
      return p.notice;
  }
  return p.windowText;
}

Color Form::Resolve(Color requested, ColorRole role) const {
  if (requested.IsDefault()) return RoleColor(role);
  // kNoticeColor is a marker: controls asking for it get the style's Notice colour.
  if (requested == kNoticeColor) return RoleColor(ColorRole::Notice);
  return requested;
}

HFONT Form::FontFor(const FontStyle& style) {
  FontStyle resolved = style;
  // An empty face or a size of zero or less falls back to the dialog font. The cache key is the
  // resolved style, so requests that differ only in those defaults share one HFONT.
  if (resolved.face.empty()) resolved.face = DialogFont().face;
  if (resolved.points <= 0) resolved.points = DialogFont().points;
  // Linear search. Each distinct style adds one font, which stays until FreeGdiObjects. Callers
  // must not delete it.
  for (const auto& [key, font] : fonts_)
    if (key == resolved) return font;
  LOGFONTW font{};
  font.lfHeight = FontHeightForDpi(resolved.points, dpi_);
  font.lfWeight = resolved.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = resolved.italic;
  font.lfUnderline = resolved.underline;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = CLEARTYPE_QUALITY;
  if (resolved.fixedPitch) font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  std::wstring face = platform::Wide(resolved.face);
  // At most 31 characters are copied. The zeroed LOGFONTW keeps the name terminated.
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  HFONT handle = CreateFontIndirectW(&font);
  fonts_.emplace_back(resolved, handle);
  return handle;
}

HBRUSH Form::BrushFor(Color color) {
  // Keyed by the colour value. Brushes live until FreeGdiObjects, so callers use them without
  // deleting them.
  auto it = brushes_.find(color.value);
  if (it != brushes_.end()) return it->second;
  HBRUSH brush = CreateSolidBrush(color.value);
  brushes_[color.value] = brush;
  return brush;
}

void Form::FreeGdiObjects() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
  fonts_.clear();
  for (auto& [value, brush] : brushes_) DeleteObject(brush);
  brushes_.clear();
}

}  // namespace zn::ui
