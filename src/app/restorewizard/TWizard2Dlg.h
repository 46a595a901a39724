#pragma once
// The restore wizard's window: the title band, the ten cards from "0 Art der Wiederherstellung" to
// "9 Report", the installed Outlook version at the bottom left and the wizard's buttons. It holds
// the controls only; what the buttons do and when a card shows what is decided by the wizard's
// flow.

#include "app/restorewizard/RestoreBackupCard.h"
#include "app/restorewizard/RestoreElementCard.h"
#include "app/restorewizard/RestoreOfficeBrowserCard.h"
#include "app/restorewizard/RestoreOptionCard.h"
#include "app/restorewizard/RestoreOwnFilesCard.h"
#include "app/restorewizard/RestoreProfileCard.h"
#include "app/restorewizard/RestoreReportCard.h"
#include "app/restorewizard/RestoreRunCard.h"
#include "app/restorewizard/RestoreStartCard.h"
#include "app/restorewizard/RestoreSummaryCard.h"
#include "ui/Button.h"
#include "ui/CardPanel.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace zn::app {

class TWizard2Dlg : public ui::Form {
 public:
  // dpi 0: the screen's.
  explicit TWizard2Dlg(ui::Form* owner, int dpi = 0);

  // The check box of an element line by its key ("Pop3", "EdgeChrome", "IEDelete"); throws
  // std::out_of_range for another key.
  ui::CheckBox& ElementBox(std::u16string_view key);
  // Lays every card's element lines out again after boxes were shown, hidden or relabelled.
  void ArrangeElementLines();

  ui::Panel PnlHeader;
  ui::Image ImgHeader;  // its tag keeps the restore mode
  ui::Label LblHeader;

  ui::CardPanel CardPanel;
  restorewizard::RestoreStartCard CardStart;
  restorewizard::RestoreBackupCard CardSelectBackup;
  restorewizard::RestoreProfileCard CardProfile;
  restorewizard::RestoreElementCard CardElemente;
  restorewizard::RestoreOptionCard CardOptionen;
  restorewizard::RestoreOfficeBrowserCard CardOfficeBrowser;
  restorewizard::RestoreOwnFilesCard CardDateien;
  restorewizard::RestoreSummaryCard CardEndAuswahl;
  restorewizard::RestoreRunCard CardRestore;
  restorewizard::RestoreReportCard CardReport;

  ui::Bevel BvlButtons;
  ui::Button btnHelp;
  ui::Label LblInstalledVersion;  // "Installierte Version:", hidden
  ui::Label LblInstalledVersionValue;
  ui::Button btnBack;
  ui::Button btnNext;
  ui::Button btnCancel;

 private:
  std::vector<restorewizard::RestoreElementBoxes*> AllBoxes();
  void ShowBandPicture();
};

}  // namespace zn::app
