/*
 * Builds the main window from a set of optional commands: each empty command leaves out its
 * button, menu entry and side-menu entry, and the restore sentence and its line go when neither
 * restore nor extract is given. The constructor places every control and fills the menu bar and
 * both side menus once from the stored commands. SetLayout then switches between the classic menu
 * bar and the tool bar, sizing the content so the side menus fit. The side-menu button opens and
 * closes the menus, and the first menu's extras entry hands over to the second.
 */
#include "app/TStartDlg.h"

#include <algorithm>

#include "app/LayoutChoice.h"
#include "ui/ImageCodec.h"
#include "ui/portable/Dpi.h"
#include "ui/portable/Metrics.h"

namespace zn::app {
namespace {

using ui::Rect;

constexpr int kWidth = 580;
constexpr int kToolBarHeight = 48;
constexpr int kColumn = 128;  // left edge of the texts and buttons, right of the picture
// Width of the text column, from the picture's right edge to the margin: 580 - 128 - kMargin.
constexpr int kColumnWidth = kWidth - kColumn - ui::kMargin;
constexpr int kCommandWidth = 210, kCommandHeight = 32;
// Left edge of the second button in a row: 128 + 210 + 12 = 350, leaving a 12 pixel gap between
// the two.
constexpr int kSecondCommand = kColumn + kCommandWidth + 12;
// Tops of the two button rows; kExtractTop also sets the content height when the restore row is
// shown.
constexpr int kSaveTop = 70, kExtractTop = 168;

constexpr char16_t kSaveInfo[] =
    u"Sichern Sie Ihre Daten aus Microsoft® Outlook 2003 - 2013, und 2016, 2019 sowie 2021 mit sämtlichen "
    u"E-Mails, Kontakten, Terminen, Aufgaben, Signaturen und den gesamten Outlook-Einstellungen.";
constexpr char16_t kRestoreInfo[] =
    u"Stellen Sie gesicherte Daten in Microsoft® Outlook 2003 - 2010 und Outlook 2013, 2016, 2019 oder "
    u"Outlook "
    u"2021 wieder her.";

ui::Bitmap Picture(const std::u16string& name) {
  // When the resource cannot be loaded, the picture is an empty bitmap.
  return ui::LoadPngResource(name).value_or(ui::Bitmap{});
}

// The restore sentence introduces the restore and extract buttons; without them it is left out.
bool RestoreOffered(const MainCommands& commands) {
  return commands.restore || commands.extract;
}

// The content ends 20 pixels below the lowest command button.
int ContentHeight(const MainCommands& commands) {
  // Example: with restore or extract 168 + 32 + 20 = 220 pixels, otherwise 70 + 32 + 20 = 122.
  return (RestoreOffered(commands) ? kExtractTop : kSaveTop) + kCommandHeight + 20;
}

}  // namespace

TStartDlg::TStartDlg(const MainCommands& commands, int dpi)
    : Form(nullptr, u"TStartDlg",
           ui::FormOptions{.caption = u"Zentrova - Microsoft Outlook Backup",
                           .clientSize = {kWidth, ContentHeight(commands)},
                           .border = ui::FormBorder::Single,
                           .position = ui::FormPosition::ScreenCenter,
                           .showInTaskbar = true,
                           .dpi = dpi}),
      Menu(*this),
      StartTimer(*this, u"StartTimer", 1000),
      PnlToolBar(*this, u"PnlToolBar", {0, 0, kWidth, kToolBarHeight}),
      BtnSideMenu(PnlToolBar, u"BtnSideMenu", {8, 8, 32, 32}, u"", ui::FlatLook::Header),
      LblToolBar(PnlToolBar, u"LblToolBar", {52, 13, 400, 22}, u"Zentrova - Microsoft Outlook Backup"),
      PnlContent(*this, u"PnlContent", {0, kToolBarHeight, kWidth, ContentHeight(commands)}),
      ImgMain(PnlContent, u"ImgMain", {ui::kMargin + 4, 16, 96, 96}),
      LblSaveInfo(PnlContent, u"LblSaveInfo", {kColumn, 16, kColumnWidth, 48}, kSaveInfo),
      BtnSave(PnlContent, u"BtnSave", {kColumn, kSaveTop, kCommandWidth, kCommandHeight}, u"Daten &sichern"),
      BtnAuto(PnlContent, u"BtnAuto", {kSecondCommand, kSaveTop, kCommandWidth, kCommandHeight},
              u"Sicherung &automatisieren"),
      BvlCommands(PnlContent, u"BvlCommands", {kColumn, 115, kColumnWidth, 2}),
      LblRestoreInfo(PnlContent, u"LblRestoreInfo", {kColumn, 128, kColumnWidth, 32}, kRestoreInfo),
      BtnRestore(PnlContent, u"BtnRestore", {kColumn, kExtractTop, kCommandWidth, kCommandHeight},
                 u"Daten &wiederherstellen"),
      BtnExtract(PnlContent, u"BtnExtract", {kSecondCommand, kExtractTop, kCommandWidth, kCommandHeight},
                 u"  Datendateien e&xtrahieren"),
      SideMenu(*this, u"SideMenu", kToolBarHeight, 350),
      SideMenu2(*this, u"SideMenu2", kToolBarHeight, 438),
      commands_(commands) {
  // The start timer is created stopped with a 1000 ms interval; nothing in this file starts it.
  StartTimer.SetEnabled(false);
  PnlToolBar.SetHeaderLook(true);
  LblToolBar.SetFont({.bold = true, .points = 11});
  LblSaveInfo.SetWordWrap(true);
  LblRestoreInfo.SetWordWrap(true);
  ImgMain.SetPicture(Picture(ui::PictureResourceName(u"Main", Dpi())));
  BtnSideMenu.SetHint(u"Menü");
  BtnSideMenu.onClick = [this] { SideMenuButtonClick(); };
  // A style change can bring another palette, so the menu picture is chosen again; it is also
  // chosen once right here.
  onStyleChanged = [this] { ShowSideMenuPicture(); };
  ShowSideMenuPicture();
  // Each command button is shown only when its command is set, and a click runs that command
  // directly.
  WireButton(BtnSave, commands_.backup);
  WireButton(BtnAuto, commands_.automate);
  WireButton(BtnRestore, commands_.restore);
  WireButton(BtnExtract, commands_.extract);
  // The line and the restore sentence are hidden together with the shorter ContentHeight, so no
  // gap is left where they were.
  BvlCommands.SetVisible(RestoreOffered(commands_));
  LblRestoreInfo.SetVisible(RestoreOffered(commands_));
  // Both builders read commands_, which comes last in the member list, so they run here in the
  // body.
  BuildMenu();
  BuildSideMenu();
}

void TStartDlg::WireButton(ui::Button& button, const std::function<void()>& command) {
  button.SetVisible(static_cast<bool>(command));
  button.onClick = command;
}

void TStartDlg::BuildMenu() {
  const MainCommands& c = commands_;
  ui::MenuItem& program = Menu.AddTop(u"MnuProgramm", u"&Programm");
  if (c.preferences) program.Add(u"MnuPrefs", u"&Einstellungen...", c.preferences);
  // The printer entry is remembered so SetLayout can show it only with the classic menu; it stays
  // null when there is no printer command.
  if (c.printerSetup) printerEntry_ = &program.Add(u"MnuPrinter", u"&Druckereinrichtung...", c.printerSetup);
  // The close entry is always present, so the program menu is never empty.
  program.Add(u"MnuClose", u"&Beenden", [this] { Close(); });

  // The backup menu appears only when at least one of its five commands is set; the shortcut texts
  // F5 to F8 are passed with their entries.
  if (c.backup || c.restore || c.showBackup || c.extract || c.automate) {
    ui::MenuItem& backup = Menu.AddTop(u"MnuBackup", u"&Backup");
    if (c.backup) backup.Add(u"MnuSave", u"Daten &sichern...", c.backup, u"F5");
    if (c.restore) backup.Add(u"MnuRestore", u"Daten &wiederherstellen...", c.restore, u"F6");
    if (c.showBackup) backup.Add(u"MnuShow", u"Backupinhalt an&zeigen...", c.showBackup, u"F7");
    if (c.extract) backup.Add(u"MnuExtract", u"Datendateien e&xtrahieren...", c.extract, u"F8");
    if (c.automate) backup.Add(u"MnuAuto", u"Sicherung &automatisieren...", c.automate);
  }

  if (AnyTool()) {
    ui::MenuItem& extras = Menu.AddTop(u"MnuExtras", u"&Extras");
    if (c.resetOutlook) extras.Add(u"MnuReset", u"Outlook zurücksetzen...", c.resetOutlook);
    if (c.releaseExtensions) extras.Add(u"MnuLevel1", u"Dateiendungen freigeben...", c.releaseExtensions);
    if (c.defaultFolder) extras.Add(u"MnuPstPath", u"Standardverzeichnis ändern...", c.defaultFolder);
    if (c.addressBook) extras.Add(u"MnuAddressBook", u"Adressbuch-Ansicht korrigieren...", c.addressBook);
    if (c.mailAccounts) extras.Add(u"MnuAccounts", u"Mail-Konten auslesen...", c.mailAccounts);
    if (c.scanPst) extras.Add(u"MnuScanPst", u"Microsofts PST Reparaturprogramm", c.scanPst);
  }

  // The help menu is always added, even when none of its five commands is set.
  ui::MenuItem& help = Menu.AddTop(u"MnuHelp", u"&?");
  if (c.updateCheck) help.Add(u"MnuUpdate", u"Update suchen...", c.updateCheck);
  if (c.webSite) help.Add(u"MnuWeb", u"Webseite laden", c.webSite);
  if (c.supportMail) help.Add(u"MnuMail", u"E-Mail senden", c.supportMail);
  if (c.help) help.Add(u"MnuHelpPage", u"Hilfe", c.help, u"F1");
  if (c.about) help.Add(u"MnuAbout", u"Info...", c.about);
}

void TStartDlg::BuildSideMenu() {
  const MainCommands& c = commands_;
  if (c.showBackup) SideMenu.AddEntry(u"SmShow", u"Backup anzeigen", c.showBackup);
  if (AnyTool()) {
    // The extras entry leads to the second side menu: it closes the first before opening the
    // second, so only one shows at a time.
    SideMenu.AddEntry(u"SmExtras", u"Extras >>", [this] {
      SideMenu.Close();
      SideMenu2.Open();
    });
  }
  if (c.preferences) SideMenu.AddEntry(u"SmPrefs", u"Einstellungen", c.preferences);
  if (c.printerSetup) SideMenu.AddEntry(u"SmPrinter", u"Drucker einrichten", c.printerSetup);
  if (c.updateCheck) SideMenu.AddEntry(u"SmUpdate", u"Update suchen", c.updateCheck);
  if (c.help) SideMenu.AddEntry(u"SmHelp", u"Hilfe", c.help);
  if (c.about) SideMenu.AddEntry(u"SmAbout", u"Über", c.about);

  if (c.resetOutlook) SideMenu2.AddEntry(u"Sm2Reset", u"Outlook zurücksetzen", c.resetOutlook);
  if (c.releaseExtensions) SideMenu2.AddEntry(u"Sm2Level1", u"Dateiendungen freigeben", c.releaseExtensions);
  if (c.defaultFolder) SideMenu2.AddEntry(u"Sm2PstPath", u"Standardverzeichnis ändern", c.defaultFolder);
  if (c.addressBook) SideMenu2.AddEntry(u"Sm2AddressBook", u"Adressbuch-Ansicht korrigieren", c.addressBook);
  if (c.mailAccounts) SideMenu2.AddEntry(u"Sm2Accounts", u"Mail-Konten auslesen", c.mailAccounts);
  if (c.scanPst) SideMenu2.AddEntry(u"Sm2ScanPst", u"PST Reparaturprogramm", c.scanPst);
}

// True when any of the six maintenance tools is set; it decides both the extras menu and the first
// side menu's extras entry.
bool TStartDlg::AnyTool() const {
  const MainCommands& c = commands_;
  return c.resetOutlook || c.releaseExtensions || c.defaultFolder || c.addressBook || c.mailAccounts ||
         c.scanPst;
}

void TStartDlg::SetLayout(bool classicMenu, std::u16string_view caption) {
  classicMenu_ = classicMenu;
  // Both side menus are closed first, so none stays open over a layout that may no longer have the
  // tool bar.
  SideMenu.Close();
  SideMenu2.Close();
  PnlToolBar.SetVisible(!classicMenu);
  // In the tool-bar layout the printer setup is reached through the side menu's own entry instead.
  if (printerEntry_) printerEntry_->SetVisible(classicMenu);
  const int toolBar = classicMenu ? 0 : kToolBarHeight;
  // The side menus open over the content: it leaves room for all their entries.
  const int content =
      classicMenu ? ContentHeight(commands_)
                  : std::max({ContentHeight(commands_), SideMenu.EntriesHeight(), SideMenu2.EntriesHeight()});
  // Example: tool-bar layout with content 122 and side-menu entries 300 pixels high gives a 300
  // pixel panel at 48 and a client height of 348.
  PnlContent.SetBounds({0, toolBar, kWidth, content});
  SetMainMenu(&Menu, classicMenu);
  // The client height is tool bar plus content; it replaces the height given in the constructor.
  SetClientSize({kWidth, toolBar + content});
  SetCaption(caption);
}

void TStartDlg::SetSideMenuDelay(int milliseconds) {
  SideMenu.SetAnimationDelay(milliseconds);
  SideMenu2.SetAnimationDelay(milliseconds);
}

void TStartDlg::ShowSideMenuPicture() {
  // The palette name decides between the white and the black picture resource.
  BtnSideMenu.SetPicture(
      Picture(WhiteSideMenuPicture(GetPalette().name) ? u"hamburg_white" : u"hamburg_black"), 20);
}

// One click closes whichever side menu is open, checking the first before the second, and opens
// the first only when both are closed; the second is reached only through the extras entry.
void TStartDlg::SideMenuButtonClick() {
  if (SideMenu.IsOpen())
    SideMenu.Close();
  else if (SideMenu2.IsOpen())
    SideMenu2.Close();
  else
    SideMenu.Open();
}

}  // namespace zn::app
