/*
 * Picks the menu layout and the style from the stored settings, stores the default style on the
 * first start when the code is above 10, and tells which styles get the white side-menu picture.
 */
#include "app/LayoutChoice.h"

#include "foundation/SettingKeys.h"
#include "text/Trim.h"

namespace zn::app {
namespace {

bool CountsAsStored(const std::u16string& style) {
  return !style.empty() && style != u"-1" && style != u"INIERROR";
}

}  // namespace

LayoutChoice ChooseLayout(foundation::SettingsStore& settings, int windowsCode) {
  namespace keys = foundation::keys;
  std::u16string style = text::Trim(settings.ReadSettingString(keys::kStyle));
  const bool stored = CountsAsStored(style);
  if (!stored) style = kDefaultStyle;

  const LayoutChoice side{false, kSideMenuCaption, style};
  if (settings.ReadSettingInteger(keys::kLayout) == 1) return side;
  // Example: code 11, nothing stored and Layout not 1 leads to "Windows" being written and the
  // side menu returned; the next start finds the style stored and shows the classic menu.
  if (stored || windowsCode <= 10) return {true, kClassicCaption, style};
  settings.WriteSettingString(keys::kStyle, kDefaultStyle);
  return side;
}

bool WhiteSideMenuPicture(std::u16string_view styleName) {
  for (std::u16string_view dark : {u"Windows", u"Jet", u"Vapor", u"Windows10 Blue", u"Windows10 Dark"}) {
    if (styleName == dark) return true;
  }
  return false;
}

}  // namespace zn::app
