/*
 * Drives the gallery window through its wizard cards, list tabs, side menus, classic layout and
 * dark style, saving a PNG after each state. It then saves a 144-dpi gallery and the password
 * prompt. Save pumps messages before each picture, and every result is combined with &= so a
 * failed write does not stop the later pictures.
 */
#include "gallery/Captures.h"

#include "gallery/GalleryForm.h"
#include "gallery/PasswordPrompt.h"
#include "ui/Capture.h"
#include "ui/Style.h"
#include "ui/driver/UiDriver.h"

namespace zn::gallery {

namespace {

// Pumping first lets queued messages, such as painting after the last simulated input, be handled
// before the window is captured.
bool Save(ui::Form& form, const std::u16string& folder, const std::u16string& name) {
  ui::UiDriver(form).Pump();
  return ui::SaveFormPicture(form, folder + u"\\" + name + u".png");
}

bool CaptureWizard(platform::Prompter& prompter, const std::u16string& folder) {
  GalleryForm gallery(prompter);
  // A zero delay lets the side menus reach their final state before they are captured.
  gallery.SideMenu.SetAnimationDelay(0);
  gallery.SideMenu2.SetAnimationDelay(0);
  gallery.Show();
  ui::UiDriver driver(gallery);
  driver.Type(u"EditComment", u"Wöchentliche Sicherung");
  driver.Type(u"editPW", u"Sommer2024");
  driver.Type(u"editPWWdh", u"Sommer2024");
  bool ok = Save(gallery, folder, u"gallery-fields");
  driver.Click(u"BtnNext");
  driver.Select(u"LstDataFiles", 0);
  ok &= Save(gallery, folder, u"gallery-lists");
  driver.Select(u"PageLists", 1);
  driver.ClickColumn(u"LvFiles", 1);
  ok &= Save(gallery, folder, u"gallery-listview");
  driver.Click(u"BtnNext");
  ok &= Save(gallery, folder, u"gallery-choices");
  driver.Click(u"BtnNext");
  // RunSteps runs synchronously, so the run card is captured with all 12 steps finished.
  gallery.RunSteps(12);
  ok &= Save(gallery, folder, u"gallery-run");
  driver.Click(u"BtnMenu");
  ok &= Save(gallery, folder, u"gallery-sidemenu");
  driver.Click(u"SmExtras");
  ok &= Save(gallery, folder, u"gallery-sidemenu2");
  driver.PressKeys(u"Escape");
  // From the run card, the two Back clicks land on the lists card under the classic menu bar; the
  // third Back after restoring the header reaches the first card.
  gallery.SetClassicLayout(true);
  driver.Click(u"BtnBack");
  driver.Click(u"BtnBack");
  ok &= Save(gallery, folder, u"gallery-classic");
  gallery.SetClassicLayout(false);
  driver.Click(u"BtnBack");
  ui::SetApplicationStyle(u"Windows10 Dark");
  ok &= Save(gallery, folder, u"gallery-dark");
  // The default style is restored so that later captures and tests do not inherit the dark
  // palette.
  ui::SetApplicationStyle(u"Windows");
  return ok;
}

}  // namespace

bool CaptureGallery(platform::Prompter& prompter, const std::u16string& folder) {
  bool ok = CaptureWizard(prompter, folder);
  {
    // The scaled gallery is scoped so it is destroyed before the password prompt is shown and
    // captured.
    GalleryForm scaled(prompter, 144);
    scaled.Show();
    ok &= Save(scaled, folder, u"gallery-144dpi");
  }
  // The prompt has no owner form here, unlike in PasswordClick where the gallery owns it.
  PasswordPrompt prompt(nullptr);
  prompt.Show();
  ui::UiDriver(prompt).Type(u"PasswortEdit", u"geheim");
  ok &= Save(prompt, folder, u"password-prompt");
  return ok;
}

}  // namespace zn::gallery
