#pragma once
// "Auswahl der Datendateien": the data files of the backup, the folder they go to, the extract
// button, and the status line, percentage and progress while they are extracted.

#include "app/backupwizard/WizardPage.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/ListBox.h"
#include "ui/ProgressBar.h"

namespace zn::app::extractwizard {

class ExtractDataFileCard : public wizard::WizardPage {
 public:
  explicit ExtractDataFileCard(ui::CardPanel& panel);

  ui::Label LblDataFiles;
  ui::ListBox LBDataFiles;  // ticked rows are extracted
  ui::Label LblTarget;      // "Entpacken nach:"
  ui::Edit EditTarget;
  ui::Button BtnTarget;   // chooses the target folder
  ui::Button BtnExtract;  // "Datendateien e&xtrahieren"
  ui::Label LblStatus;
  ui::Label lblPercent;
  ui::ProgressBar ProgressExtract;
};

}  // namespace zn::app::extractwizard
