#pragma once
// "5 Zusätzliche Daten": Office, OneNote and Windows lines in one group, the browsers in another
// beside it, and "Alles"/"Keine".

#include "app/backupwizard/WizardPage.h"
#include "app/restorewizard/RestoreElementBoxes.h"
#include "ui/Button.h"
#include "ui/GroupBox.h"

namespace zn::app::restorewizard {

class RestoreOfficeBrowserCard : public wizard::WizardPage {
 public:
  explicit RestoreOfficeBrowserCard(ui::CardPanel& panel);

  // Lays the shown lines out again, without gaps for hidden ones (the quick-access lines show
  // for one Outlook version or the other), and fits the group frames around them.
  void Arrange();

  ui::GroupBox GrpOffice;
  ui::GroupBox GrpBrowser;
  RestoreElementBoxes OfficeBoxes;   // "CBOffice" ... "CBJumplists"
  RestoreElementBoxes BrowserBoxes;  // "CBIE", "CBIEDelete", "CBEdge" ... "CBBrave"
  ui::Button btnAllOfficeBrowser;
  ui::Button btnNoneOfficeBrowser;
};

}  // namespace zn::app::restorewizard
