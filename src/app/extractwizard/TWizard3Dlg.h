#pragma once
// The extract wizard's window: the title band, the two cards "Auswahl des Backups" and "Auswahl der
// Datendateien", the installed Outlook version at the bottom left and the wizard's buttons. It
// holds the controls only; what they do is decided by the wizard's flow.

#include "app/extractwizard/ExtractDataFileCard.h"
#include "app/extractwizard/ExtractSelectCard.h"
#include "ui/Button.h"
#include "ui/CardPanel.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace zn::app {

class TWizard3Dlg : public ui::Form {
 public:
  // dpi 0: the screen's.
  explicit TWizard3Dlg(ui::Form* owner, int dpi = 0);

  ui::Panel PnlHeader;
  ui::Image ImgHeader;
  ui::Label LblHeader;

  ui::CardPanel CardPanel;
  extractwizard::ExtractSelectCard CardSelect;
  extractwizard::ExtractDataFileCard CardExtract;

  ui::Bevel BvlButtons;
  ui::Button btnHelp;
  ui::Label LblInstalledVersion;  // "Installierte Version:"
  ui::Label LblInstalledVersionValue;
  ui::Button btnBack;
  ui::Button btnNext;
  ui::Button btnClose;

 private:
  void ShowBandPicture();
};

}  // namespace zn::app
