/*
 * Tests ChooseLayout, which picks classic menu or side menu, the window caption and the visual
 * style from the stored Style and Layout settings and the Windows code, and may store a style as
 * it goes. It also tests WhiteSideMenuPicture, an exact-match check on style names. Each case runs
 * on its own fresh settings, so no stored value carries over between cases.
 */
#include "app/LayoutChoice.h"

#include <gtest/gtest.h>

#include "foundation/SettingKeys.h"
#include "support/FakePlatform.h"

namespace zn::app {
namespace {

namespace keys = foundation::keys;

// One scenario: the style and layout to store beforehand, the Windows code, and the expected menu,
// applied style and stored style afterwards.
struct Case {
  const char* what;
  const char16_t* style;  // null: not stored
  int layout;             // -1: not stored
  int windowsCode;
  bool classic;
  std::u16string appliedStyle;
  std::u16string styleAfter;  // the setting after the choice
};

TEST(LayoutChoice, BySettingsAndWindowsVersion) {
  // Worked example: on Windows 10 with nothing stored, the side menu is chosen and "Windows" is
  // stored as style, so a second call finds a stored style and goes classic.
  const Case cases[] = {
      {"side menu asked for, even on Windows 7", nullptr, 1, 9, false, u"Windows", u""},
      {"nothing stored on Windows 7: classic", nullptr, -1, 9, true, u"Windows", u""},
      {"nothing stored on Windows 10: side menu once, style stored", nullptr, -1, 11, false, u"Windows",
       u"Windows"},
      {"stored style on Windows 10: classic", u"Windows10 Dark", -1, 11, true, u"Windows10 Dark",
       u"Windows10 Dark"},
      {"stored style trimmed", u"  Jet ", 0, 11, true, u"Jet", u"  Jet "},
      {"-1 does not count as stored", u"-1", -1, 11, false, u"Windows", u"Windows"},
      {"INIERROR does not count as stored", u"INIERROR", 0, 11, false, u"Windows", u"Windows"},
      {"Layout 1 with a stored style", u"Vapor", 1, 11, false, u"Vapor", u"Vapor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::FakePlatform fake;
    foundation::SettingsStore settings(fake.platform);
    if (c.style) settings.WriteSettingString(keys::kStyle, c.style);
    if (c.layout >= 0) settings.WriteSettingInteger(keys::kLayout, c.layout);
    const LayoutChoice choice = ChooseLayout(settings, c.windowsCode);
    EXPECT_EQ(choice.classicMenu, c.classic);
    // The caption depends only on the chosen menu: the long product caption for classic, the
    // versioned one for the side menu.
    EXPECT_EQ(choice.caption, c.classic ? u"Zentrova - Microsoft Outlook Backup" : u"Zentrova 11.20");
    EXPECT_EQ(choice.style, c.appliedStyle);
    EXPECT_EQ(settings.ReadSettingString(keys::kStyle), c.styleAfter);
  }
}

TEST(LayoutChoice, SideMenuOnceThenClassicOnWindows10) {
  test::FakePlatform fake;
  foundation::SettingsStore settings(fake.platform);
  EXPECT_FALSE(ChooseLayout(settings, 11).classicMenu);
  // The first call stored a style, so the same call with the same settings now yields the classic
  // menu.
  EXPECT_TRUE(ChooseLayout(settings, 11).classicMenu);
}

}  // namespace
}  // namespace zn::app

namespace zn::app {
namespace {

TEST(LayoutChoice, WhiteSideMenuPictureForTheDarkToolBars) {
  for (const char16_t* name : {u"Windows", u"Jet", u"Vapor", u"Windows10 Blue", u"Windows10 Dark"})
    EXPECT_TRUE(WhiteSideMenuPicture(name));
  // The match is exact and case-sensitive: "Windows10" and lower-case "windows" get no white
  // picture.
  EXPECT_FALSE(WhiteSideMenuPicture(u"Windows10"));
  EXPECT_FALSE(WhiteSideMenuPicture(u"windows"));
}

}  // namespace
}  // namespace zn::app
