#pragma once
// "06 Eigene Dateien": files and folders from the user's Documents folder that the backup takes
// along.

#include "app/backupwizard/WizardPage.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ListBox.h"

namespace zn::app::wizard {

class WizardOwnFilesCard : public WizardPage {
 public:
  explicit WizardOwnFilesCard(ui::CardPanel& panel);

  ui::Label LblOwnFilesInfo;
  ui::Label LblFileBox;
  ui::ListBox FileBox;  // sorted, several rows can be selected
  ui::Button BtnAddFiles;
  ui::Button BtnAddFolder;
  ui::Button BtnRemoveFile;
  ui::Label LblWait;  // "Bitte warten, ..." while the files are counted; hidden
  ui::CheckBox ChkRemFiles;
};

}  // namespace zn::app::wizard
