// Forms: size and scale, font, modal and modeless showing, closing, posted messages, resizing,
// errors of event handlers, runs that keep the window working.
#include <windows.h>

#include "UiTest.h"
#include "gallery/PasswordPrompt.h"
#include "platform/win32/Wide.h"
#include "ui/MessageLoop.h"
#include "ui/Timer.h"
#include "ui/WaitCursor.h"

namespace zn::ui {
namespace {

using gallery::PasswordPrompt;

// Measures the client area straight from the window, in device pixels, to compare with the form's
// own ClientSize.
Size ClientPixels(const Form& form) {
  RECT r;
  GetClientRect(form.Handle(), &r);
  return Size{r.right, r.bottom};
}

// Asks the control for its font with WM_GETFONT and returns the face name that font was created
// with.
std::u16string FontFace(HWND hwnd) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof(font), &font);
  return platform::Narrow16(font.lfFaceName);
}

using FormTest = UiTest;

TEST_F(FormTest, ScalesItsClientAreaAndControlsToTheDpi) {
  PasswordPrompt normal(nullptr);
  // At the default dpi, device and design sizes agree.
  EXPECT_EQ(ClientPixels(normal), (Size{340, 128}));
  EXPECT_EQ(normal.ClientSize(), (Size{340, 128}));

  gallery::GalleryForm large(prompter_, 144);
  large.SetClassicLayout(false);
  // At 144 dpi, 1.5 times the usual, the gallery's client area is 900 by 657 device pixels.
  EXPECT_EQ(ClientPixels(large), (Size{900, 657}));
  // For BtnNext: 432 × 1.5 = 648, (356 + 48) × 1.5 = 606, and the sizes 75 and 23 scale to 112.5
  // and 34.5, rounded to 113 and 35.
  UiDriver driver(large);
  // "Weiter >" at 432,356 in the content panel (48 below the header), 75 x 23 design pixels.
  EXPECT_EQ(driver.PlacedRect(u"BtnNext"), (Rect{648, 606, 113, 35}));
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(large.BtnNext.Handle(), WM_GETFONT, 0, 0)), sizeof(font),
             &font);
  LOGFONTW normalFont{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(normal.BtnOK.Handle(), WM_GETFONT, 0, 0)),
             sizeof(normalFont), &normalFont);
  // The font grows by the same factor, within one unit.
  EXPECT_NEAR(font.lfHeight, normalFont.lfHeight * 1.5, 1);
}

TEST_F(FormTest, UsesTheSystemDialogFontAndItsGermanCaption) {
  PasswordPrompt prompt(nullptr);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  std::u16string system = platform::Narrow16(metrics.lfMessageFont.lfFaceName);
  // Wine reports the logical "MS Shell Dlg", which stands for Tahoma; Windows reports Segoe UI.
  std::u16string expected = system.rfind(u"MS Shell Dlg", 0) == 0 ? u"Tahoma" : system;
  // Both the edit and the button carry the system message font.
  EXPECT_EQ(FontFace(prompt.PasswortEdit.Handle()), expected);
  EXPECT_EQ(FontFace(prompt.BtnOK.Handle()), expected);
  EXPECT_EQ(prompt.Caption(), u"Backupdatei entschlüsseln");
}

TEST_F(FormTest, OpensCentredOnTheScreenOrOnItsOwner) {
  PasswordPrompt alone(nullptr);
  RECT window, area;
  GetWindowRect(alone.Handle(), &window);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  // Without an owner, the window is centred on the work area to within a pixel of rounding.
  EXPECT_NEAR((window.left + window.right) / 2, (area.left + area.right) / 2, 1);
  EXPECT_NEAR((window.top + window.bottom) / 2, (area.top + area.bottom) / 2, 1);

  gallery::GalleryForm owner(prompter_);
  // The owner is moved off-centre first, so centring on it differs from centring on the screen.
  SetWindowPos(owner.Handle(), nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  owner.Show();
  PasswordPrompt owned(&owner);
  RECT ownerRect, ownedRect;
  GetWindowRect(owner.Handle(), &ownerRect);
  GetWindowRect(owned.Handle(), &ownedRect);
  EXPECT_NEAR((ownedRect.left + ownedRect.right) / 2, (ownerRect.left + ownerRect.right) / 2, 1);
  EXPECT_NEAR((ownedRect.top + ownedRect.bottom) / 2, (ownerRect.top + ownerRect.bottom) / 2, 1);
}

TEST_F(GalleryTest, ModalFormDisablesTheOthersAndReturnsItsResult) {
  DialogAnswers answers;
  bool galleryDisabled = false;
  // Two scripts wait for the two prompts in order: the first types and confirms, the second
  // cancels.
  answers.Form(u"TPasswordPrompt", [&](UiDriver& prompt) {
    // Read while the prompt is modal: the gallery must be disabled then, and enabled again
    // afterwards.
    galleryDisabled = !IsWindowEnabled(gallery_.Handle());
    EXPECT_EQ(prompt.FocusedName(), u"PasswortEdit");
    prompt.Type(u"PasswortEdit", u"geheim");
    prompt.Click(u"BtnOK");
  });
  answers.Form(u"TPasswordPrompt", [](UiDriver& prompt) { prompt.Click(u"BtnCancel"); });
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnPassword");
  EXPECT_TRUE(galleryDisabled);
  EXPECT_TRUE(IsWindowEnabled(gallery_.Handle()));
  // geheim has 6 characters.
  EXPECT_EQ(driver_.Caption(u"LblChoice"), u"Passwort mit 6 Zeichen");
  driver_.Click(u"BtnPassword");
  EXPECT_EQ(driver_.Caption(u"LblChoice"), u"Passworteingabe abgebrochen");
  ExpectAllAnswered(answers);
  ASSERT_EQ(answers.Seen().size(), 2u);
  EXPECT_EQ(answers.Seen()[0].caption, u"Backupdatei entschlüsseln");
}

TEST_F(FormTest, CloseQueryCanKeepTheFormOpen) {
  PasswordPrompt prompt(nullptr);
  int asked = 0;
  // The first query returns false because asked becomes 1; the second returns true.
  prompt.onCloseQuery = [&] { return ++asked > 1; };
  DialogAnswers answers;
  answers.Form(u"TPasswordPrompt", [&](UiDriver& driver) {
    driver.Click(u"BtnCancel");  // refused: the form stays
    driver.Pump();
    EXPECT_TRUE(driver.IsVisible(u"BtnOK"));
    SendMessageW(prompt.Handle(), WM_CLOSE, 0, 0);  // the close button, now accepted
  });
  // Closing through WM_CLOSE still yields Cancel, and the form is hidden afterwards.
  EXPECT_EQ(prompt.ShowModal(), ModalResult::Cancel);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(IsWindowVisible(prompt.Handle()));
  ExpectAllAnswered(answers);
}

TEST_F(FormTest, TheQuitMessageEndsAModalLoopAndStaysForTheOuterLoop) {
  PasswordPrompt prompt(nullptr);
  // A handler run inside the modal loop posts WM_QUIT with code 7.
  prompt.OnMessage(WM_APP + 5, [](WPARAM, LPARAM) { PostQuitMessage(7); });
  prompt.PostToSelf(WM_APP + 5);
  EXPECT_EQ(prompt.ShowModal(), ModalResult::Cancel);
  MSG quit;
  // ShowModal ended with Cancel and left the quit message, with its code, in the queue for the
  // outer loop.
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 7u);
}

TEST_F(FormTest, PostedMessagesRunOnceTheFormIsOnScreen) {
  PasswordPrompt prompt(nullptr);
  bool visibleWhenRun = false;
  // onShow posts the message; the handler records whether the window was already visible and ends
  // the modal loop with Ok.
  prompt.onShow = [&] { prompt.PostToSelf(WM_USER + 300); };
  prompt.OnMessage(WM_USER + 300, [&](WPARAM, LPARAM) {
    visibleWhenRun = IsWindowVisible(prompt.Handle());
    prompt.SetModalResult(ModalResult::Ok);
  });
  EXPECT_EQ(prompt.ShowModal(), ModalResult::Ok);
  EXPECT_TRUE(visibleWhenRun);
}

TEST_F(FormTest, DuplicateNamesAndUnknownNamesAreRefused) {
  PasswordPrompt prompt(nullptr);
  // A second control named BtnOK on the same form throws std::logic_error.
  EXPECT_THROW(Label(prompt, u"BtnOK", {0, 0, 10, 10}, u"x"), std::logic_error);
  UiDriver driver(prompt);
  EXPECT_THROW(driver.Click(u"BtnNichtDa"), DriverError);
  // Typing into a button is refused just like an unknown name.
  EXPECT_THROW(driver.Type(u"BtnOK", u"x"), DriverError);
}

TEST_F(FormTest, AnErrorOfAnEventHandlerReachesTheCaller) {
  PasswordPrompt prompt(nullptr);
  prompt.Show();
  prompt.BtnOK.onClick = [] { throw std::runtime_error("kaputt"); };
  UiDriver driver(prompt);
  // The handler's exception comes out of driver.Click.
  EXPECT_THROW(driver.Click(u"BtnOK"), std::runtime_error);
  // The form keeps working afterwards.
  bool clicked = false;
  prompt.BtnOK.onClick = [&] { clicked = true; };
  // After the exception, a new handler still runs on the next click.
  driver.Click(u"BtnOK");
  EXPECT_TRUE(clicked);
}

TEST_F(FormTest, SizeableFormsMoveAnchoredControls) {
  Form form(nullptr, u"TSizeable",
            FormOptions{.caption = u"Größe",
                        .clientSize = {300, 200},
                        .border = FormBorder::Sizeable,
                        .minClientSize = {200, 150}});
  Memo memo(form, u"MemoLog", {11, 11, 278, 145});
  memo.SetAnchors(kAnchorAll);
  Button close(form, u"BtnClose", {214, 166, 75, 23}, u"Schließen");
  close.SetAnchors(kAnchorRight | kAnchorBottom);
  form.Show();
  form.SetClientSize({400, 260});
  UiDriver driver(form);
  driver.Pump();
  // The client grew by 100 by 60, so the memo anchored on all sides grows from 278 by 145 to 378
  // by 205.
  EXPECT_EQ(driver.PlacedRect(u"MemoLog"), (Rect{11, 11, 378, 205}));
  // Anchored right and bottom, the button moves by the same 100 and 60, from 214,166 to 314,226,
  // and keeps its size.
  EXPECT_EQ(driver.PlacedRect(u"BtnClose"), (Rect{314, 226, 75, 23}));
  form.SetClientSize({100, 100});  // below the minimum
  // A smaller size is raised to the minimum client size.
  EXPECT_EQ(form.ClientSize(), (Size{200, 150}));
}

TEST_F(FormTest, BorderlessWindowsStandWhereTheyAreTold) {
  Form wait(nullptr, u"TSyncingDlg",
            FormOptions{.clientSize = {300, 60},
                        .border = FormBorder::None,
                        .position = FormPosition::Manual,
                        .location = {40, 50}});
  // WS_CAPTION holds two style bits, and the form must not have both set.
  EXPECT_NE(GetWindowLongW(wait.Handle(), GWL_STYLE) & WS_CAPTION, WS_CAPTION);  // no caption bar
  RECT window;
  GetWindowRect(wait.Handle(), &window);
  // FormPosition::Manual puts the window at the given location instead of centring it.
  EXPECT_EQ(window.left, 40);
  EXPECT_EQ(window.top, 50);
  EXPECT_EQ(wait.ClientSize(), (Size{300, 60}));
  EXPECT_LE(window.right - window.left, 300 + 2);  // a thin line at most
}

TEST_F(FormTest, APanelCanCoverOtherControlsForAWhile) {
  Form form(nullptr, u"TShowDlg", FormOptions{.caption = u"Backup anschauen", .clientSize = {300, 200}});
  ListBox files(form, u"LstFiles", {11, 11, 278, 178});
  Panel password(form, u"PnlPassword", {31, 61, 238, 78},
                 u"Die Backupdatei ist passwortgeschützt, so dass die Dateiliste nicht angezeigt wird.");
  form.Show();
  POINT middle{150, 100};
  EXPECT_EQ(ChildWindowFromPointEx(form.Handle(), middle, CWP_SKIPINVISIBLE),
            files.Handle());  // created first
  password.BringToFront();
  // BringToFront puts the panel above the list at the middle point.
  EXPECT_EQ(ChildWindowFromPointEx(form.Handle(), middle, CWP_SKIPINVISIBLE), password.Handle());
  password.SetVisible(false);
  // Once hidden, the panel is skipped and the list is hit again.
  EXPECT_EQ(ChildWindowFromPointEx(form.Handle(), middle, CWP_SKIPINVISIBLE), files.Handle());
}

TEST_F(FormTest, TheWaitCursorComesAndGoes) {
  // The arrow is set first so that the wait cursor's change and restore can be seen; the old
  // cursor is put back at the end.
  HCURSOR before = SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  {
    WaitCursor waiting;
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
  }
  // Leaving the WaitCursor's scope brings back the arrow.
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
  SetCursor(before);
}

TEST_F(GalleryTest, RunsKeepTheWindowWorkingAndCanBeStopped) {
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  driver_.Click(u"BtnNext");
  // While the run works, a click on "Stopp" arrives through the run's own message handling.
  Timer stopper(gallery_, u"TmrStopper", 60);
  // The stopper timer, with interval 60, waits until the bar reaches 15, then turns itself off so
  // that it clicks Stop only once.
  stopper.onTimer = [&] {
    if (gallery_.RunBar.Position() < 15) return;
    stopper.SetEnabled(false);
    driver_.Click(u"BtnStop");
  };
  stopper.SetEnabled(true);
  // The click returns only when the run has ended, whether stopped or complete.
  driver_.Click(u"BtnRun");
  EXPECT_FALSE(gallery_.Running());
  EXPECT_EQ(driver_.Caption(u"LblStep"), u"Abgebrochen.");
  int position = gallery_.RunBar.Position();
  EXPECT_GE(position, 15);
  EXPECT_LT(position, 100);
  // The report gains one line per 5 steps of the bar, so position 35 would give 7 lines.
  EXPECT_EQ(gallery_.MemoReport.Lines().size(), static_cast<size_t>(position / 5));
  EXPECT_TRUE(driver_.IsEnabled(u"BtnRun"));
  EXPECT_FALSE(driver_.IsEnabled(u"BtnStop"));

  // A run to the end gives 100 / 5 = 20 lines, the last one naming step 20.
  driver_.Click(u"BtnRun");  // a run to the end
  EXPECT_EQ(driver_.Caption(u"LblStep"), u"Fertig.");
  EXPECT_EQ(gallery_.RunBar.Position(), 100);
  EXPECT_EQ(gallery_.MemoReport.Lines().back(), u"Schritt 20 erledigt");
}

}  // namespace
}  // namespace zn::ui
