#pragma once
// "01 Profil wählen": the mail profile, the backup folder, a comment and the archive password
// with its quality bar.

#include "app/backupwizard/WizardPage.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/ProgressBar.h"

namespace zn::app::wizard {

class WizardProfileCard : public WizardPage {
 public:
  explicit WizardProfileCard(ui::CardPanel& panel);

  ui::Label LblProfile;
  ui::ComboBox CBProfile;  // its change handler is IdentChange
  ui::Label LblBackupDir;
  ui::Edit EditBackupDir;
  ui::Button BtnChangeDir;
  ui::Label LblComment;
  ui::Edit EditComment;
  ui::Label LblPassword;
  ui::Edit editPW;
  ui::Label LblPasswordRepeat;
  ui::Edit editPWWdh;
  ui::Label LblQuality;
  ui::ProgressBar QualityPBar;
  ui::Label LblPasswordInfo;
  ui::CheckBox chkRememberSelection;
};

}  // namespace zn::app::wizard
