#pragma once
// The main window: four command buttons, the classic menu bar or the tool bar with the side menus.
// Commands that are not given leave no button or entry behind; without the restore and extract
// commands their sentence and the line above it are left out too and the window ends below the
// backup buttons.

#include <functional>

#include "ui/Button.h"
#include "ui/FlatButton.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/MainMenu.h"
#include "ui/Panel.h"
#include "ui/SideMenu.h"
#include "ui/Timer.h"

namespace zn::app {

// What the main window's buttons and entries run; empty ones are absent from the window.
struct MainCommands {
  std::function<void()> backup, automate, restore, extract, showBackup, preferences, updateCheck;
  std::function<void()> printerSetup, webSite, supportMail, help, about;
  // The Outlook maintenance tools of the menu "Extras" and the second side menu.
  std::function<void()> resetOutlook, releaseExtensions, defaultFolder, addressBook, mailAccounts, scanPst;
};

class TStartDlg : public ui::Form {
 public:
  TStartDlg(const MainCommands& commands, int dpi = 0);

  // Classic menu bar (true) or tool bar with side menu; the caption goes with the layout.
  void SetLayout(bool classicMenu, std::u16string_view caption);
  bool ClassicMenu() const { return classicMenu_; }
  void SetSideMenuDelay(int milliseconds);

  ui::MainMenu Menu;
  ui::Timer StartTimer;

  ui::Panel PnlToolBar;
  ui::FlatButton BtnSideMenu;
  ui::Label LblToolBar;

  ui::Panel PnlContent;
  ui::Image ImgMain;
  ui::Label LblSaveInfo;
  ui::Button BtnSave;
  ui::Button BtnAuto;
  ui::Bevel BvlCommands;
  ui::Label LblRestoreInfo;
  ui::Button BtnRestore;
  ui::Button BtnExtract;

  ui::SideMenu SideMenu;
  ui::SideMenu SideMenu2;

 private:
  void BuildMenu();
  void BuildSideMenu();
  bool AnyTool() const;
  void WireButton(ui::Button& button, const std::function<void()>& command);
  void ShowSideMenuPicture();
  void SideMenuButtonClick();

  MainCommands commands_;
  bool classicMenu_ = true;
  ui::MenuItem* printerEntry_ = nullptr;
};

}  // namespace zn::app
