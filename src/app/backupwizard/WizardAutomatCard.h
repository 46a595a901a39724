#pragma once
// "07 Ende der Auswahl": what will be saved where (black), or why nothing can start (red); when an
// automated backup is prepared, the panel that saves it for the task scheduler or as a shortcut.

#include "app/backupwizard/WizardPage.h"
#include "ui/Button.h"
#include "ui/GroupBox.h"
#include "ui/Panel.h"

namespace zn::app::wizard {

class WizardAutomatCard : public WizardPage {
 public:
  explicit WizardAutomatCard(ui::CardPanel& panel);

  ui::Label LblSelectionEnd;  // black, or ui::kNoticeColor for a problem
  ui::Panel PnlAutomat;       // hidden unless an automated backup is prepared
  ui::GroupBox GrpAutomat;
  ui::Button BtnSaveBatch;
  ui::Label LblSaveBatch;
  ui::Button btnSaveLink;
  ui::Label LblSaveLink;
};

}  // namespace zn::app::wizard
