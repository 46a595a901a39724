/*
 * Builds the start card: a picture on the left and, to its right, command buttons, each with an
 * explanatory label in the same row. The browser-only pair shares row 0 with the Outlook choice,
 * and SetOutlookFound switches which set is visible. The constructor starts with the Outlook set,
 * and the picture is loaded for the owner form's DPI.
 */
#include "app/backupwizard/WizardStartCard.h"

#include "app/backupwizard/WizardLayout.h"
#include "app/backupwizard/WizardMessages.h"
#include "ui/Form.h"
#include "ui/ImageCodec.h"
#include "ui/portable/Dpi.h"

namespace zn::app::wizard {
namespace {

using ui::kMargin;
using ui::Rect;

// The main picture on the left, as in the main window; the choices right of it, each a command
// button with its explanation beside it.
constexpr int kPicture = 96;
// The command column starts past the picture plus a 21-unit gutter. The text column follows 14
// units after the commands and runs to kRight.
constexpr int kColumn = kMargin + kPicture + 21;
constexpr int kCommandWidth = 270, kCommandHeight = 32;
constexpr int kTextLeft = kColumn + kCommandWidth + 14;
constexpr int kTextWidth = kRight - kTextLeft;
constexpr int kFirstRow = 56, kRowPitch = 76;

// Row r's top is 56 + 76·r; for example, row 1 is at 132.
Rect Command(int row) {
  return {kColumn, kFirstRow + row * kRowPitch, kCommandWidth, kCommandHeight};
}
// Texts share their row's top and are 60 high, so a multi-line explanation still fits within the
// 76-unit pitch.
Rect Text(int row) {
  return {kTextLeft, kFirstRow + row * kRowPitch, kTextWidth, 60};
}

}  // namespace

WizardStartCard::WizardStartCard(ui::CardPanel& panel)
    : WizardPage(panel, WizardCard::CardStart, u"CardStart", u"LblTitleStart"),
      ImgStart(*this, u"ImgStart", {kMargin + 4, kFirstRow, kPicture, kPicture}),
      BtnChooseOutlook(*this, u"BtnChooseOutlook", Command(0), u"&Outlook-Daten auswählen und sichern"),
      LblChooseOutlook(*this, u"LblChooseOutlook", Text(0),
                       u"Wählen Sie das Outlook-Profil, seine Datendateien und die Einstellungen, "
                       u"Office- und Browser-Daten sowie eigene Dateien, die gesichert werden sollen."),
      BtnFullBackup(*this, u"BtnFullBackup", Command(1), u"1-Klick Outlook-&Vollbackup"),
      LblFullBackup(*this, u"LblFullBackup", Text(1),
                    u"Sichert ohne weitere Auswahl alle Daten und Einstellungen des Standardprofils, "
                    u"die Office Einstellungen und die Browser-Favoriten."),
      BtnBrowserOnly(*this, u"BtnBrowserOnly", Command(0), messages::kBrowserOnlyCaption),
      LblBrowserOnly(*this, u"LblBrowserOnly", Text(0), messages::kBrowserOnlyText) {
  // The owning form's DPI chooses which size of the "Main" picture resource is loaded.
  const int dpi = OwnerForm().Dpi();
  // If the resource cannot be loaded, the image gets an empty bitmap instead of construction
  // failing.
  ImgStart.SetPicture(ui::LoadPngResource(ui::PictureResourceName(u"Main", dpi)).value_or(ui::Bitmap{}));
  ImgStart.SetFit(ui::ImageFit::Center);
  // Starts with the Outlook choices visible, which hides the browser-only pair sitting in the same
  // row 0.
  SetOutlookFound(true);
}

void WizardStartCard::SetOutlookFound(bool found) {
  // The two groups are set to opposite visibility, so in row 0 only one of the overlapping buttons
  // and only one of the overlapping labels is shown.
  for (ui::Control* outlook : std::initializer_list<ui::Control*>{&BtnChooseOutlook, &LblChooseOutlook,
                                                                  &BtnFullBackup, &LblFullBackup})
    outlook->SetVisible(found);
  BtnBrowserOnly.SetVisible(!found);
  LblBrowserOnly.SetVisible(!found);
}

}  // namespace zn::app::wizard
