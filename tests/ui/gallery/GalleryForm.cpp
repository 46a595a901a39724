/*
 * Builds the gallery window: a header with a side-menu button, a row of wizard cards holding the
 * library's controls, and wizard buttons beneath. All controls are members constructed in the
 * initialiser list, in the header's declaration order, so each parent exists before its children.
 * The constructor then fills the menus and lists, attaches handlers in Wire, and finally applies
 * the side-menu layout, which sets the client size. Handlers report user choices in LblChoice
 * through ShowChoice. The flags classic_, running_ and stop_ are shared between the layout switch,
 * RunSteps and the Stop button.
 */
#include "gallery/GalleryForm.h"

#include "foundation/MessageBox.h"
#include "foundation/PasswordQuality.h"
#include "gallery/PasswordPrompt.h"
#include "text/Numbers.h"
#include "ui/CommonDialogs.h"
#include "ui/ImageCodec.h"
#include "ui/MessageLoop.h"
#include "ui/Style.h"
#include "ui/portable/Dpi.h"
#include "ui/portable/Metrics.h"

namespace zn::gallery {

using namespace ui;
using foundation::ShowMessageBox;

namespace {

constexpr int kWidth = 600;
constexpr int kHeaderHeight = 48;
constexpr int kContentHeight = 390;
constexpr int kCardLeft = 118;
// With kWidth 600 and kCardLeft 118, the cards are 482 pixels wide.
constexpr int kCardWidth = kWidth - kCardLeft;
constexpr int kCardHeight = 318;
constexpr int kInner = kCardWidth - kMargin;  // 471: the cards' content ends 11 pixels from the edge
constexpr int kHalf = (kInner - kGap) / 2;    // 232: two columns
constexpr int kRight = kHalf + kGap;          // 239: the second column
constexpr int kButtonTop = 356;

// The Back/Next row ends one gap left of Cancel, which sits at kWidth - kMargin - kButtonWidth.
// Element 0 is used for Back and element 1 for Next.
const std::vector<Rect> kWizardButtons =
    ButtonRowRight(kWidth - kMargin - kButtonWidth - kGap, kButtonTop, {kButtonWidth, kButtonWidth}, 0);

// The list fills the tab sheet inset by 8 pixels, minus a button height and gap at the bottom that
// are left for BtnRemove.
Rect ListArea(const Container& sheet) {
  Rect r = Inside(sheet.ClientSize(), 8);
  r.height -= kButtonHeight + kGap;
  return r;
}

// Uses the same 8-pixel inset as ListArea, so the button sits in the bottom-right corner of the
// strip that ListArea leaves free.
Rect RemoveButtonArea(const Container& sheet) {
  Size s = sheet.ClientSize();
  return Rect{s.width - 8 - kButtonWidth, s.height - 8 - kButtonHeight, kButtonWidth, kButtonHeight};
}

std::u16string Number(int value) {
  return text::IntText(value);
}

// A missing or unreadable resource yields an empty Bitmap, so the form still builds without its
// pictures.
Bitmap PictureResource(const std::u16string& name) {
  return LoadPngResource(name).value_or(Bitmap{});
}

}  // namespace

// Members are initialised in declaration order, so every parent panel, card or tab is built before
// the children that take it. ListArea, RemoveButtonArea and Inside read a tab sheet's ClientSize,
// which needs that sheet to exist already. Dpi() comes from the Form base, which is constructed
// first, so StatusPictures can size its pictures by it.
GalleryForm::GalleryForm(platform::Prompter& prompter, int dpi)
    : Form(nullptr, u"TGalleryDlg",
           FormOptions{.caption = u"Zentrova - Steuerelemente",
                       .clientSize = {kWidth, kHeaderHeight + kContentHeight},
                       .border = FormBorder::Single,
                       .position = FormPosition::ScreenCenter,
                       .dpi = dpi}),
      Menu(*this),
      StatusPictures(ButtonPictureSize(Dpi())),
      TmrProgress(*this, u"TmrProgress", 50),
      PnlHeader(*this, u"PnlHeader", {0, 0, kWidth, kHeaderHeight}),
      BtnMenu(PnlHeader, u"BtnMenu", {8, 8, 32, 32}, u"", FlatLook::Header),
      LblHeader(PnlHeader, u"LblHeader", {52, 13, 400, 22}, u"Zentrova - Steuerelemente"),
      PnlContent(*this, u"PnlContent", {0, kHeaderHeight, kWidth, kContentHeight}),
      ImgEmblem(PnlContent, u"ImgEmblem", {kMargin, kMargin, 96, 96}),
      Cards(PnlContent, u"CardPanel", {kCardLeft, 0, kCardWidth, kCardHeight}),
      // --- Card 0: fields
      CardFields(Cards, u"CardFields", u"0 Eingaben"),
      LblTitleFields(CardFields, u"LblTitleFields", {0, kMargin, kInner, 20}, u"Angaben zur Sicherung"),
      LblFolder(CardFields, u"LblFolder", {0, 42, kInner, kLabelHeight}, u"&Backup-Ordner:"),
      EditBackupDir(CardFields, u"EditBackupDir", {0, 60, kInner - kButtonWidth - kGap, kEditHeight},
                    u"C:\\Users\\Anna\\Documents\\zentrovas\\"),
      BtnChange(CardFields, u"BtnChange", {kInner - kButtonWidth, 60, kButtonWidth, kButtonHeight},
                u"Ä&ndern"),
      LblComment(CardFields, u"LblComment", {0, 92, kInner, kLabelHeight}, u"&Kommentar:"),
      EditComment(CardFields, u"EditComment", {0, 110, kInner, kEditHeight}),
      LblPassword(CardFields, u"LblPassword", {0, 142, kHalf, kLabelHeight}, u"&Passwort:"),
      editPW(CardFields, u"editPW", {0, 160, kHalf, kEditHeight}),
      LblRepeat(CardFields, u"LblRepeat", {kRight, 142, kHalf, kLabelHeight}, u"W&iederholung:"),
      editPWWdh(CardFields, u"editPWWdh", {kRight, 160, kHalf, kEditHeight}),
      QualityPBar(CardFields, u"QualityPBar", {0, 190, kInner, 10}),
      LblStart(CardFields, u"LblStart", {0, 214, kHalf, kLabelHeight}, u"&Start am:"),
      DateStart(CardFields, u"DateStart", {0, 232, 120, kEditHeight}, DateTimeKind::Date),
      TimeStart(CardFields, u"TimeStart", {127, 232, 80, kEditHeight}, DateTimeKind::Time),
      LblCount(CardFields, u"LblCount", {kRight, 214, kHalf, kLabelHeight}, u"Anzahl der Ba&ckups:"),
      SpinCount(CardFields, u"SpinCount", {kRight, 232, 70, kEditHeight}, 1, 99, 3),
      LblLevel(CardFields, u"LblLevel", {0, 266, kHalf, kLabelHeight}, u"K&ompressionsstärke:"),
      TrackLevel(CardFields, u"TrackLevel", {0, 284, kHalf, 30}, 0, 9, 5),
      LblStyle(CardFields, u"LblStyle", {kRight, 266, kHalf, kLabelHeight}, u"S&til:"),
      CmbStyle(CardFields, u"CmbStyle", {kRight, 284, kHalf, kEditHeight}),
      // --- Card 1: lists
      CardLists(Cards, u"CardLists", u"1 Listen"),
      PageLists(CardLists, u"PageLists", {0, kMargin, kInner, kCardHeight - kMargin}),
      TabDataFiles(PageLists, u"TabDataFiles", u"Datendateien"),
      LstDataFiles(TabDataFiles, u"LstDataFiles", ListArea(TabDataFiles), ListBoxOptions{.checkBoxes = true}),
      BtnRemove(TabDataFiles, u"BtnRemove", RemoveButtonArea(TabDataFiles), u"&Entfernen"),
      TabFiles(PageLists, u"TabFiles", u"Dateien"),
      LvFiles(TabFiles, u"LvFiles", Inside(TabFiles.ClientSize(), 8)),
      // --- Card 2: choices
      CardChoices(Cards, u"CardChoices", u"2 Auswahl"),
      LblTitleChoices(CardChoices, u"LblTitleChoices", {0, kMargin, kInner, 20}, u"Was gesichert wird"),
      CBSave1(CardChoices, u"CBSave1", {0, 44, kHalf, kCheckHeight}, u"E-Mail &Regeln", true),
      CBSave2(CardChoices, u"CBSave2", {0, 66, kHalf, kCheckHeight}, u"&Signaturen mit Grafiken && vCards",
              true),
      CBSave3(CardChoices, u"CBSave3", {0, 88, kHalf, kCheckHeight}, u"&Outlook Heute - Startseite"),
      GrpMenu(CardChoices, u"GrpMenu", {kRight, 38, kHalf, 72}, u" Menüführung "),
      RbClassic(CardChoices, u"RbClassic", {kRight + 12, 60, kHalf - 24, kCheckHeight}, u"k&lassisches Menü"),
      RbSideMenu(CardChoices, u"RbSideMenu", {kRight + 12, 82, kHalf - 24, kCheckHeight}, u"Windows &10 Menü",
                 true),
      LblNotice(CardChoices, u"LblNotice", {0, 122, kInner, 30},
                u"Sie haben keine Auswahl der zu sichernden Daten getroffen!"),
      LinkWeb(CardChoices, u"LinkWeb", {0, 160, kHalf, kLabelHeight}, u"Webseite laden"),
      ImgStatus1(CardChoices, u"ImgStatus1", {0, 190, 16, 16}),
      LblStatus1(CardChoices, u"LblStatus1", {24, 190, kInner - 24, kLabelHeight},
                 u"Sind die Outlook-Versionen kompatibel?"),
      ImgStatus2(CardChoices, u"ImgStatus2", {0, 214, 16, 16}),
      LblStatus2(CardChoices, u"LblStatus2", {24, 214, kInner - 24, kLabelHeight},
                 u"Sind alle Einstellungen, Daten und Laufwerke vorhanden?"),
      BtnCheck(CardChoices, u"BtnCheck", {0, 246, kButtonWidth, kButtonHeight}, u"&Prüfen"),
      BtnPassword(CardChoices, u"BtnPassword", {kButtonWidth + kGap, 246, 120, kButtonHeight},
                  u"Passwort &eingeben..."),
      // --- Card 3: a run
      CardRun(Cards, u"CardRun", u"3 Ausführen"),
      LblTitleRun(CardRun, u"LblTitleRun", {0, kMargin, kInner, 20}, u"Ausführen"),
      LblStep(CardRun, u"LblStep", {0, 42, kInner, kLabelHeight}, u"Bereit."),
      RunBar(CardRun, u"RunBar", {0, 62, kInner, 18}),
      BtnRun(CardRun, u"BtnRun", {0, 90, kButtonWidth, kButtonHeight}, u"A&usführen"),
      BtnStop(CardRun, u"BtnStop", {kButtonWidth + kGap, 90, kButtonWidth, kButtonHeight}, u"&Stopp"),
      BtnAnimate(CardRun, u"BtnAnimate", {2 * (kButtonWidth + kGap), 90, kButtonWidth, kButtonHeight},
                 u"&Laufbalken"),
      MemoReport(CardRun, u"MemoReport", {0, 124, kInner, kCardHeight - 124}),
      // --- Below the cards
      LblChoice(PnlContent, u"LblChoice", {kCardLeft, 322, kInner, kLabelHeight}, u""),
      BvlButtons(PnlContent, u"BvlButtons", {0, 345, kWidth, 2}),
      btnHelp(PnlContent, u"btnHelp", {kMargin, kButtonTop, kButtonWidth, kButtonHeight}, u"&Hilfe"),
      BtnBack(PnlContent, u"BtnBack", kWizardButtons[0], u"< &Zurück"),
      BtnNext(PnlContent, u"BtnNext", kWizardButtons[1], u"&Weiter >"),
      BtnCancel(PnlContent, u"BtnCancel",
                {kWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight}, u"&Abbrechen"),
      SideMenu(*this, u"SideMenu", kHeaderHeight, 350),
      SideMenu2(*this, u"SideMenu2", kHeaderHeight, 438),
      prompter_(prompter) {
  // Wire runs after FillLists so that its initial calls, such as ShowMenuPicture and CardChanged,
  // see fully populated controls. SetClassicLayout comes last because it sets the final client
  // size and the header's visibility.
  BuildMenu();
  BuildSideMenus();
  FillLists();
  Wire();
  SetClassicLayout(false);
}

// This menu bar is attached only in the classic layout, through SetMainMenu in SetClassicLayout.
// Its layout entry switches back to the header and side menu.
void GalleryForm::BuildMenu() {
  MenuItem& program = Menu.AddTop(u"MnuProgramm", u"&Programm");
  program.Add(
      u"MnuOpen", u"Datei &öffnen...", [this] { OpenFile(); }, u"Strg+O");
  program.Add(u"MnuFolder", u"&Ordner wählen...", [this] { ChangeFolder(); });
  program.Add(u"MnuPrinter", u"&Druckereinrichtung...", [this] { PrinterSetup(); });
  program.AddSeparator();
  program.Add(u"MnuLayout", u"&Windows 10 Menü", [this] { SetClassicLayout(false); });
  program.Add(u"MnuClose", u"&Beenden", [this] { Close(); });
  MenuItem& help = Menu.AddTop(u"MnuHelp", u"&?");
  help.Add(
      u"MnuHelpPage", u"Hilfe", [this] { ShowChoice(u"Hilfe: gallery.html"); }, u"F1");
  help.Add(u"MnuAbout", u"Info...", [this] {
    ShowMessageBox(prompter_, u"Zentrova - Steuerelemente", u"", foundation::kMsgInformation,
                   foundation::kBtnOk);
  });
}

// SmExtras opens the second side menu instead of reporting a choice; every other entry only writes
// its text to LblChoice.
void GalleryForm::BuildSideMenus() {
  SideMenu.AddEntry(u"SmShow", u"Backup anzeigen", [this] { ShowChoice(u"Gewählt: Backup anzeigen"); });
  SideMenu.AddEntry(u"SmExtras", u"Extras >>", [this] { SideMenu2.Open(); });
  SideMenu.AddEntry(u"SmPrefs", u"Einstellungen", [this] { ShowChoice(u"Gewählt: Einstellungen"); });
  SideMenu.AddEntry(u"SmAbout", u"Über", [this] { ShowChoice(u"Gewählt: Über"); });
  SideMenu2.AddEntry(u"SmReset", u"Outlook zurücksetzen",
                     [this] { ShowChoice(u"Gewählt: Outlook zurücksetzen"); });
  SideMenu2.AddEntry(u"SmUnblock", u"Dateiendungen freigeben",
                     [this] { ShowChoice(u"Gewählt: Dateiendungen freigeben"); });
}

// StatusPictures is filled in a fixed order, failure first and success second, and CheckClick
// relies on those indexes 0 and 1. The emblem picture variant is picked by dpi thresholds through
// PictureResourceName.
void GalleryForm::FillLists() {
  StatusPictures.Add(PictureResource(u"StatusFail"));
  StatusPictures.Add(PictureResource(u"StatusOk"));
  ImgEmblem.SetPicture(PictureResource(PictureResourceName(u"Emblem", Dpi())));
  ImgEmblem.SetFit(ImageFit::Center);
  ImgStatus1.ShowListPicture(StatusPictures, 0);
  ImgStatus2.ShowListPicture(StatusPictures, 0);
  BtnCheck.SetPicture(StatusPictures.At(1));

  LstDataFiles.Add(
      ListItem{u"Outlook.pst (1,20 GB)", kDefaultColor, true, u"C:\\Users\\Anna\\Outlook\\Outlook.pst"});
  LstDataFiles.Add(ListItem{u"Archiv 2019.pst (1,62 GB)", kNoticeColor, true,
                            u"Noch im alten Outlook-Format: bitte auf Unicode umstellen"});
  LstDataFiles.Add(ListItem{u"Kalender.pst (84,00 MB)", kDefaultColor, true, u""});
  LstDataFiles.SetHint(u"Datendateien des Profils");

  // The size column sorts by number, and each row's second sort value holds the size in bytes, so
  // "2,50 KB" orders below "84,00 MB" although its text would not.
  LvFiles.SetColumns({{u"Datei", 170, SortKind::Text},
                      {u"Größe", 80, SortKind::Number, true},
                      {u"Ordner", 180, SortKind::Text}});
  LvFiles.AddRow({{u"Outlook.pst", u"1,20 GB", u"C:\\Users\\Anna\\Outlook"}, {0, 1288490189, 0}});
  LvFiles.AddRow({{u"Archiv 10.pst", u"84,00 MB", u"D:\\Archiv"}, {0, 88080384, 0}});
  LvFiles.AddRow({{u"Archiv 9.pst", u"2,50 KB", u"D:\\Archiv"}, {0, 2560, 0}});

  for (const std::u16string& name : PaletteNames()) CmbStyle.Add(name);
  // The combo starts on the style that is active when the form is built.
  CmbStyle.SetSelectedIndex(CmbStyle.IndexOf(ApplicationPalette().name));
  DateStart.SetValue(platform::DateTime{2024, 4, 9, 0, 0, 0, 0});
  TimeStart.SetValue(platform::DateTime{2024, 4, 9, 18, 30, 0, 0});
  EditComment.SetMaxLength(100);
  EditComment.SetEnterMovesFocus(true);
  editPW.SetPassword(true);
  editPWWdh.SetPassword(true);
  RunBar.SetRange(0, 100);
  // Stop is enabled only while RunSteps is running.
  BtnStop.SetEnabled(false);
  MemoReport.SetReadOnly(true);
  LblNotice.SetTextColor(kNoticeColor);
  // Hidden at first because CBSave1 and CBSave2 start checked; UpdateNotice shows it once all
  // three boxes are cleared.
  LblNotice.SetVisible(false);
  LblTitleFields.SetFont(FontStyle{.bold = true, .points = 10});
  LblTitleChoices.SetFont(FontStyle{.bold = true, .points = 10});
  LblTitleRun.SetFont(FontStyle{.bold = true, .points = 10});
  LblHeader.SetFont(FontStyle{.bold = true, .points = 11});
  // LblChoice shows file paths and captions from OpenFile and the handlers, so "&" is shown
  // literally and long paths are shortened in the middle.
  LblChoice.SetShowAmpersand(true);
  LblChoice.SetEllipsis(Ellipsis::Path);
}

// Attaches every handler and sets the starting focus, default and cancel buttons. It ends with
// CardChanged(-1, 0), because no card change has fired for the first card yet; -1 stands for "no
// previous card".
void GalleryForm::Wire() {
  PnlHeader.SetHeaderLook(true);
  // Called once now and again on every style change, so the menu icon matches the header's light
  // or dark palette.
  ShowMenuPicture();
  onStyleChanged = [this] { ShowMenuPicture(); };
  BtnMenu.SetHint(u"Menü");
  BtnMenu.onClick = [this] { MenuButtonClick(); };
  BtnChange.SetHint(u"Ordner zum Ablegen der Backupdatei ändern");
  BtnChange.onClick = [this] { ChangeFolder(); };
  editPW.onChange = [this] { UpdateQuality(); };
  CmbStyle.onChange = [this] { SetApplicationStyle(CmbStyle.Text()); };
  LstDataFiles.onCheck = [this](int row) {
    ShowChoice((LstDataFiles.ItemChecked(row) ? u"Gewählt: " : u"Abgewählt: ") + LstDataFiles.Item(row).text);
  };
  // Remove is enabled exactly when the list has a selection.
  LstDataFiles.onChange = [this] { BtnRemove.SetEnabled(LstDataFiles.SelectedIndex() >= 0); };
  // The Delete key acts only while Remove is enabled, and returns true only when it clicked the
  // button.
  LstDataFiles.onKeyDown = [this](WORD key) {
    if (key != VK_DELETE || !BtnRemove.Enabled()) return false;
    BtnRemove.Click();
    return true;
  };
  BtnRemove.SetHint(u"Ausgewählten Eintrag aus der Liste entfernen");
  BtnRemove.SetEnabled(false);
  // After removal the button is disabled again until onChange reports a new selection.
  BtnRemove.onClick = [this] {
    LstDataFiles.Remove(LstDataFiles.SelectedIndex());
    BtnRemove.SetEnabled(false);
  };
  for (CheckBox* box : {&CBSave1, &CBSave2, &CBSave3}) box->onClick = [this] { UpdateNotice(); };
  RbClassic.onClick = [this] { SetClassicLayout(true); };
  RbSideMenu.onClick = [this] { SetClassicLayout(false); };
  LinkWeb.onClick = [this] { ShowChoice(u"Gewählt: Webseite laden"); };
  BtnCheck.onClick = [this] { CheckClick(); };
  BtnPassword.onClick = [this] { PasswordClick(); };
  BtnRun.onClick = [this] { RunSteps(20); };
  // RunSteps checks stop_ after each step, and this click can only reach it through the
  // ProcessMessages call inside that loop.
  BtnStop.onClick = [this] { stop_ = true; };
  // Restarts the bar from 0; ProgressTick advances it on each timer tick and switches the timer
  // off at 100.
  BtnAnimate.onClick = [this] {
    RunBar.SetPosition(0);
    TmrProgress.SetEnabled(true);
  };
  TmrProgress.onTimer = [this] { ProgressTick(); };
  Cards.onCardChange = [this](int previous, int next) { CardChanged(previous, next); };
  btnHelp.onClick = [this] { ShowChoice(u"Hilfe: gallery.html"); };
  BtnBack.onClick = [this] { Cards.PreviousCard(); };
  // On the last card Next closes the window with an Ok result instead of advancing; CardChanged
  // renames the button to match.
  BtnNext.onClick = [this] {
    if (Cards.ActiveCardIndex() == Cards.CardCount() - 1)
      SetModalResult(ModalResult::Ok);
    else
      Cards.NextCard();
  };
  BtnCancel.onClick = [this] { Close(); };
  SetDefaultButton(&BtnNext);
  SetCancelButton(&BtnCancel);
  SetActiveControl(&EditBackupDir);
  // Toggles between the two layouts from the keyboard.
  AddShortcut(Shortcut{kKeyF1 + 8}, [this] { SetClassicLayout(!classic_); });
  CardChanged(-1, 0);
}

// The side menus belong to the header layout, so they are closed before it is hidden. In the
// classic layout the content moves up to 0 and the client height shrinks from 438 to 390, the menu
// bar taking the header's place. The radio buttons are then set to match the layout, however it
// was chosen.
void GalleryForm::SetClassicLayout(bool classic) {
  classic_ = classic;
  SideMenu.Close();
  SideMenu2.Close();
  PnlHeader.SetVisible(!classic);
  PnlContent.SetBounds({0, classic ? 0 : kHeaderHeight, kWidth, kContentHeight});
  SetMainMenu(&Menu, classic);
  SetClientSize({kWidth, kContentHeight + (classic ? 0 : kHeaderHeight)});
  (classic ? RbClassic : RbSideMenu).SetChecked(true);
}

// The steps run inside this call, with ProcessMessages after each step keeping the window painting
// and letting Stop be clicked. stop_ is cleared at the start so that an earlier Stop does not end
// the new run. The bar shows done * 100 / steps truncated: with 12 steps, step 1 shows 8 and step
// 12 shows 100. A false result from ProcessMessages ends the loop early.
void GalleryForm::RunSteps(int steps) {
  running_ = true;
  stop_ = false;
  BtnStop.SetEnabled(true);
  BtnRun.SetEnabled(false);
  MemoReport.Clear();
  int done = 0;
  while (done < steps && !stop_) {
    Sleep(10);  // a step of work
    ++done;
    RunBar.SetPosition(done * 100 / steps);
    LblStep.SetCaption(u"Schritt " + Number(done) + u" von " + Number(steps));
    MemoReport.AppendLine(u"Schritt " + Number(done) + u" erledigt");
    if (!ProcessMessages()) break;
  }
  LblStep.SetCaption(stop_ ? u"Abgebrochen." : u"Fertig.");
  BtnRun.SetEnabled(true);
  BtnStop.SetEnabled(false);
  running_ = false;
}

// White bars on dark tool bars, black ones on light.
void GalleryForm::ShowMenuPicture() {
  BtnMenu.SetPicture(PictureResource(GetPalette().lightHeaderIcon ? u"MenuWhite" : u"MenuBlack"), 20);
}

void GalleryForm::ShowChoice(std::u16string_view text) {
  LblChoice.SetCaption(text);
}

// The bar's range is the target length for this password, and its position is the length capped at
// that target, so the bar is full once the target is reached. The colour comes from comparing
// length with target.
void GalleryForm::UpdateQuality() {
  std::u16string password = editPW.Text();
  int target = foundation::PasswordQualityTarget(password);
  QualityPBar.SetRange(0, target);
  QualityPBar.SetPosition(std::min(static_cast<int>(password.size()), target));
  switch (foundation::PasswordQualityColour(password.size(), target)) {
    case foundation::QualityColour::Red:
      QualityPBar.SetBarColor(kRed);
      break;
    case foundation::QualityColour::Yellow:
      QualityPBar.SetBarColor(kYellow);
      break;
    case foundation::QualityColour::Green:
      QualityPBar.SetBarColor(kGreen);
      break;
  }
}

// The notice is shown only when none of the three boxes is checked.
void GalleryForm::UpdateNotice() {
  LblNotice.SetVisible(!CBSave1.Checked() && !CBSave2.Checked() && !CBSave3.Checked());
}

// Only the new index matters. Back is disabled on the first card, and Next reads "Fertig stellen"
// on the last, where its click ends the dialog.
void GalleryForm::CardChanged(int, int next) {
  bool last = next == Cards.CardCount() - 1;
  BtnBack.SetEnabled(next > 0);
  BtnNext.SetCaption(last ? u"&Fertig stellen" : u"&Weiter >");
}

// A click closes the first side menu if it is open; otherwise it closes an open second menu; with
// neither open, it opens the first.
void GalleryForm::MenuButtonClick() {
  if (SideMenu.IsOpen())
    SideMenu.Close();
  else if (SideMenu2.IsOpen())
    SideMenu2.Close();
  else
    SideMenu.Open();
}

// Cancelling leaves the field unchanged. A chosen folder always ends in a backslash, so "C:\Daten"
// becomes "C:\Daten\".
void GalleryForm::ChangeFolder() {
  auto folder =
      ChooseFolder(this, u"Wählen Sie den Ordner oder Laufwerk, in dem das Backup gespeichert werden soll.",
                   EditBackupDir.Text());
  if (!folder) return;
  if (folder->empty() || folder->back() != u'\\') *folder += u'\\';
  EditBackupDir.SetText(*folder);
}

// The filter uses the pipe-separated form, and the default extension is given without "*.", the
// form that PlainExtension produces.
void GalleryForm::OpenFile() {
  auto file = ChooseFileToOpen(
      this, FileDialogOptions{.title = u"Backup öffnen",
                              .filter = u"Zentrova Dateien|*.zentrova|Alle Dateien (*.*)|*.*",
                              .defaultExtension = u"zentrova"});
  ShowChoice(file ? u"Datei: " + *file : u"Keine Datei gewählt");
}

// A message appears only when no printer exists; both confirming and cancelling the setup stay
// silent.
void GalleryForm::PrinterSetup() {
  if (ShowPrinterSetup(this) != PrinterSetupResult::NoPrinter) return;
  ShowMessageBox(prompter_, u"Es wurde kein Drucker gefunden bzw. er wurde nicht korrekt installiert!", u"",
                 foundation::kMsgError, foundation::kBtnOk);
}

// Nothing changes unless the user answers Yes. The first status turns to success when CBSave1 is
// checked; the second only when both CBSave2 and CBSave3 are checked.
void GalleryForm::CheckClick() {
  int answer = ShowMessageBox(prompter_, u"Sollen die gewählten Einstellungen geprüft werden?",
                              foundation::kProductName, foundation::kMsgQuestion, foundation::kBtnYesNo);
  if (answer != platform::kIdYes) return;
  ImgStatus1.ShowListPicture(StatusPictures, CBSave1.Checked() ? 1 : 0);
  ImgStatus2.ShowListPicture(StatusPictures, CBSave2.Checked() && CBSave3.Checked() ? 1 : 0);
}

// The prompt is modal and owned by the gallery; only the password's length is shown, never its
// text.
void GalleryForm::PasswordClick() {
  PasswordPrompt prompt(this);
  if (prompt.ShowModal() == ModalResult::Ok)
    ShowChoice(u"Passwort mit " + Number(static_cast<int>(prompt.PasswortEdit.Text().size())) + u" Zeichen");
  else
    ShowChoice(u"Passworteingabe abgebrochen");
}

// Each tick adds 10, clamped at 100, so ten ticks fill the bar, after which the timer stops and
// the report notes it.
void GalleryForm::ProgressTick() {
  RunBar.SetPosition(std::min(RunBar.Position() + 10, 100));
  if (RunBar.Position() < 100) return;
  TmrProgress.SetEnabled(false);
  MemoReport.AppendLine(u"Laufbalken fertig");
}

}  // namespace zn::gallery
