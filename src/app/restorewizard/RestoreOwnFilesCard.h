#pragma once
// "6 Eigene Dateien": the own files of the backup, restored into the Documents folder; rows can be
// removed, or the whole list ignored.

#include "app/backupwizard/WizardPage.h"
#include "app/restorewizard/RestoreElementBoxes.h"
#include "ui/Button.h"
#include "ui/ListBox.h"

namespace zn::app::restorewizard {

class RestoreOwnFilesCard : public wizard::WizardPage {
 public:
  explicit RestoreOwnFilesCard(ui::CardPanel& panel);

  ui::Label LblOwnFilesInfo;
  ui::Label LblOwnFiles;
  ui::ListBox LBOwnFiles;  // sorted, several rows can be selected
  ui::Button btnRemoveFile;
  RestoreElementBoxes Boxes;  // "CBOwnFilesIgnore"
};

}  // namespace zn::app::restorewizard
