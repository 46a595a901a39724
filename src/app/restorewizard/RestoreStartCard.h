#pragma once
// "0 Art der Wiederherstellung": the 1:1 copy of the backed-up profile, the chosen Outlook data,
// or browser data and own files without Outlook.

#include "app/backupwizard/WizardPage.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace zn::app::restorewizard {

class RestoreStartCard : public wizard::WizardPage {
 public:
  explicit RestoreStartCard(ui::CardPanel& panel);

  ui::Image ImgStart;
  ui::Button BtnProfileImage;
  ui::Label LblProfileImage;
  ui::Button BtnSelective;
  ui::Label LblSelective;
  ui::Button BtnWithoutOutlook;
  ui::Label LblWithoutOutlook;
};

}  // namespace zn::app::restorewizard
