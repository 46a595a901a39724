#pragma once
// The uninstaller's window: what is about to be removed, and the four steps of the removal with
// their marks as RunUninstall works through them.

#include <array>
#include <string>

#include "setup/SetupPorts.h"
#include "setup/UninstallInfo.h"
#include "setup/program/SetupFrame.h"
#include "ui/Button.h"
#include "ui/GroupBox.h"

namespace zn::setup {

class UninstallWindow : public ui::Form {
 public:
  // infoPath: the uninstall information read into info; ownPath: the running uninstaller.
  UninstallWindow(SetupPorts& ports, UninstallInfo info, std::u16string infoPath, std::u16string ownPath,
                  int dpi = 0);

  SetupHeader Header;
  ui::Label LblInfo;
  ui::Panel PnlProgress;
  std::array<ui::Label, 4> LblMarks;
  std::array<ui::Label, 4> LblSteps;
  ui::Bevel BvlButtons;
  ui::Button BtnUninstall;
  ui::Button BtnCancel;

 private:
  void BtnUninstallClick();

  SetupPorts& ports_;
  UninstallInfo info_;
  std::u16string infoPath_;
  std::u16string ownPath_;
};

}  // namespace zn::setup
