#pragma once
// "00 Art der Sicherung": how to back up. Without an Outlook installation the two Outlook choices
// give way to the browser-and-own-files backup.

#include "app/backupwizard/WizardPage.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace zn::app::wizard {

class WizardStartCard : public WizardPage {
 public:
  explicit WizardStartCard(ui::CardPanel& panel);

  // false: only "Browser-Daten und Eigene Dateien sichern" is offered.
  void SetOutlookFound(bool found);

  ui::Image ImgStart;
  ui::Button BtnChooseOutlook;
  ui::Label LblChooseOutlook;
  ui::Button BtnFullBackup;
  ui::Label LblFullBackup;
  ui::Button BtnBrowserOnly;
  ui::Label LblBrowserOnly;
};

}  // namespace zn::app::wizard
