/*
 * Builds the start card: the main picture on the left, with three rows to its right. Each row is a
 * command button with its explanation beside it: the 1:1 profile copy, the selective restore, and
 * the restore without Outlook. Command and Text give a row's rectangles, placing row n at n times
 * the pitch below the first row.
 */
#include "app/restorewizard/RestoreStartCard.h"

#include "app/backupwizard/WizardLayout.h"
#include "app/restorewizard/RestoreWizardCard.h"
#include "ui/Form.h"
#include "ui/ImageCodec.h"
#include "ui/portable/Dpi.h"

namespace zn::app::restorewizard {
namespace {

using ui::kMargin;
using ui::Rect;
using wizard::kRight;

// As on the backup wizard's start card: the main picture on the left, the choices right of it,
// each a command button with its explanation beside it.
constexpr int kPicture = 96;
// The button column begins 21 pixels right of the picture.
constexpr int kColumn = kMargin + kPicture + 21;
constexpr int kCommandWidth = 310, kCommandHeight = 32;
// The explanation begins 14 pixels right of the buttons and runs to the right edge.
constexpr int kTextLeft = kColumn + kCommandWidth + 14;
constexpr int kTextWidth = kRight - kTextLeft;
// A row pitch local to this card, separate from the layout's.
constexpr int kFirstRow = 56, kRowPitch = 90;

// For example, row 2 starts at 56 + 2 × 90 = 236, with a button 310 wide and 32 high.
Rect Command(int row) {
  return {kColumn, kFirstRow + row * kRowPitch, kCommandWidth, kCommandHeight};
}
// The text shares its row's top with the button. At 75 high it leaves 15 pixels before the next
// row, since the pitch is 90.
Rect Text(int row) {
  return {kTextLeft, kFirstRow + row * kRowPitch, kTextWidth, 75};
}

}  // namespace

RestoreStartCard::RestoreStartCard(ui::CardPanel& panel)
    : WizardPage(panel, CardName(RestoreWizardCard::CardStart), CardTitle(RestoreWizardCard::CardStart),
                 u"CardStart", u"LblTitleStart"),
      ImgStart(*this, u"ImgStart", {kMargin + 4, kFirstRow, kPicture, kPicture}),
      BtnProfileImage(*this, u"BtnProfileImage", Command(0), u"Outlook-&Profil 1:1 wiederherstellen"),
      LblProfileImage(
          *this, u"LblProfileImage", Text(0),
          u"Hiermit werden alle Einstellungen des gesicherten Outlook-Profils komplett "
          u"wiederhergestellt. Voraussetzung hierfür ist, dass es sich um die gleiche oder höhere "
          u"Outlook-Version handeln muss."),
      BtnSelective(*this, u"BtnSelective", Command(1), u"&Outlook-Daten auswählen und wiederherstellen"),
      LblSelective(*this, u"LblSelective", Text(1),
                   u"Wählen Sie die Sicherung, das Profil und die Outlook-Daten, Einstellungen, Office- und "
                   u"Browser-Daten sowie eigene Dateien, die wiederhergestellt werden sollen."),
      BtnWithoutOutlook(*this, u"BtnWithoutOutlook", Command(2), u"Daten ohne Outlook wiederherstellen"),
      LblWithoutOutlook(*this, u"LblWithoutOutlook", Text(2),
                        u"Stellt nur die Browser-Favoriten und eigene Dateien wieder her. Dafür muss Outlook "
                        u"nicht installiert sein.") {
  // The resource name depends on the form's DPI. If the PNG cannot be loaded, an empty Bitmap is
  // set instead.
  ImgStart.SetPicture(
      ui::LoadPngResource(ui::PictureResourceName(u"Main", OwnerForm().Dpi())).value_or(ui::Bitmap{}));
  ImgStart.SetFit(ui::ImageFit::Center);
  BtnProfileImage.SetHint(u"Das gesicherte Outlook Profil als 1:1 Kopie wiederherstellen");
  BtnSelective.SetHint(u"Outlook, Favoriten && Eigene Dokumente wiederherstellen");
  BtnWithoutOutlook.SetHint(
      u"Nur Browser Favoriten && Eigene Dateien wiederherstellen. Dafür ist kein installiertes Outlook "
      u"notwendig!");
}

}  // namespace zn::app::restorewizard
