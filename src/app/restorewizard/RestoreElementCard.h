#pragma once
// "3 Auswahl der Daten": the data files of the backup (name and size, each ticked or not) with
// "Alles"/"Keine" below them, and the Outlook elements beside them.

#include "app/backupwizard/WizardPage.h"
#include "app/restorewizard/RestoreElementBoxes.h"
#include "ui/Button.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"

namespace zn::app::restorewizard {

class RestoreElementCard : public wizard::WizardPage {
 public:
  explicit RestoreElementCard(ui::CardPanel& panel);

  ui::Label LblDataFiles;
  ui::ListBox LBDataFiles;  // rows with check boxes; each row's data is index + "~#~" + path
  ui::Panel PnlDataFilesAll;
  ui::Button btnAllDataFiles;
  ui::Button btnNoneDataFiles;
  ui::Label LblElements;
  RestoreElementBoxes Boxes;  // "CBPop3", "CBFilter", ... "CBTemplates"
};

}  // namespace zn::app::restorewizard
