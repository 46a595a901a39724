#pragma once
// The installation wizard: welcome, licence, installation folder, options, program folder, the
// summary, the installation run and its end. The order of the pages and what happens after the
// run come from WizardRules, the run itself from RunInstallation.

#include <string>

#include "setup/InstallScript.h"
#include "setup/SetupPorts.h"
#include "setup/program/SetupFrame.h"
#include "ui/Button.h"
#include "ui/CardPanel.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/ListBox.h"
#include "ui/Memo.h"
#include "ui/ProgressBar.h"
#include "ui/RadioButton.h"

namespace zn::setup {

class InstallWizard : public ui::Form {
 public:
  // setupProgram: the running setup program; its folder holds the script's files.
  InstallWizard(SetupPorts& ports, InstallScript script, std::u16string setupProgram, int dpi = 0);

  int Page() const { return Pages.ActiveCardIndex(); }
  // The page with its header and buttons (the wizard moves on by its buttons; pictures and layout
  // checks show each page directly).
  void ShowPage(int page);

  SetupHeader Header;
  ui::CardPanel Pages;
  ui::Card TabWelcome;
  ui::Label LblWelcome;
  ui::Label LblWelcomeName;
  ui::Label LblWelcomeGo;
  ui::Card TabLicence;
  ui::Memo MemLicence;
  ui::Label LblLicenceQuestion;
  ui::Card TabTarget;
  ui::Label LblTarget;
  ui::Edit EdtTarget;
  ui::Button BtnBrowse;
  ui::Card TabOptions;
  ui::RadioButton RbAllUsers;
  ui::RadioButton RbCurrentUser;
  ui::CheckBox ChkDesktop;
  ui::CheckBox ChkAutoRun;
  ui::Label LblAdditional;
  ui::CheckBox ChkAdditional;
  ui::Card TabProgramGroup;
  ui::Edit EdtProgramGroup;
  ui::ListBox LstProgramGroups;
  ui::Card TabReady;
  ui::Label LblReady;
  ui::Label LblReadyGo;
  ui::Card TabInstalling;
  ui::Label LblCopying;
  ui::Label LblAction;
  ui::ProgressBar PrgInstall;
  ui::Card TabFinished;
  ui::Label LblFinished;
  ui::CheckBox ChkReadme;
  ui::CheckBox ChkStart;
  ui::Label LblProduct;
  ui::Bevel BvlProduct;
  ui::Button BtnBack;
  ui::Button BtnNext;
  ui::Button BtnCancel;

 private:
  void BtnNextClick();
  void BtnBackClick();
  void BtnCancelClick();
  void BtnBrowseClick();
  bool TargetAccepted();
  bool ProgramGroupAccepted();
  void Install();
  void Finish();
  bool AdditionalOffered() const;
  void FillProgramGroups();
  int Ask(const std::u16string& text, int kind, uint32_t buttons);

  SetupPorts& ports_;
  InstallScript script_;
  std::u16string setupProgram_;
  std::u16string setupFolder_;
  bool hasLicence_ = false;
  bool closeAllowed_ = false;
};

}  // namespace zn::setup
