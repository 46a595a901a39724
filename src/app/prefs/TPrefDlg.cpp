/*
 * Builds the preferences window around a PrefsEditor: the constructor lays out the controls of the
 * eight pages, then the editor loads the values and Render copies them into the controls. Before
 * each action that needs the current input, ReadControls copies the controls back into the
 * editor's PrefsValues, and Render or RenderSplit afterwards shows what the editor changed. The
 * window is the editor's PrefsView, so the editor's checks switch pages and move focus through
 * ShowPage and Focus. RefreshLayout switches between a tool bar with a side menu and classic tabs,
 * and rendering_ keeps change events raised during rendering from feeding back into the editor.
 */
#include "app/prefs/TPrefDlg.h"

#include "app/HelpPages.h"
#include "app/prefs/PrefsTexts.h"
#include "ui/CommonDialogs.h"
#include "ui/Style.h"
#include "ui/portable/Metrics.h"

namespace zn::app::prefs {
namespace {

// The client size in side-menu mode; classic mode takes the tool bar's height off kHeight.
constexpr int kWidth = 700, kHeight = 615;
constexpr int kToolBarHeight = 48, kMenuWidth = 170;
// The buttons sit one margin above the bottom edge, and the pages end a group gap above the
// buttons.
constexpr int kButtonTop = kHeight - ui::kMargin - ui::kButtonHeight;
constexpr int kPagesBottom = kButtonTop - ui::kGroupGap;
// The pages are laid out for the narrower side-menu mode; the tabs give them more room.
constexpr int kPageInner = kWidth - kMenuWidth - 3 * ui::kMargin - 2 * ui::kMargin;
constexpr int kLeft = ui::kMargin;
constexpr int kBrowseWidth = 80;
// Folder edits leave room for the Ändern button and a gap beside them.
constexpr int kFolderWidth = kPageInner - kBrowseWidth - ui::kGap;
constexpr int kCheckWidth = kPageInner;
// kTwoLines is the height of check boxes whose caption wraps onto a second line; kEntryHeight is
// the spacing of the side-menu entries.
constexpr int kTwoLines = 32;
constexpr int kEntryHeight = 36;
// Posted to the window itself on show and after a layout change, so RefreshLayout runs once more
// when the queued messages have been handled.
constexpr UINT kShownMessage = WM_USER + 300;

// The indent narrows the box, so an indented dependant option still ends at the page's right edge.
ui::Rect Check(int top, int indent = 0, int height = ui::kCheckHeight) {
  return {kLeft + indent, top, kCheckWidth - indent, height};
}
ui::Rect LabelAt(int top, int width = kPageInner) {
  return {kLeft, top, width, ui::kLabelHeight};
}

// OK and Cancel go on the right, Help, Export and Import on the left, all at kButtonTop;
// RefreshLayout moves their top later for classic mode.
const std::vector<ui::Rect> kRightButtons =
    ui::ButtonRowRight(kWidth - ui::kMargin, kButtonTop, {ui::kButtonWidth, ui::kButtonWidth});
const std::vector<ui::Rect> kLeftButtons =
    ui::ButtonRowLeft(ui::kMargin, kButtonTop, {ui::kButtonWidth, 90, 90});

}  // namespace

// The controls are created with the side-menu geometry; in classic mode RefreshLayout hides the
// tool bar and the side menu and moves the rest.
TPrefDlg::TPrefDlg(ui::Form* owner, const PrefsPorts& ports, PrefsOpening opening,
                   PrefsWindowServices services, int dpi)
    : Form(owner, u"TPrefDlg", {.caption = kCaption, .clientSize = {kWidth, kHeight}, .dpi = dpi}),
      PnlToolBar(*this, u"PnlToolBar", {0, 0, kWidth, kToolBarHeight}),
      LblToolBar(PnlToolBar, u"LblToolBar", {ui::kMargin + 4, 13, 400, 22}, kHeader),
      PnlMenu(*this, u"PnlMenu", {0, kToolBarHeight, kMenuWidth, kHeight - kToolBarHeight}),
      Pages(*this, u"Pages",
            {kMenuWidth + ui::kMargin, kToolBarHeight + ui::kMargin, kWidth - kMenuWidth - 2 * ui::kMargin,
             kPagesBottom - kToolBarHeight - ui::kMargin}),
      TabFolders(Pages, u"TabFolders", kPageCaptions[0]),
      LblTmpFolder(TabFolders, u"LblTmpFolder", LabelAt(14), u"Temporärer Ordner:"),
      EdTmpFolder(TabFolders, u"EdTmpFolder", {kLeft, 32, kFolderWidth, ui::kEditHeight}),
      BtnTmpFolder(TabFolders, u"BtnTmpFolder",
                   {kLeft + kFolderWidth + ui::kGap, 32, kBrowseWidth, ui::kButtonHeight}, u"Ändern"),
      LblBakFolder(TabFolders, u"LblBakFolder", LabelAt(68), u"Backup-Ordner:"),
      EdBakFolder(TabFolders, u"EdBakFolder", {kLeft, 86, kFolderWidth, ui::kEditHeight}),
      BtnBakFolder(TabFolders, u"BtnBakFolder",
                   {kLeft + kFolderWidth + ui::kGap, 86, kBrowseWidth, ui::kButtonHeight}, u"Ändern"),
      LblBakFolderOpt(TabFolders, u"LblBakFolderOpt", LabelAt(122),
                      u"Optionaler Backup-Ordner für Zweitkopie:"),
      EdBakFolderOpt(TabFolders, u"EdBakFolderOpt", {kLeft, 140, kFolderWidth, ui::kEditHeight}),
      BtnBakFolderOpt(TabFolders, u"BtnBakFolderOpt",
                      {kLeft + kFolderWidth + ui::kGap, 140, kBrowseWidth, ui::kButtonHeight}, u"Ändern"),
      CbDoFolderChange(
          TabFolders, u"CbDoFolderChange", Check(184, 0, kTwoLines),
          u"Änderungen der Ordnerangaben automatisch auf die automatisierten Sicherungen anwenden"),
      CbAlternativePath(
          TabFolders, u"CbAlternativePath", Check(224, 0, kTwoLines),
          u"automatisch auf Standardordner ausweichen, wenn das gewählte Laufwerk nicht erreichbar ist"),
      CbMoveFileAtEnd(TabFolders, u"CbMoveFileAtEnd", Check(264),
                      u"Sicherungsdatei am Ende in Backup-Ordner verschieben"),
      TabBackups(Pages, u"TabBackups", kPageCaptions[1]),
      LblMaxBackups(TabBackups, u"LblMaxBackups", LabelAt(18, 160), u"Anzahl der Backups:"),
      SpMaxBackups(TabBackups, u"SpMaxBackups", {180, 14, 70, ui::kEditHeight}, 1, kMaxBackupsLimit,
                   kMaxBackupsDefault),
      LblCompression(TabBackups, u"LblCompression", LabelAt(56), u"Kompressionsstärke:"),
      TbCompression(TabBackups, u"TbCompression", {kLeft, 76, 320, 30}, 0, 9, kCompressionDefault),
      LblFast(TabBackups, u"LblFast", {kLeft, 108, 150, ui::kLabelHeight}, u"schnell/größer"),
      LblCompact(TabBackups, u"LblCompact", {kLeft + 170, 108, 150, ui::kLabelHeight}, u"langsam/kompakt"),
      CbTestBackup(TabBackups, u"CbTestBackup", Check(144), u"Backupdatei nach dem Anlegen überprüfen"),
      CbShutDown(TabBackups, u"CbShutDown", Check(170), u"\"Rechner herunterfahren\" automatisch aktivieren"),
      TabFileSize(Pages, u"TabFileSize", kPageCaptions[2]),
      CbSplit(TabFileSize, u"CbSplit", Check(14), u"Dateiaufteilung aktivieren"),
      PnlSplit(TabFileSize, u"PnlSplit", {kLeft, 42, kPageInner, 80}),
      LblPredefined(PnlSplit, u"LblPredefined", {0, 4, 150, ui::kLabelHeight}, u"vordefinierte Größen:"),
      CbPredefined(PnlSplit, u"CbPredefined", {160, 0, 220, ui::kEditHeight}),
      LblSplitSize(PnlSplit, u"LblSplitSize", {0, 42, 150, ui::kLabelHeight}, u"max. Dateigröße:"),
      EdSplitSize(PnlSplit, u"EdSplitSize", {160, 38, 100, ui::kEditHeight}),
      CbSplitUnit(PnlSplit, u"CbSplitUnit", {268, 38, 80, ui::kEditHeight}),
      TabWindow(Pages, u"TabWindow", kPageCaptions[3]),
      BtnHints(TabWindow, u"BtnHints", {kLeft, 14, 170, 25}, u"Hinweise einschalten"),
      CbStopProgram(TabWindow, u"CbStopProgram", Check(56), u"Startbildschirm unterdrücken"),
      CbNoMessages(TabWindow, u"CbNoMessages", Check(82), u"Programm nach Backup beenden"),
      LblWindowMode(TabWindow, u"LblWindowMode", LabelAt(118), u"Fenster während der Sicherung:"),
      CbWindowMode(TabWindow, u"CbWindowMode", {kLeft, 136, 320, ui::kEditHeight}),
      TabOutlook(Pages, u"TabOutlook", kPageCaptions[4]),
      LblOutlookVersion(TabOutlook, u"LblOutlookVersion", LabelAt(14), u"Outlook Version auswählen:"),
      CbOutlookVersion(TabOutlook, u"CbOutlookVersion", {kLeft, 32, 320, ui::kEditHeight}),
      CbAutoClose(TabOutlook, u"CbAutoClose", Check(74), u"Outlook beim Sichern automatisch schließen"),
      CbAutoCloseWarn(TabOutlook, u"CbAutoCloseWarn", Check(98, 20),
                      u"aber vorher warnen, um offene Elemente zu schließen"),
      CbAutoStart(TabOutlook, u"CbAutoStart", Check(130), u"Outlook automatisch starten"),
      CbAutoStart2(TabOutlook, u"CbAutoStart2", Check(154, 20), u"aber nur, wenn Outlook geschlossen wurde"),
      CbNoOutlookControl(TabOutlook, u"CbNoOutlookControl", Check(190),
                         u"Sicherung bei geöffnetem Outlook durchführen"),
      LnkLiveCopy(TabOutlook, u"LnkLiveCopy", {kLeft, 190, kCheckWidth, ui::kLabelHeight},
                  u"JA, ich möchte die Daten im laufenden Betrieb sichern können..."),
      TabNotifications(Pages, u"TabNotifications", kPageCaptions[5]),
      CbPrintAfterBackup(TabNotifications, u"CbPrintAfterBackup", Check(14),
                         u"Backupreport automatisch ausdrucken"),
      LblEmail(TabNotifications, u"LblEmail", LabelAt(50),
               u"Versand des Sicherungsreports an folgende Mail-Adresse:"),
      EdEmail(TabNotifications, u"EdEmail", {kLeft, 68, 320, ui::kEditHeight}),
      CbEmailOnlyOnFail(TabNotifications, u"CbEmailOnlyOnFail", Check(100, 20),
                        u"aber nur versenden, wenn ein Fehler auftritt"),
      CbDisableNotifications(TabNotifications, u"CbDisableNotifications", Check(136),
                             u"Benachrichtigungen deaktivieren"),
      TabOther(Pages, u"TabOther", kPageCaptions[6]),
      LblUpdatePeriod(TabOther, u"LblUpdatePeriod", LabelAt(14), u"Zeitraum für Update-Suche:"),
      LblUpdateAfter(TabOther, u"LblUpdateAfter", {kLeft, 40, 80, ui::kLabelHeight}, u"immer nach"),
      SpUpdatePeriod(TabOther, u"SpUpdatePeriod", {kLeft + 84, 36, 60, ui::kEditHeight}, 0,
                     kUpdatePeriodLimit, kUpdatePeriodDefault),
      LblUpdateDays(TabOther, u"LblUpdateDays", {kLeft + 152, 40, 60, ui::kLabelHeight}, u"Tagen"),
      LblPriority(TabOther, u"LblPriority", LabelAt(78), u"Priorität:"),
      CbPriority(TabOther, u"CbPriority", {kLeft, 96, 360, ui::kEditHeight}),
      CbFileType(TabOther, u"CbFileType", Check(136), u"Dateiendung registrieren"),
      TabSurface(Pages, u"TabSurface", kPageCaptions[7]),
      GrpMenu(TabSurface, u"GrpMenu", {kLeft, 8, 320, 72}, u" Menüführung "),
      RbClassic(TabSurface, u"RbClassic", {kLeft + 12, 30, 290, ui::kCheckHeight}, u"klassisches Menü"),
      RbSideMenu(TabSurface, u"RbSideMenu", {kLeft + 12, 54, 290, ui::kCheckHeight}, u"Windows 10 Menü"),
      CbNoFlicker(TabSurface, u"CbNoFlicker", Check(92), u"Flackern beim Windows 10 Menü verhindern"),
      GrpStyle(TabSurface, u"GrpStyle", {kLeft, 120, 320, 200}, u" Stil "),
      LbStyles(TabSurface, u"LbStyles", {kLeft + 12, 142, 296, 166}),
      BtnHelp(*this, u"BtnHelp", kLeftButtons[0], u"&Hilfe"),
      BtnExport(*this, u"BtnExport", kLeftButtons[1], u"Exportieren"),
      BtnImport(*this, u"BtnImport", kLeftButtons[2], u"Importieren"),
      BtnOk(*this, u"BtnOk", kRightButtons[0], u"&OK"),
      BtnCancel(*this, u"BtnCancel", kRightButtons[1], u"&Abbrechen", ui::ModalResult::Cancel),
      services_(std::move(services)) {
  // Created after all the controls, with this window as the view the editor's checks use to show
  // pages and move focus.
  editor_ = std::make_unique<PrefsEditor>(ports, std::move(opening), static_cast<PrefsView&>(*this));
  PnlToolBar.SetHeaderLook(true);
  LblToolBar.SetFont({.bold = true, .points = 11});
  PnlMenu.SetMenuLook(true);
  LblCompact.SetAlignment(ui::TextAlign::Right);
  for (ui::CheckBox* box : {&CbDoFolderChange, &CbAlternativePath}) box->SetWordWrap(true);
  SpMaxBackups.SetDigitsOnly(true);
  SpUpdatePeriod.SetDigitsOnly(true);
  EdSplitSize.SetDigitsOnly(true, true);
  BtnExport.SetHint(kExportHint);
  BtnImport.SetHint(kImportHint);
  // The combo lists and the event handlers are in place before Load and Render, so Render's
  // selected indices find their entries.
  BuildSideMenu();
  FillLists();
  WireEvents();
  SetDefaultButton(&BtnOk);
  SetCancelButton(&BtnCancel);
  SetActiveControl(&EdTmpFolder);

  // Load reads the registry and leaves the layout the constructor took from the main window;
  // RefreshLayout then applies that layout, and the folders page comes first.
  editor_->Load();
  Render();
  RefreshLayout();
  ShowPage(PrefsPage::Folders);
  // onShow posts kShownMessage, whose handler runs RefreshLayout again once the window is shown.
  OnMessage(kShownMessage, [this](WPARAM, LPARAM) { RefreshLayout(); });
  onShow = [this] { PostToSelf(kShownMessage); };
}

TPrefDlg::~TPrefDlg() = default;

void TPrefDlg::BuildSideMenu() {
  // Entries are stacked kEntryHeight apart from 8 down; the names SmPage0 to SmPage7 come from
  // adding the page number to '0', which holds for single-digit counts. Each entry shows its page
  // through the index cast to PrefsPage, so entries follow the enum order.
  for (int page = 0; page < kPageCount; ++page) {
    auto entry =
        std::make_unique<ui::FlatButton>(PnlMenu, u"SmPage" + std::u16string(1, u'0' + page),
                                         ui::Rect{0, 8 + page * kEntryHeight, kMenuWidth, kEntryHeight},
                                         kPageCaptions[page], ui::FlatLook::Menu);
    entry->onClick = [this, page] { ShowPage(static_cast<PrefsPage>(page)); };
    menuEntries_.push_back(std::move(entry));
  }
}

// Entries are added in array order, so a selected index is the array index: CbPredefined matches
// PredefinedSizes, CbSplitUnit the kUnit constants, CbWindowMode minimizeAuto and CbPriority
// priority.
void TPrefDlg::FillLists() {
  for (const PredefinedSize& size : PredefinedSizes()) CbPredefined.Add(size.caption);
  for (const char16_t* unit : kUnitNames) CbSplitUnit.Add(unit);
  for (const char16_t* mode : kWindowModes) CbWindowMode.Add(mode);
  for (const char16_t* priority : kPriorities) CbPriority.Add(priority);
}

// Both handlers read all controls first, because the folder checks compare the three folders in
// values_, not in the controls. Leaving the edit expands and checks its text and re-renders to
// show the expanded path; the browse dialog starts at the edit's text and renders only when the
// editor accepts the folder.
void TPrefDlg::WireFolder(ui::Edit& edit, ui::Button& browse, PrefsField field, const char16_t* prompt) {
  edit.onExit = [this, &edit, field] {
    ReadControls();
    editor_->LeaveFolder(field);
    Render();
  };
  browse.onClick = [this, &edit, field, prompt] {
    ReadControls();
    const std::optional<std::u16string> chosen = ui::ChooseFolder(this, prompt, edit.Text());
    if (chosen && editor_->TakeChosenFolder(field, *chosen)) Render();
  };
}

void TPrefDlg::WireEvents() {
  WireFolder(EdTmpFolder, BtnTmpFolder, PrefsField::TempFolder, kChooseTempFolder);
  WireFolder(EdBakFolder, BtnBakFolder, PrefsField::BackupFolder, kChooseBackupFolder);
  WireFolder(EdBakFolderOpt, BtnBakFolderOpt, PrefsField::SecondFolder, kChooseBackupFolder);
  // Setting the spin to its own Value on exit makes its text show the value the spin reports.
  SpMaxBackups.onExit = [this] { SpMaxBackups.SetValue(SpMaxBackups.Value()); };
  SpUpdatePeriod.onExit = [this] { SpUpdatePeriod.SetValue(SpUpdatePeriod.Value()); };
  // Only shows or hides the panel; enabled reaches the editor later through ReadControls.
  CbSplit.onClick = [this] { PnlSplit.SetVisible(CbSplit.Checked()); };
  CbPredefined.onChange = [this] {
    editor_->ChoosePredefinedSize(CbPredefined.SelectedIndex());
    RenderSplit();
  };
  // Ignored while rendering sets the text. A typed change updates the bytes and clears the
  // predefined choice, which no longer matches the text.
  EdSplitSize.onChange = [this] {
    if (rendering_) return;
    editor_->SplitEdited(EdSplitSize.Text());
    CbPredefined.SetSelectedIndex(-1);
  };
  CbSplitUnit.onChange = [this] { editor_->ChooseSplitUnit(CbSplitUnit.SelectedIndex()); };
  BtnHints.onClick = [this] { editor_->SwitchHintsOn(); };
  CbAutoClose.onClick = [this] { EnableDependants(); };
  CbAutoStart.onClick = [this] { EnableDependants(); };
  LnkLiveCopy.onClick = [this] {
    if (services_.open) services_.open(kLiveCopyDownloadAddress);
  };
  RbClassic.onClick = [this] { ChooseLayout(kLayoutClassic); };
  RbSideMenu.onClick = [this] { ChooseLayout(kLayoutSideMenu); };
  // Guarded, so selecting the current style during Render does not store and apply it again.
  LbStyles.onChange = [this] {
    if (!rendering_) ChooseStyle();
  };
  // Keeps the bold side-menu entry in step with a tab chosen directly.
  Pages.onChange = [this] { ShowPage(static_cast<PrefsPage>(Pages.ActivePageIndex())); };
  BtnHelp.onClick = [this] {
    if (services_.help) services_.help();
  };
  BtnExport.onClick = [this] { Export(); };
  BtnImport.onClick = [this] { Import(); };
  BtnOk.onClick = [this] { Ok(); };
}

// rendering_ stays set while the controls are filled, so their change events skip the editor. The
// version and style lists are rebuilt because Import replaces them, and the style row is selected
// by exact match. rendering_ is cleared before RenderSplit, which sets it again itself; the
// dependants are enabled last, from the new check states.
void TPrefDlg::Render() {
  rendering_ = true;
  const PrefsValues& v = editor_->Values();
  EdTmpFolder.SetText(v.tmpFolder);
  EdBakFolder.SetText(v.bakFolder);
  EdBakFolderOpt.SetText(v.bakFolderOpt);
  CbDoFolderChange.SetChecked(v.doFolderChange);
  CbAlternativePath.SetChecked(v.alternativePath);
  CbMoveFileAtEnd.SetChecked(v.moveFileAtEnd);
  SpMaxBackups.SetValue(v.maxBackups);
  TbCompression.SetPosition(v.compression);
  CbTestBackup.SetChecked(v.testBackup);
  CbShutDown.SetChecked(v.shutDown);
  CbStopProgram.SetChecked(v.stopProgram);
  CbNoMessages.SetChecked(v.noMessages);
  CbWindowMode.SetSelectedIndex(v.minimizeAuto);
  CbOutlookVersion.Clear();
  for (const std::u16string& version : v.outlookVersions) CbOutlookVersion.Add(version);
  CbOutlookVersion.SetSelectedIndex(v.outlookToSave);
  CbAutoClose.SetChecked(v.autoClose);
  CbAutoCloseWarn.SetChecked(v.autoCloseWarn);
  CbAutoStart.SetChecked(v.autoStart);
  CbAutoStart2.SetChecked(v.autoStart2);
  CbNoOutlookControl.SetChecked(v.noOutlookControl);
  CbPrintAfterBackup.SetChecked(v.printAfterBackup);
  EdEmail.SetText(v.email);
  CbEmailOnlyOnFail.SetChecked(v.emailOnlyOnFail);
  CbDisableNotifications.SetChecked(v.disableNotifications);
  SpUpdatePeriod.SetValue(v.updatePeriod);
  CbPriority.SetSelectedIndex(v.priority);
  CbFileType.SetChecked(v.fileType);
  RbClassic.SetChecked(v.layout == kLayoutClassic);
  RbSideMenu.SetChecked(v.layout == kLayoutSideMenu);
  CbNoFlicker.SetChecked(v.noFlicker);
  LbStyles.Clear();
  for (const std::u16string& style : v.styles) {
    const int row = LbStyles.Add({.text = style});
    if (style == v.style) LbStyles.SetSelectedIndex(row);
  }
  rendering_ = false;
  RenderSplit();
  EnableDependants();
}

// Called alone after a predefined size is chosen, so the edit and the unit show that entry; the
// panel is visible only while splitting is on.
void TPrefDlg::RenderSplit() {
  rendering_ = true;
  const SplitPanel& split = editor_->Values().split;
  CbSplit.SetChecked(split.enabled);
  PnlSplit.SetVisible(split.enabled);
  EdSplitSize.SetText(split.edit);
  CbSplitUnit.SetSelectedIndex(split.unit);
  rendering_ = false;
}

// The split edit and unit, the layout and the style are not read here, because the editor takes
// them as they change. Window mode and priority become 0 when nothing is selected (-1), while
// outlookToSave keeps -1, which WriteValues then leaves unwritten.
void TPrefDlg::ReadControls() {
  PrefsValues& v = editor_->Values();
  v.tmpFolder = EdTmpFolder.Text();
  v.bakFolder = EdBakFolder.Text();
  v.bakFolderOpt = EdBakFolderOpt.Text();
  v.doFolderChange = CbDoFolderChange.Checked();
  v.alternativePath = CbAlternativePath.Checked();
  v.moveFileAtEnd = CbMoveFileAtEnd.Checked();
  v.maxBackups = SpMaxBackups.Value();
  v.compression = TbCompression.Position();
  v.testBackup = CbTestBackup.Checked();
  v.shutDown = CbShutDown.Checked();
  v.split.enabled = CbSplit.Checked();
  v.stopProgram = CbStopProgram.Checked();
  v.noMessages = CbNoMessages.Checked();
  v.minimizeAuto = std::max(CbWindowMode.SelectedIndex(), 0);
  v.outlookToSave = CbOutlookVersion.SelectedIndex();
  v.autoClose = CbAutoClose.Checked();
  v.autoCloseWarn = CbAutoCloseWarn.Checked();
  v.autoStart = CbAutoStart.Checked();
  v.autoStart2 = CbAutoStart2.Checked();
  v.noOutlookControl = CbNoOutlookControl.Checked();
  v.printAfterBackup = CbPrintAfterBackup.Checked();
  v.email = EdEmail.Text();
  v.emailOnlyOnFail = CbEmailOnlyOnFail.Checked();
  v.disableNotifications = CbDisableNotifications.Checked();
  v.updatePeriod = SpUpdatePeriod.Value();
  v.priority = std::max(CbPriority.SelectedIndex(), 0);
  v.fileType = CbFileType.Checked();
  v.noFlicker = CbNoFlicker.Checked();
}

// The dependant options are enabled only while their parent check box is checked; their own check
// states stay as they are.
void TPrefDlg::EnableDependants() {
  CbAutoCloseWarn.SetEnabled(CbAutoClose.Checked());
  CbAutoStart2.SetEnabled(CbAutoStart.Checked());
}

// Tool bar and side menu in side-menu mode, tabs in classic mode; the window loses the tool bar's
// height when it is hidden.
void TPrefDlg::RefreshLayout() {
  // In classic mode everything moves up by kToolBarHeight: the client height shrinks from 615 to
  // 567, the pages start one margin from the top and left, and the pages' bottom and the button
  // row rise by 48.
  const bool classic = editor_->Values().layout == kLayoutClassic;
  PnlToolBar.SetVisible(!classic);
  PnlMenu.SetVisible(!classic);
  SetClientSize({kWidth, classic ? kHeight - kToolBarHeight : kHeight});
  const int left = classic ? ui::kMargin : kMenuWidth + ui::kMargin;
  const int pagesTop = classic ? ui::kMargin : kToolBarHeight + ui::kMargin;
  const int bottom = kPagesBottom - (classic ? kToolBarHeight : 0);
  Pages.SetBounds({left, pagesTop, kWidth - left - ui::kMargin, bottom - pagesTop});
  Pages.SetTabsVisible(classic);
  const int buttonTop = kButtonTop - (classic ? kToolBarHeight : 0);
  for (ui::Button* button : {&BtnHelp, &BtnExport, &BtnImport, &BtnOk, &BtnCancel}) {
    ui::Rect bounds = button->Bounds();
    bounds.top = buttonTop;
    button->SetBounds(bounds);
  }
  // The side menu ends a group gap above the button row.
  PnlMenu.SetBounds({0, kToolBarHeight, kMenuWidth, buttonTop - ui::kGroupGap - kToolBarHeight});
  // The stay-open option and the live-copy link share one position, and only one of them shows,
  // depending on whether live copy is installed.
  const bool liveCopy = editor_->Opening().liveCopyInstalled;
  CbNoOutlookControl.SetVisible(liveCopy);
  LnkLiveCopy.SetVisible(!liveCopy);
}

// Reached from the side menu, the tabs and, through PrefsView, the editor's checks; only the entry
// with the page's index is drawn bold.
void TPrefDlg::ShowPage(PrefsPage page) {
  const int index = static_cast<int>(page);
  Pages.SetActivePage(index);
  for (size_t i = 0; i < menuEntries_.size(); ++i)
    menuEntries_[i]->SetFont({.bold = static_cast<int>(i) == index});
}

PrefsPage TPrefDlg::ActivePage() const {
  // Valid as long as the page order matches the PrefsPage enum.
  return static_cast<PrefsPage>(Pages.ActivePageIndex());
}

void TPrefDlg::Focus(PrefsField field) {
  switch (field) {
    case PrefsField::TempFolder:
      return EdTmpFolder.SetFocus();
    case PrefsField::BackupFolder:
      return EdBakFolder.SetFocus();
    case PrefsField::SecondFolder:
      return EdBakFolderOpt.SetFocus();
    case PrefsField::SplitUnit:
      return CbSplitUnit.SetFocus();
    case PrefsField::SplitEdit:
      return EdSplitSize.SetFocus();
  }
}

// The editor stores the layout at once, and setClassicMenu, when given, lets the main window
// follow. The dialog then re-lays itself out, stays on the surface page that holds the radios, and
// posts kShownMessage for one more RefreshLayout.
void TPrefDlg::ChooseLayout(int layout) {
  editor_->ChooseLayout(layout);
  if (services_.setClassicMenu) services_.setClassicMenu(layout == kLayoutClassic);
  RefreshLayout();
  ShowPage(PrefsPage::Surface);
  PostToSelf(kShownMessage);
}

// With no row selected nothing happens. Otherwise the style is stored, applied to the whole
// application at once, and RefreshLayout runs again.
void TPrefDlg::ChooseStyle() {
  const int row = LbStyles.SelectedIndex();
  if (row < 0) return;
  const std::u16string style = LbStyles.Item(row).text;
  editor_->ChooseStyle(style);
  ui::SetApplicationStyle(style);
  RefreshLayout();
}

// The controls are read before the file dialog, so the export holds what the window shows; the
// editor shows its own failure messages, so its result is not used here.
void TPrefDlg::Export() {
  ReadControls();
  const std::optional<std::u16string> file =
      ui::ChooseFileToSave(this, {.filter = kPrefsFilter, .defaultExtension = u"*.prefs"});
  if (file) editor_->Export(*file);
}

// Nothing changes when the file dialog is cancelled or the editor rejects the file. After an
// import, the controls show the new values and the imported style is applied to the application.
void TPrefDlg::Import() {
  const std::optional<std::u16string> file =
      ui::ChooseFileToOpen(this, {.filter = kPrefsFilter, .defaultExtension = u"*.prefs"});
  if (!file || !editor_->Import(*file)) return;
  Render();
  ui::SetApplicationStyle(editor_->Values().style);
  RefreshLayout();
}

// On Stay the dialog stays open, the editor having shown its message. Otherwise restart_ records
// whether a new instance was launched, and the modal result closes the dialog.
void TPrefDlg::Ok() {
  ReadControls();
  const OkOutcome outcome = editor_->Ok();
  if (outcome == OkOutcome::Stay) return;
  restart_ = outcome == OkOutcome::Restart;
  SetModalResult(ui::ModalResult::Ok);
}

}  // namespace zn::app::prefs
