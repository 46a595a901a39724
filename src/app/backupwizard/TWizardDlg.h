#pragma once
// The backup wizard's window: the title band, the eleven cards from "00 Art der Sicherung" to
// "10 Aufgabenplaner" and the wizard's buttons. It holds the controls only; what the buttons do
// and when a card shows what is decided by the wizard's flow.

#include "app/backupwizard/WizardAutomatCard.h"
#include "app/backupwizard/WizardBackupCard.h"
#include "app/backupwizard/WizardDataFileCard.h"
#include "app/backupwizard/WizardElementCard.h"
#include "app/backupwizard/WizardOwnFilesCard.h"
#include "app/backupwizard/WizardProfileCard.h"
#include "app/backupwizard/WizardReportCard.h"
#include "app/backupwizard/WizardStartCard.h"
#include "app/backupwizard/WizardTaskCard.h"
#include "ui/Button.h"
#include "ui/CardPanel.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace zn::app {

class TWizardDlg : public ui::Form {
 public:
  // Card indexes, as the card panel numbers them.
  static constexpr int kCardStart = 0, kCardProfile = 1, kCardDataFiles = 2, kCardElements = 3,
                       kCardOptions = 4, kCardOfficeBrowser = 5, kCardOwnFiles = 6, kCardAutomat = 7,
                       kCardBackup = 8, kCardReport = 9, kCardTask = 10;

  // dpi 0: the screen's.
  explicit TWizardDlg(ui::Form* owner, int dpi = 0);

  // The band's picture: the clock while an automated backup is prepared.
  void SetAutomationLook(bool automation);
  bool AutomationLook() const { return automation_; }

  // An element's box by the table's name ("CBSave9"); throws std::out_of_range for another name.
  ui::CheckBox& ElementBox(std::u16string_view checkBox);
  // Its note ("CBSave7Note"), nullptr when the element has none.
  ui::Label* ElementNote(std::u16string_view checkBox);
  // Shows the box as offered, or its note in its place, on whichever card it is.
  void ShowElementOffer(std::u16string_view checkBox, const backup::ElementOffer& offer);

  ui::Panel PnlHeader;
  ui::Image ImgHeader;
  ui::Label LblHeader;

  ui::CardPanel CardPanel;
  wizard::WizardStartCard CardStart;
  wizard::WizardProfileCard CardProfile;
  wizard::WizardDataFileCard CardDataFiles;
  wizard::WizardElementCard CardElements;
  wizard::WizardElementCard CardOptions;
  wizard::WizardElementCard CardOfficeBrowser;
  wizard::WizardOwnFilesCard CardOwnFiles;
  wizard::WizardAutomatCard CardAutomat;
  wizard::WizardBackupCard CardBackup;
  wizard::WizardReportCard CardReport;
  wizard::WizardTaskCard CardTask;

  ui::Bevel BvlButtons;
  ui::Button btnHelp;
  ui::Button btnPrint;
  ui::Button BtnBack;
  ui::Button BtnNext;
  ui::Button BtnCancel;

 private:
  wizard::WizardElementCard::Row* FindElementRow(std::u16string_view checkBox);
  void ShowBandPicture();
  bool automation_ = false;
};

}  // namespace zn::app
