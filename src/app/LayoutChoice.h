#pragma once
// Classic menu bar or side menu, and the visual style, chosen from the settings and the Windows
// version.

#include <string>

#include "foundation/SettingsStore.h"

namespace zn::app {

inline constexpr char16_t kDefaultStyle[] = u"Windows";
inline constexpr char16_t kClassicCaption[] = u"Zentrova - Microsoft Outlook Backup";
inline constexpr char16_t kSideMenuCaption[] = u"Zentrova 11.20";

struct LayoutChoice {
  bool classicMenu = true;
  std::u16string caption;
  std::u16string style;  // the style to apply
};

// windowsCode: foundation::WindowsVersionCode. On Windows 10 and later with nothing stored the
// side menu is shown once and "Windows" is stored, so the next start counts a stored style.
LayoutChoice ChooseLayout(foundation::SettingsStore& settings, int windowsCode);

// The side-menu button is drawn with white bars on the dark tool bars of some styles.
bool WhiteSideMenuPicture(std::u16string_view styleName);

}  // namespace zn::app
