// The menu bar with its shortcuts, and the side menus sliding over the window.
#include <windows.h>

#include "UiTest.h"
#include "ui/MainMenu.h"

namespace zn::ui {
namespace {

TEST_F(GalleryTest, TheMenuBarShowsEntriesWithTheirShortcuts) {
  // Only SetClassicLayout(true) attaches a Win32 menu bar to the form, so GetMenu turns from null
  // to a handle.
  EXPECT_EQ(GetMenu(gallery_.Handle()), nullptr);  // side-menu layout: no bar
  gallery_.SetClassicLayout(true);
  EXPECT_NE(GetMenu(gallery_.Handle()), nullptr);
  // The text after the tab is the shortcut shown at the entry's right edge, and "&" marks the
  // accelerator letter. An entry without a shortcut, such as MnuFolder, has no tab part.
  EXPECT_EQ(driver_.MenuText(u"MnuOpen"), u"Datei &öffnen...\tStrg+O");
  EXPECT_EQ(driver_.MenuText(u"MnuHelpPage"), u"Hilfe\tF1");
  EXPECT_EQ(driver_.MenuText(u"MnuFolder"), u"&Ordner wählen...");
  // Choosing the help entry writes the page name into LblChoice, which the test reads as proof
  // that the command ran.
  driver_.ChooseMenu(u"MnuHelpPage");
  EXPECT_EQ(driver_.Caption(u"LblChoice"), u"Hilfe: gallery.html");
}

TEST_F(GalleryTest, ShortcutsWorkWithAndWithoutTheBar) {
  // F1 must reach the help command whether or not the bar is attached. The label is cleared on
  // each pass so that the first pass's caption cannot satisfy the second, and the streamed flag
  // names the failing layout.
  for (bool classic : {true, false}) {
    gallery_.SetClassicLayout(classic);
    gallery_.LblChoice.SetCaption(u"");
    driver_.PressKeys(u"F1");
    EXPECT_EQ(driver_.Caption(u"LblChoice"), u"Hilfe: gallery.html") << classic;
  }
}

TEST_F(GalleryTest, HiddenEntriesLeaveTheMenuAndTheirShortcutsStop) {
  gallery_.SetClassicLayout(true);
  // Hiding the entry takes it out of the bar, so ChooseMenu throws DriverError and F1 must leave
  // LblChoice empty.
  gallery_.Find<MenuItem>(u"MnuHelpPage")->SetVisible(false);
  EXPECT_FALSE(driver_.IsVisible(u"MnuHelpPage"));
  EXPECT_THROW(driver_.ChooseMenu(u"MnuHelpPage"), DriverError);
  driver_.PressKeys(u"F1");
  EXPECT_EQ(driver_.Caption(u"LblChoice"), u"");
  // Showing the entry again brings its shortcut back, so F1 follows the entry's current
  // visibility.
  gallery_.Find<MenuItem>(u"MnuHelpPage")->SetVisible(true);
  driver_.PressKeys(u"F1");
  EXPECT_EQ(driver_.Caption(u"LblChoice"), u"Hilfe: gallery.html");
  // A hidden menu of the bar hides its entries with it.
  gallery_.Find<MenuItem>(u"MnuHelp")->SetVisible(false);
  // The entry itself was set visible again above; it reports hidden only because its parent menu
  // MnuHelp is hidden.
  EXPECT_FALSE(driver_.IsVisible(u"MnuHelpPage"));
}

TEST_F(GalleryTest, DisabledEntriesAreGreyAndDoNothing) {
  gallery_.SetClassicLayout(true);
  auto* item = gallery_.Find<MenuItem>(u"MnuOpen");
  item->SetEnabled(false);
  // MF_BYCOMMAND looks the entry up by the command id the item reports, so the grey state is read
  // from the real Win32 menu.
  EXPECT_TRUE(GetMenuState(GetMenu(gallery_.Handle()), item->CommandId(), MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(driver_.IsEnabled(u"MnuOpen"));
  EXPECT_THROW(driver_.ChooseMenu(u"MnuOpen"), DriverError);
  // The answers exist before the key press so that Seen() would list any dialog the shortcut
  // opened.
  DialogAnswers answers;  // no file dialog may appear
  driver_.PressKeys(u"Strg+O");
  EXPECT_TRUE(answers.Seen().empty());
}

TEST_F(GalleryTest, TheSideMenuOpensOverTheWindowAndClosesOnChoice) {
  EXPECT_FALSE(driver_.IsVisible(u"SideMenu"));
  driver_.Click(u"BtnMenu");
  EXPECT_TRUE(gallery_.SideMenu.IsOpen());
  // Rect is left, top, width, height here: the open menu starts at the left edge, 48 pixels down,
  // and is 350 wide.
  EXPECT_EQ(driver_.PlacedRect(u"SideMenu"), (Rect{0, 48, 350, 390}));
  // It lies over the controls below it.
  EXPECT_EQ(ChildWindowFromPointEx(gallery_.Handle(), POINT{200, 100}, CWP_SKIPINVISIBLE),
            gallery_.SideMenu.Handle());
  driver_.Click(u"SmPrefs");
  EXPECT_FALSE(gallery_.SideMenu.IsOpen());
  EXPECT_FALSE(driver_.IsVisible(u"SideMenu"));
  EXPECT_EQ(driver_.Caption(u"LblChoice"), u"Gewählt: Einstellungen");
}

TEST_F(GalleryTest, TheMenuButtonClosesWhicheverSideMenuIsOpen) {
  // SmExtras replaces the first menu with the second, so the next BtnMenu click must close
  // SideMenu2 rather than open SideMenu.
  driver_.Click(u"BtnMenu");
  driver_.Click(u"SmExtras");
  EXPECT_TRUE(gallery_.SideMenu2.IsOpen());
  EXPECT_EQ(driver_.PlacedRect(u"SideMenu2").width, 438);
  driver_.Click(u"BtnMenu");
  EXPECT_FALSE(gallery_.SideMenu2.IsOpen());
  EXPECT_FALSE(gallery_.SideMenu.IsOpen());
  driver_.Click(u"BtnMenu");
  EXPECT_TRUE(gallery_.SideMenu.IsOpen());
  driver_.Click(u"BtnMenu");
  EXPECT_FALSE(gallery_.SideMenu.IsOpen());
}

TEST_F(GalleryTest, SideMenusSlideWhenAnimated) {
  // With a delay the menu slides in instead of appearing in place, so right after the click it is
  // visible but still left of the edge.
  gallery_.SideMenu.SetAnimationDelay(15);
  driver_.Click(u"BtnMenu");
  EXPECT_TRUE(gallery_.SideMenu.IsMoving());
  EXPECT_LT(driver_.PlacedRect(u"SideMenu").left, 0);  // on its way in from the left edge
  EXPECT_TRUE(driver_.IsVisible(u"SideMenu"));
  // ASSERT ends the test if the slide never stops, since later checks would read a moving panel.
  ASSERT_TRUE(driver_.WaitUntil([&] { return !gallery_.SideMenu.IsMoving(); }));
  EXPECT_EQ(driver_.PlacedRect(u"SideMenu").left, 0);
  // Closing while opening turns back from where it stands.
  gallery_.SideMenu.Close();
  // Open during the closing slide turns it back from where it stands, and the next Close turns it
  // again, so the menu must end hidden.
  gallery_.SideMenu.Open();
  gallery_.SideMenu.Close();
  ASSERT_TRUE(driver_.WaitUntil([&] { return !gallery_.SideMenu.IsMoving(); }));
  EXPECT_FALSE(driver_.IsVisible(u"SideMenu"));
}

}  // namespace
}  // namespace zn::ui
