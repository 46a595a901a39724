// The keyboard of a careful dialog: Tab order, Enter and Escape, "&" accelerators, shortcuts,
// and keys of windows behind a modal dialog.
#include <windows.h>

#include "UiTest.h"

namespace zn::ui {
namespace {

using Names = std::vector<std::u16string>;

TEST_F(GalleryTest, TabVisitsTheControlsInReadingOrder) {
  EXPECT_EQ(driver_.TabOrder(), (Names{u"BtnMenu", u"EditBackupDir", u"BtnChange", u"EditComment", u"editPW",
                                       u"editPWWdh", u"DateStart", u"TimeStart", u"SpinCount", u"TrackLevel",
                                       u"CmbStyle", u"btnHelp", u"BtnNext", u"BtnCancel"}));
  EXPECT_EQ(driver_.FocusedName(), u"EditBackupDir");  // the form's active control
  driver_.PressKeys(u"Tab");
  EXPECT_EQ(driver_.FocusedName(), u"BtnChange");
  driver_.PressKeys(u"Umschalt+Tab");
  driver_.PressKeys(u"Umschalt+Tab");
  EXPECT_EQ(driver_.FocusedName(), u"BtnMenu");
  // Hidden cards, hidden side menus and disabled buttons are left out; the radio group is entered
  // at its checked button.
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  EXPECT_EQ(driver_.TabOrder(),
            (Names{u"BtnMenu", u"CBSave1", u"CBSave2", u"CBSave3", u"RbSideMenu", u"LinkWeb", u"BtnCheck",
                   u"BtnPassword", u"btnHelp", u"BtnBack", u"BtnNext", u"BtnCancel"}));
}

TEST_F(GalleryTest, EnterPressesTheDefaultButtonOrTheFocusedOne) {
  driver_.Focus(u"editPW");
  EXPECT_TRUE(driver_.IsDefault(u"BtnNext"));
  driver_.PressKeys(u"Eingabe");
  EXPECT_EQ(driver_.SelectedIndex(u"CardPanel"), 1);

  driver_.Focus(u"BtnBack");
  EXPECT_TRUE(driver_.IsDefault(u"BtnBack"));  // the focused button takes the heavy frame
  EXPECT_FALSE(driver_.IsDefault(u"BtnNext"));
  driver_.PressKeys(u"Eingabe");
  EXPECT_EQ(driver_.SelectedIndex(u"CardPanel"), 0);
  driver_.Focus(u"EditBackupDir");
  EXPECT_TRUE(driver_.IsDefault(u"BtnNext"));
}

TEST_F(GalleryTest, EnterInAFieldThatMovesOnGoesToTheNextControl) {
  driver_.Focus(u"EditComment");
  driver_.PressKeys(u"Eingabe");
  EXPECT_EQ(driver_.FocusedName(), u"editPW");
  EXPECT_EQ(driver_.SelectedIndex(u"CardPanel"), 0);  // the default button was not pressed
}

TEST_F(GalleryTest, EscapePressesTheCancelButton) {
  driver_.Focus(u"EditComment");
  driver_.PressKeys(u"Escape");
  EXPECT_FALSE(IsWindowVisible(gallery_.Handle()));
}

TEST_F(GalleryTest, AcceleratorsFocusFieldsAndPressButtons) {
  driver_.PressKeys(u"Alt+K");  // "&Kommentar:" labels the comment field
  EXPECT_EQ(driver_.FocusedName(), u"EditComment");
  driver_.PressKeys(u"Alt+W");  // "&Weiter >"
  EXPECT_EQ(driver_.SelectedIndex(u"CardPanel"), 1);
  driver_.PressKeys(u"Alt+Z");  // "< &Zurück"
  EXPECT_EQ(driver_.SelectedIndex(u"CardPanel"), 0);
  // Accelerators of controls on hidden cards do nothing: "&Regeln" is on card 2.
  driver_.PressKeys(u"Alt+R");
  EXPECT_TRUE(driver_.IsChecked(u"CBSave1"));
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  driver_.PressKeys(u"Alt+R");
  EXPECT_FALSE(driver_.IsChecked(u"CBSave1"));
}

TEST_F(GalleryTest, ArrowKeysMoveWithinARadioGroup) {
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  driver_.Focus(u"RbSideMenu");
  driver_.PressKeys(u"Oben");
  EXPECT_EQ(driver_.FocusedName(), u"RbClassic");
  EXPECT_TRUE(driver_.IsChecked(u"RbClassic"));
  EXPECT_FALSE(driver_.IsChecked(u"RbSideMenu"));
  EXPECT_TRUE(gallery_.ClassicLayout());
}

TEST_F(GalleryTest, ShortcutsOfTheFormWorkButNotBehindAModalDialog) {
  driver_.PressKeys(u"F9");
  EXPECT_TRUE(gallery_.ClassicLayout());
  driver_.PressKeys(u"F9");
  EXPECT_FALSE(gallery_.ClassicLayout());

  DialogAnswers answers;
  answers.Form(u"TPasswordPrompt", [&](UiDriver& prompt) {
    prompt.PressKeys(u"F9");  // goes to the dialog, which has no such shortcut
    prompt.Click(u"BtnCancel");
  });
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnPassword");
  EXPECT_FALSE(gallery_.ClassicLayout());
  ExpectAllAnswered(answers);
}

TEST_F(GalleryTest, TheSideMenuWorksWithTheKeyboard) {
  driver_.Click(u"BtnMenu");
  EXPECT_EQ(driver_.FocusedName(), u"SmShow");
  driver_.PressKeys(u"Unten");
  EXPECT_EQ(driver_.FocusedName(), u"SmExtras");
  driver_.PressKeys(u"Eingabe");  // "Extras >>": the first menu closes, the second opens
  EXPECT_FALSE(gallery_.SideMenu.IsOpen());
  EXPECT_TRUE(gallery_.SideMenu2.IsOpen());
  EXPECT_EQ(driver_.FocusedName(), u"SmReset");
  driver_.PressKeys(u"Escape");  // closes the menu, not the window
  EXPECT_FALSE(gallery_.SideMenu2.IsOpen());
  EXPECT_TRUE(IsWindowVisible(gallery_.Handle()));
  EXPECT_EQ(driver_.FocusedName(), u"BtnMenu");
}

}  // namespace
}  // namespace zn::ui
