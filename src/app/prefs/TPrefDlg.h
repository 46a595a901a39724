#pragma once
// The preferences window: eight pages, as tabs under the classic menu bar or chosen from a side
// menu under a tool bar otherwise. It shows what the editor holds and passes each action on.

#include <functional>
#include <memory>
#include <string_view>

#include "app/prefs/PrefsEditor.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/FlatButton.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/LinkLabel.h"
#include "ui/ListBox.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/RadioButton.h"
#include "ui/SpinEdit.h"
#include "ui/TrackBar.h"

namespace zn::app::prefs {

struct PrefsWindowServices {
  std::function<void()> help;                     // "prefs.html"
  std::function<void(std::u16string_view)> open;  // a web address
  // The main window's menu mode, set at once when the user chooses it.
  std::function<void(bool classicMenu)> setClassicMenu;
};

class TPrefDlg : public ui::Form, private PrefsView {
 public:
  TPrefDlg(ui::Form* owner, const PrefsPorts& ports, PrefsOpening opening, PrefsWindowServices services,
           int dpi = 0);
  ~TPrefDlg() override;

  // Shows a page, as the side menu or the tabs do.
  void ShowPage(PrefsPage page) override;
  PrefsPage ActivePage() const;
  // OK started a new instance of the program; the caller ends this one.
  bool RestartRequested() const { return restart_; }
  PrefsEditor& Editor() { return *editor_; }

  ui::Panel PnlToolBar;
  ui::Label LblToolBar;
  ui::Panel PnlMenu;
  ui::PageControl Pages;

  ui::TabSheet TabFolders;
  ui::Label LblTmpFolder;
  ui::Edit EdTmpFolder;
  ui::Button BtnTmpFolder;
  ui::Label LblBakFolder;
  ui::Edit EdBakFolder;
  ui::Button BtnBakFolder;
  ui::Label LblBakFolderOpt;
  ui::Edit EdBakFolderOpt;
  ui::Button BtnBakFolderOpt;
  ui::CheckBox CbDoFolderChange;
  ui::CheckBox CbAlternativePath;
  ui::CheckBox CbMoveFileAtEnd;

  ui::TabSheet TabBackups;
  ui::Label LblMaxBackups;
  ui::SpinEdit SpMaxBackups;
  ui::Label LblCompression;
  ui::TrackBar TbCompression;
  ui::Label LblFast;
  ui::Label LblCompact;
  ui::CheckBox CbTestBackup;
  ui::CheckBox CbShutDown;

  ui::TabSheet TabFileSize;
  ui::CheckBox CbSplit;
  ui::Panel PnlSplit;
  ui::Label LblPredefined;
  ui::ComboBox CbPredefined;
  ui::Label LblSplitSize;
  ui::Edit EdSplitSize;
  ui::ComboBox CbSplitUnit;

  ui::TabSheet TabWindow;
  ui::Button BtnHints;
  ui::CheckBox CbStopProgram;
  ui::CheckBox CbNoMessages;
  ui::Label LblWindowMode;
  ui::ComboBox CbWindowMode;

  ui::TabSheet TabOutlook;
  ui::Label LblOutlookVersion;
  ui::ComboBox CbOutlookVersion;
  ui::CheckBox CbAutoClose;
  ui::CheckBox CbAutoCloseWarn;
  ui::CheckBox CbAutoStart;
  ui::CheckBox CbAutoStart2;
  ui::CheckBox CbNoOutlookControl;
  ui::LinkLabel LnkLiveCopy;

  ui::TabSheet TabNotifications;
  ui::CheckBox CbPrintAfterBackup;
  ui::Label LblEmail;
  ui::Edit EdEmail;
  ui::CheckBox CbEmailOnlyOnFail;
  ui::CheckBox CbDisableNotifications;

  ui::TabSheet TabOther;
  ui::Label LblUpdatePeriod;
  ui::Label LblUpdateAfter;
  ui::SpinEdit SpUpdatePeriod;
  ui::Label LblUpdateDays;
  ui::Label LblPriority;
  ui::ComboBox CbPriority;
  ui::CheckBox CbFileType;

  ui::TabSheet TabSurface;
  ui::GroupBox GrpMenu;
  ui::RadioButton RbClassic;
  ui::RadioButton RbSideMenu;
  ui::CheckBox CbNoFlicker;
  ui::GroupBox GrpStyle;
  ui::ListBox LbStyles;

  ui::Button BtnHelp;
  ui::Button BtnExport;
  ui::Button BtnImport;
  ui::Button BtnOk;
  ui::Button BtnCancel;

 private:
  void Focus(PrefsField field) override;
  void BuildSideMenu();
  void FillLists();
  void WireEvents();
  void WireFolder(ui::Edit& edit, ui::Button& browse, PrefsField field, const char16_t* prompt);
  // The editor's values into the controls and back.
  void Render();
  void RenderSplit();
  void ReadControls();
  void RefreshLayout();
  void EnableDependants();
  void Numbers(ui::Edit& edit, bool allowComma);
  void ChooseLayout(int layout);
  void ChooseStyle();
  void Export();
  void Import();
  void Ok();

  PrefsWindowServices services_;
  std::unique_ptr<PrefsEditor> editor_;
  std::vector<std::unique_ptr<ui::FlatButton>> menuEntries_;
  bool rendering_ = false;
  bool restart_ = false;
};

}  // namespace zn::app::prefs
