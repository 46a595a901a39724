/*
 * Declares the gallery form with every control as a public member, so the GUI tests and the
 * capture code can reach them directly as well as by the names given to the driver. The
 * declaration order is also construction order: each panel, card or tab precedes the controls
 * placed on it, and reordering would pass unconstructed parents. Private methods are the event
 * handlers and building steps that GalleryForm.cpp wires up. The three flags are shared by the
 * layout switch, the run loop and the Stop button.
 */
#pragma once
// The gallery: a wizard-like window that holds every control of the UI library, wired as the
// program's dialogs wire them. The GUI tests drive it; ui_gallery.exe shows and captures it.

#include "platform/Prompter.h"
#include "ui/Button.h"
#include "ui/CardPanel.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/DateTimePicker.h"
#include "ui/Edit.h"
#include "ui/FlatButton.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Image.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/LinkLabel.h"
#include "ui/ListBox.h"
#include "ui/ListView.h"
#include "ui/MainMenu.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"
#include "ui/RadioButton.h"
#include "ui/SideMenu.h"
#include "ui/SpinEdit.h"
#include "ui/Timer.h"
#include "ui/TrackBar.h"

namespace zn::gallery {

class GalleryForm : public ui::Form {
 public:
  // dpi 0: the screen's.
  GalleryForm(platform::Prompter& prompter, int dpi = 0);

  // The classic menu bar, or the header with the side-menu button.
  void SetClassicLayout(bool classic);
  // True while the classic menu bar replaces the header.
  bool ClassicLayout() const { return classic_; }
  // A run like the program's backup: steps that keep the window working, until done or stopped.
  void RunSteps(int steps);
  // True only while a RunSteps call is in progress, including while it processes messages between
  // steps.
  bool Running() const { return running_; }

  // Attached only in the classic layout.
  ui::MainMenu Menu;
  // Index 0 holds the failure picture and index 1 the success picture, in the order FillLists adds
  // them.
  ui::ImageList StatusPictures;
  // While enabled, it calls ProgressTick; BtnAnimate starts it and ProgressTick stops it.
  ui::Timer TmrProgress;

  ui::Panel PnlHeader;
  ui::FlatButton BtnMenu;
  ui::Label LblHeader;

  ui::Panel PnlContent;
  ui::Image ImgEmblem;
  // Holds the four wizard cards declared after it; the back and next buttons move between them.
  ui::CardPanel Cards;

  ui::Card CardFields;
  ui::Label LblTitleFields;
  ui::Label LblFolder;
  ui::Edit EditBackupDir;
  ui::Button BtnChange;
  ui::Label LblComment;
  ui::Edit EditComment;
  ui::Label LblPassword;
  ui::Edit editPW;
  ui::Label LblRepeat;
  ui::Edit editPWWdh;
  ui::ProgressBar QualityPBar;
  ui::Label LblStart;
  ui::DateTimePicker DateStart;
  ui::DateTimePicker TimeStart;
  ui::Label LblCount;
  ui::SpinEdit SpinCount;
  ui::Label LblLevel;
  ui::TrackBar TrackLevel;
  ui::Label LblStyle;
  ui::ComboBox CmbStyle;

  ui::Card CardLists;
  ui::PageControl PageLists;
  ui::TabSheet TabDataFiles;
  ui::ListBox LstDataFiles;
  ui::Button BtnRemove;
  ui::TabSheet TabFiles;
  ui::ListView LvFiles;

  ui::Card CardChoices;
  ui::Label LblTitleChoices;
  ui::CheckBox CBSave1;
  ui::CheckBox CBSave2;
  ui::CheckBox CBSave3;
  ui::GroupBox GrpMenu;
  ui::RadioButton RbClassic;
  ui::RadioButton RbSideMenu;
  ui::Label LblNotice;
  ui::LinkLabel LinkWeb;
  ui::Image ImgStatus1;
  ui::Label LblStatus1;
  ui::Image ImgStatus2;
  ui::Label LblStatus2;
  ui::Button BtnCheck;
  ui::Button BtnPassword;

  ui::Card CardRun;
  ui::Label LblTitleRun;
  ui::Label LblStep;
  ui::ProgressBar RunBar;
  ui::Button BtnRun;
  ui::Button BtnStop;
  ui::Button BtnAnimate;
  ui::Memo MemoReport;

  ui::Label LblChoice;
  ui::Bevel BvlButtons;
  ui::Button btnHelp;
  ui::Button BtnBack;
  ui::Button BtnNext;
  ui::Button BtnCancel;

  // Both side menus drop from below the header; SmExtras in the first opens the second.
  ui::SideMenu SideMenu;
  ui::SideMenu SideMenu2;

 private:
  void BuildMenu();
  void BuildSideMenus();
  void FillLists();
  void Wire();
  void ShowChoice(std::u16string_view text);
  void UpdateQuality();
  void UpdateNotice();
  void CardChanged(int previous, int next);
  void MenuButtonClick();
  void ChangeFolder();
  void OpenFile();
  void PrinterSetup();
  void CheckClick();
  void PasswordClick();
  void ProgressTick();
  void ShowMenuPicture();

  // Used for message boxes; the prompter must outlive the form, since only a reference is kept.
  platform::Prompter& prompter_;
  bool classic_ = false;
  bool running_ = false;
  // Set by BtnStop, and cleared and polled by RunSteps.
  bool stop_ = false;
};

}  // namespace zn::gallery
