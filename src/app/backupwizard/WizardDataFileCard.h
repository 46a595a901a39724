#pragma once
// "02 Datendateien": the data files of the chosen profile, each with a tick; entries in the old
// 8-bit format are red.

#include "app/backupwizard/WizardPage.h"
#include "ui/CheckBox.h"
#include "ui/ListBox.h"

namespace zn::app::wizard {

class WizardDataFileCard : public WizardPage {
 public:
  explicit WizardDataFileCard(ui::CardPanel& panel);

  ui::Label LblDataFiles;
  ui::ListBox ListBoxDatendatei;
  ui::CheckBox chkAllPST;       // shown when an automated backup is prepared
  ui::CheckBox chkNoOstBackup;  // hidden and unticked: no file is excluded
};

}  // namespace zn::app::wizard
